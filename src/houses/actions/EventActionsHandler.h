#pragma once

#include <vector>

#include "houses/actions/ActionsHandlerBase.h"

namespace mimsy {

enum class EventActionsMode { Sequencial, RandomEvent };
ENGINE_ENUM(EventActionsMode, Sequencial, RandomEvent);

/// Raises one of its bound events at each action. In sequence it begins with the second: the first stands for the state
/// that the item starts in.
class EventActionsHandler : public ActionsHandlerBase {
public:
    static void Describe(engine::Schema<EventActionsHandler>& schema);

    void DoAction() override;
    void SetNextEvent() { SetEventByIndex(_eventIndex + 1); }
    /// The index wraps round, and the sequence goes on from there.
    void SetEventByIndex(int index);

    std::vector<engine::BoundEvent<>>& ActionEvents() { return _actionEvents; }

private:
    int _eventIndex = 0;
    EventActionsMode _triggerMode = EventActionsMode::Sequencial;
    std::vector<engine::BoundEvent<>> _actionEvents;
};

}  // namespace mimsy
