#pragma once

#include "WickFramework/ui/ButtonView.h"

namespace engine {
class Sprite;
}

namespace wick {

/// The behaviour of a canvas button: its click action runs when the view's squeeze has ended.
class ButtonControl : public engine::Component {
public:
    using Callback = ButtonView::Callback;

    static void Describe(engine::Schema<ButtonControl>& schema);

    /// Each replaces the action before it, may be empty, and is dropped with its owner.
    void SetClickAction(const Entity& owner, Callback action) { Replace(_onClickAction, owner, std::move(action)); }
    void SetShowAction(const Entity& owner, Callback action) { Replace(_onShowAction, owner, std::move(action)); }
    void SetHideAction(const Entity& owner, Callback action) { Replace(_onHideAction, owner, std::move(action)); }

    /// The show and hide actions follow only an animation. Without one, Show sets the scale to 1.
    void Show(bool animate);
    void Hide(bool animate);

    /// These two warn when the view has no such part.
    void SetSprite(engine::Ref<engine::Sprite> sprite);
    void SetText(const std::string& text);

    void OnClick();

protected:
    void OnCreate() override;

private:
    static void Replace(engine::Event<>& slot, const Entity& owner, Callback action);
    /// The view's animation may outlive this component.
    Callback Raising(engine::Event<> ButtonControl::* action);

    engine::Ref<ButtonView> _view;
    engine::Event<> _onClickAction;
    engine::Event<> _onShowAction;
    engine::Event<> _onHideAction;
};

}  // namespace wick
