#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "houses/actions/ActionEvent.h"
#include "houses/actions/IActionListener.h"

namespace mimsy {

enum class ActionTiming {
    None = 0,
    OnAreaEnter = 1,
    OnAreaExit = 2,
    OnAreaStays = 4,
    OnDrop = 8,
    OnActivatorPress = 16,
    OnSecondaryEvent = 32,
};
ENGINE_FLAGS(ActionTiming, None, OnAreaEnter, OnAreaExit, OnAreaStays, OnDrop, OnActivatorPress, OnSecondaryEvent);

/// One reaction of an item: to which event, at which moments, and what it calls.
struct ListeningAction {
    static void Describe(engine::Schema<ListeningAction>& schema);

    engine::Ref<mimsy::ActionEvent> ActionEvent;
    mimsy::ActionTiming ActionTiming = mimsy::ActionTiming::None;
    /// Carries the item that acts on entering, leaving and dropping, and otherwise nothing.
    engine::BoundEvent<engine::Ref<engine::Object>> OnActionTrigger;
};

/// Makes an item react to other items. While it is switched off it can still be chosen for a drop, but does nothing.
class ActionsListener : public engine::Component, public IActionListener {
public:
    static void Describe(engine::Schema<ActionsListener>& schema);

    std::vector<ListeningAction>& Actions() { return _actions; }
    bool ListensTo(const ActionEvent& actionEvent) const;

    /// Every listener that lives, switched on or not, templates' too, in the order in which they were made. A house
    /// finds its own here, rather than walking its rooms in every frame of a drag.
    static std::span<const engine::Ref<ActionsListener>> Everyone();

    void OnActivatorPressAction(EventRef actionEvent) override;
    void OnAreaEnterAction(EventRef actionEvent, ObjectRef other) override;
    void OnAreaExitAction(EventRef actionEvent, ObjectRef other) override;
    void OnAreaStayAction(EventRef actionEvent) override;
    void OnDropAction(EventRef actionEvent, ObjectRef other) final;
    void OnSecondaryEventAction(EventRef actionEvent) final;

    ObjectRef GetGameObject() const final { return &GetObject(); }

    void ShowInteractionFeedback(bool show) final;
    void ShowInteractionFeedback(bool show, EventRef actionEvent, ObjectRef broadcaster) final;

    /// The custom box, or else the box round the item's touch outline.
    engine::Rect ListenerBounds(ActionTarget actionTarget) const final;
    void SetListenerBounds(engine::Rect bounds) final { _listenerBounds = bounds; }
    engine::Rect GetUIBounds() const { return _listenerBounds; }
    engine::Rect LocalToWorldBounds(bool considerRotation) const;

protected:
    void OnValidate() override { Enlist(); }
    void OnCopiedFrom(const Component& /*original*/) override { Enlist(); }
    void OnCreate() override { Enlist(); }
    void OnDestroy() override;

private:
    /// Once, as soon as it exists: a listener that is switched off from the start is still heard.
    void Enlist();
    void CheckEventAndTiming(const ActionEvent& actionEvent, ActionTiming timing, ObjectRef other = {});

    std::vector<ListeningAction> _actions;
    bool _useCustomBounds = false;
    engine::Rect _listenerBounds;
    bool _isEnlisted = false;
};

/// The same, by the name that items which answer with an animation use.
class AnimationActionListener : public ActionsListener {};

}  // namespace mimsy
