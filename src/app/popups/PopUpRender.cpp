#include "app/popups/PopUpRender.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "app/popups/PopUpManager.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PopUpRender);

void PopUpRender::Describe(Schema<PopUpRender>& schema) {
    schema.Required("popupRoot", &PopUpRender::_popupRoot)
        .Required("titleText", &PopUpRender::_titleText)
        .Required("messageText", &PopUpRender::_messageText)
        .Required("buttonTransform", &PopUpRender::_buttonTransform)
        .Required("inputBlockerButton", &PopUpRender::_inputBlockerButton)
        .Required("bgImage", &PopUpRender::_bgImage)
        .Field("buttonPrefabs", &PopUpRender::_buttonPrefabs)
        .Field("animationDuration", &PopUpRender::_animationDuration)
        .Field("showDelay", &PopUpRender::_showDelay);
    schema.Operation("OnClose", &PopUpRender::OnClose);
}

PopUpRender& PopUpRender::Initialize(const Entity& owner, const std::string& title, const std::string& message,
                                     const Buttons& buttons) {
    _initialScale = _popupRoot->LocalScale();
    _initialBgColor = _bgImage->Tint();
    _titleText->SetText(title);
    _messageText->SetText(message);
    wick::DestroyChildren(*_buttonTransform);
    RenderButtons(owner, buttons);
    ShowAnimation();
    return *this;
}

PopUpRender& PopUpRender::RenderButtons(const Entity& owner, const Buttons& buttons) {
    _inputBlockerButton->onClick.Unsubscribe(*this, &PopUpRender::OnClose);
    _inputBlockerButton->onClick.Subscribe(*this, &PopUpRender::OnClose);
    for (const wick::PopupButtonData& button : buttons) AddButton(owner, button);
    return *this;
}

void PopUpRender::AddButton(const Entity& owner, const wick::PopupButtonData& data) {
    const Ref<ButtonRender>* prefab = _buttonPrefabs.Find(data.Type);
    if (!prefab) throw std::out_of_range(Format("No se encontr� un prefab de bot�n para el tipo: {}", data.Type));

    ButtonRender& button = Instantiate(*prefab, _buttonTransform)->ChangeText(data.Text);
    if (data.CloseOnPress) {
        button.AssignMethodToButton(*this, [this, caller = Ref(&owner), onClick = data.OnClick] {
            if (_isClosing) return;  // The question has had its answer.
            if (caller && onClick) onClick();
            OnClose();
        });
    } else {
        button.AssignMethodToButton(owner, data.OnClick);
    }
}

PopUpRender& PopUpRender::SetShowDelay(float delay) {
    _showDelay = delay;
    ShowAnimation();
    return *this;
}

PopUpRender& PopUpRender::SetOnCloseAction(const Entity& owner, Callback callback) {
    _onCloseCallback.Clear();
    _onCloseCallback.Subscribe(owner, std::move(callback));
    return *this;
}

void PopUpRender::ShowAnimation(Callback onComplete) {
    _bgTween.Kill();
    _popupTween.Kill();
    _bgImage->SetTint(Color::Clear());
    _bgTween = tween::Tint(*this, *_bgImage, _initialBgColor, _animationDuration).Ease(Ease::OutBack).Delay(_showDelay);
    _popupTween = tween::PopIn(*this, *_popupRoot, _initialScale, _animationDuration)
                      .Delay(_showDelay)
                      .OnComplete(std::move(onComplete));
}

void PopUpRender::CloseAnimation(Callback onComplete) {
    // A show that outlasted the shrink would pop the closed panel back into view.
    _popupTween.Kill();
    tween::Scale(*this, *_popupRoot, 0.0f, _animationDuration / 2);
    tween::Tint(*this, *_bgImage, Color::Clear(), _animationDuration)
        .Ease(Ease::OutBack)
        .OnComplete(std::move(onComplete));
}

void PopUpRender::OnClose() {
    _isClosing = true;
    _onCloseCallback.Raise();
    CloseAnimation([this] { PopUpManager::Instance()->ClosePopup(this); });
}

}  // namespace mimsy
