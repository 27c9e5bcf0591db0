#pragma once

#include "engine/scene/Component.h"
#include "houses/actions/IActionListener.h"

namespace engine {
class Collider;
}

namespace mimsy {

class CharacterActionEvent;
class CharacterAnimationsHandler;
class CharacterView;
class ItemView;

/// A character's ear on the action bus: it takes what is dropped on it into its hand or onto its head. An event that
/// is no CharacterActionEvent throws.
class CharacterActionsListener : public engine::Component, public IActionListener {
public:
    static void Describe(engine::Schema<CharacterActionsListener>& schema);

    void OnActivatorPressAction(EventRef actionEvent) override;
    void OnAreaEnterAction(EventRef, ObjectRef) override {}
    void OnAreaExitAction(EventRef, ObjectRef) override {}
    void OnAreaStayAction(EventRef) override {}
    void OnDropAction(EventRef actionEvent, ObjectRef other) override;
    void OnSecondaryEventAction(EventRef) override {}

    ObjectRef GetGameObject() const override { return &GetObject(); }

    void ShowInteractionFeedback(bool show) override;
    void ShowInteractionFeedback(bool show, EventRef, ObjectRef) override { ShowInteractionFeedback(show); }

    engine::Rect ListenerBounds(ActionTarget actionTarget) const override;
    void SetListenerBounds(engine::Rect) override {}

    /// Has a refused item fall as if nobody had been there.
    static void OnFailAction(ItemView& item);

protected:
    void OnCreate() override;

private:
    void ProcessCharacterActionEvent(const EventRef& actionEvent, const engine::Object& other);
    bool TryTake(const CharacterActionEvent& action, ItemView& item);
    /// What is good to eat or drink, once taken in hand, is eaten or drunk.
    void OfferToMouth(const ItemView& item) const;
    /// Sitting low in a seat whose front is drawn over it, as in a bath, its hand is out of sight: what it took there
    /// would vanish behind the front, and so goes where it would have gone without it.
    bool IsHandOutOfSight() const;
    void SendSecondaryEvents(const CharacterActionEvent& action) const;

    engine::Ref<engine::Collider> _boundsCollider;
    engine::Ref<engine::Collider> _boundsColliderHead;
    engine::Ref<engine::Collider> _boundsColliderBody;

    engine::Ref<CharacterAnimationsHandler> _animationsHandler;
    engine::Ref<CharacterView> _selfView;
};

}  // namespace mimsy
