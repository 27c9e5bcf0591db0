/*
 * Stands between a ButtonView and three replaceable actions. A click on the view's button reaches
 * OnClick, which starts the view's animation and hands it a callback from Raising, and the action
 * is raised when that callback runs. Show and Hide do the same when animated, and otherwise change
 * the view at once.
 */
#include "WickFramework/ui/ButtonControl.h"

#include "WickFramework/ui/ButtonViews.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ButtonControl);

void ButtonControl::Describe(Schema<ButtonControl>& schema) {
    schema.Required("_view", &ButtonControl::_view, kOrOwn);
    schema.Operation("Show", &ButtonControl::Show).Operation("Hide", &ButtonControl::Hide);
}

void ButtonControl::OnCreate() {
    // Removes whatever was subscribed to the view's button before, so this must precede the
    // subscription below.
    _view->Button().onClick.Clear();
    _view->Button().onClick.Subscribe(*this, &ButtonControl::OnClick);
}

void ButtonControl::Show(bool animate) {
    _view->SetVisible(true);
    _view->SetInteractable(true);
    animate ? _view->PlayShowAnimation(Raising(&ButtonControl::_onShowAction)) : _view->SetScale(Vec3(1));
}

void ButtonControl::Hide(bool animate) {
    // Clicks are shut off before the animation begins, not when it ends.
    _view->SetInteractable(false);
    animate ? _view->PlayHideAnimation(Raising(&ButtonControl::_onHideAction)) : _view->SetVisible(false);
}

void ButtonControl::SetSprite(Ref<Sprite> sprite) {
    if (const auto view = _view.As<ISpriteButton>()) return view->SetSprite(sprite);
    Log::Warning("[ButtonControl] Tried to set sprite, but the view ({}) does not implement ISpriteButton.",
                 _view->Class().name);
}

void ButtonControl::SetText(const std::string& text) {
    if (const auto view = _view.As<ITextButton>()) return view->SetText(text);
    Log::Warning("[ButtonControl] Tried to set text, but the view ({}) does not implement ITextButton.",
                 _view->Class().name);
}

void ButtonControl::OnClick() { _view->PlayClickAnimation(Raising(&ButtonControl::_onClickAction)); }

void ButtonControl::Replace(Event<>& slot, const Entity& owner, Callback action) {
    slot.Clear();
    slot.Subscribe(owner, std::move(action));
}

ButtonControl::Callback ButtonControl::Raising(Event<> ButtonControl::* action) {
    // The reference is tested when the callback runs, not when it is made. Capturing the member
    // pointer means that an action replaced during the animation is raised in its new form.
    return [self = Ref(this), action] {
        if (self) ((*self).*action).Raise();
    };
}

}  // namespace wick
