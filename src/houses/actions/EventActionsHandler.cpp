/*
 * Answers its item's gesture by raising one event from a list, either the next in sequence or a
 * random one.
 */
#include "houses/actions/EventActionsHandler.h"

#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(EventActionsHandler);

void EventActionsHandler::Describe(Schema<EventActionsHandler>& schema) {
    schema.Extends<ActionsHandlerBase>()
        .Field("_eventIndex", &EventActionsHandler::_eventIndex)
        .Field("_triggerMode", &EventActionsHandler::_triggerMode)
        .Field("_actionEvents", &EventActionsHandler::_actionEvents)
        .Operation("SetNextEvent", &EventActionsHandler::SetNextEvent)
        .Operation("SetEventByIndex", &EventActionsHandler::SetEventByIndex);
}

void EventActionsHandler::DoAction() {
    if (_triggerMode == EventActionsMode::Sequencial) return SetNextEvent();
    // An empty list has no index to draw, so nothing happens.
    if (!_actionEvents.empty()) _actionEvents[Random::Index(_actionEvents.size())].Raise();
}

void EventActionsHandler::SetEventByIndex(int index) {
    if (_actionEvents.empty()) return;
    // Wraps an index past the end: with 3 events, 5 gives 5 % 3 = 2, the last one.
    _eventIndex = index % static_cast<int>(_actionEvents.size());
    // The index is stored first, so a handler that picks another event has the last word.
    _actionEvents.at(_eventIndex).Raise();
}

}  // namespace mimsy
