#pragma once

#include "WickFramework/ui/PopupUnitView.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace wick {

/// A popup with a background of its own, which fades in and out with it and closes it when tapped once the popup has
/// grown to its size. Its show and its close are over when that fade is.
class CoveringPopupUnit : public AskingPopupUnit {
public:
    static void Describe(engine::Schema<CoveringPopupUnit>& schema);

    void ShowAnimation(Callback onCompleteCallback) override;
    void CloseAnimation(Callback onCompleteCallback) override;

protected:
    /// Shows the popup and starts its background from clear.
    void Open();
    virtual float ShownAlpha() const = 0;

    engine::Ref<engine::Image> _backgroundImage;

private:
    void FadeBackground(bool shown, Callback onComplete);
    void OnClickBackground();

    engine::Ref<engine::Button> _backgroundButton;
    float _overlayFadeDuration = 0.25f;
    engine::Tween _overlayTween;
    bool _hasGrown = false;
};

}  // namespace wick
