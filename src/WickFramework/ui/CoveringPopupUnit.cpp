#include "WickFramework/ui/CoveringPopupUnit.h"

#include "WickFramework/ui/PopupControl.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wick {

using namespace engine;

void CoveringPopupUnit::Describe(Schema<CoveringPopupUnit>& schema) {
    schema.Extends<PopupUnitView>()
        .Required("BackgroundImage", &CoveringPopupUnit::_backgroundImage)
        .Field("BackgroundButton", &CoveringPopupUnit::_backgroundButton)
        .Field("OverlayFadeDuration", &CoveringPopupUnit::_overlayFadeDuration);
}

void CoveringPopupUnit::Open() {
    PopupUnitView::Initialize();
    _backgroundImage->SetTint(_backgroundImage->Tint().WithAlpha(0));
    if (_backgroundButton) _backgroundButton->onClick.Subscribe(*this, [this] { OnClickBackground(); });
}

void CoveringPopupUnit::ShowAnimation(Callback onCompleteCallback) {
    _hasGrown = false;
    PopupUnitView::ShowAnimation([this] { _hasGrown = true; });
    FadeBackground(true, std::move(onCompleteCallback));
}

void CoveringPopupUnit::OnClickBackground() {
    // The background covers the screen at once, but the panel grows: until it has, the second tap of the double one
    // that opened the popup lands beside it, and must not close it.
    if (_hasGrown) PopupControl::Instance()->ClosePopup();
}

void CoveringPopupUnit::CloseAnimation(Callback onCompleteCallback) {
    PopupUnitView::CloseAnimation({});
    // A second tap on the background must not close the popup beneath.
    if (_backgroundButton) _backgroundButton->onClick.UnsubscribeAll(*this);
    FadeBackground(false, std::move(onCompleteCallback));
}

void CoveringPopupUnit::FadeBackground(bool shown, Callback onComplete) {
    _overlayTween.Kill();
    _overlayTween = tween::Fade(*this, *_backgroundImage, shown ? ShownAlpha() : 0, _overlayFadeDuration)
                        .Ease(Ease::InOutSine)
                        .OnComplete([this, shown, onComplete = std::move(onComplete)] {
                            if (_backgroundButton) _backgroundButton->GetObject().SetActive(shown);
                            if (onComplete) onComplete();
                        });
}

}  // namespace wick
