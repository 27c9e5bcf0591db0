#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace mimsy {

class ActionEvent;

enum class ActionTarget { Item, Character, CharacterHead, CharacterBody };
ENGINE_ENUM(ActionTarget, Item, Character, CharacterHead, CharacterBody);

/// A component of an item or a character that hears what other items do. `other` is the object of the item that acts.
class IActionListener {
public:
    using EventRef = engine::Ref<ActionEvent>;
    using ObjectRef = engine::Ref<engine::Object>;

    virtual void OnActivatorPressAction(EventRef actionEvent) = 0;
    virtual void OnAreaEnterAction(EventRef actionEvent, ObjectRef other) = 0;
    virtual void OnAreaExitAction(EventRef actionEvent, ObjectRef other) = 0;
    virtual void OnAreaStayAction(EventRef actionEvent) = 0;
    virtual void OnDropAction(EventRef actionEvent, ObjectRef other) = 0;
    virtual void OnSecondaryEventAction(EventRef actionEvent) = 0;

    virtual ObjectRef GetGameObject() const = 0;

    virtual void ShowInteractionFeedback(bool show) = 0;
    /// The listener may refuse to light up for that item.
    virtual void ShowInteractionFeedback(bool show, EventRef actionEvent, ObjectRef broadcaster) = 0;

    /// In the world.
    virtual engine::Rect ListenerBounds(ActionTarget actionTarget) const = 0;
    /// From its pivot.
    virtual void SetListenerBounds(engine::Rect bounds) = 0;

protected:
    ~IActionListener() = default;
};

/// A component beside an ActionsListener that decides which dragged items it lights up for. It has no say in delivery.
class ICanValidateAction {
public:
    virtual bool IsValid(engine::Ref<ActionEvent> actionEvent, engine::Ref<engine::Object> broadcaster) = 0;

protected:
    ~ICanValidateAction() = default;
};

}  // namespace mimsy
