/*
 * Collects the listeners and broadcasters under one parent and works out arrows between them from
 * the events they share. A refresh fills the two lists, Arrows() matches them anew at each call,
 * and DrawDebug draws the result. Outside the editor the component itself never refreshes, so its
 * lists stay empty unless RefreshActionsList is called from elsewhere.
 */
#include "items/devaids/SceneEventsDebugger.h"

#include <algorithm>

#include "engine/core/RunOptions.h"
#include "engine/render/Painter.h"
#include "houses/actions/ActionsBroadcaster.h"
#include "houses/actions/ActionsListener.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr Color kSecondaryColor{1, 0, 0, 1};
constexpr Color kOtherColor{0, 0, 1, 1};

}  // namespace

ENGINE_REGISTER(SceneEventsDebugger);

void SceneEventsDebugger::Describe(Schema<SceneEventsDebugger>& schema) {
    schema.Extends<Component>()
        .Field("itemsParent", &SceneEventsDebugger::_itemsParent)
        .Shown("listeners", &SceneEventsDebugger::_listeners);
}

// Fills the lists at once, so that arrows can be drawn before the first update.
void SceneEventsDebugger::OnEnable() {
    if (IsEditor()) RefreshActionsList();
}

void SceneEventsDebugger::OnUpdate() {
    if (IsEditor()) RefreshActionsList();
}

void SceneEventsDebugger::RefreshActionsList() {
    // Cleared before the parent is checked, so that losing the parent also removes the old arrows.
    _listeners.clear();
    _broadcasters.clear();
    if (!_itemsParent) return;
    _listeners = _itemsParent->GetComponentsInDescendants<ActionsListener>();
    _broadcasters = _itemsParent->GetComponentsInDescendants<ActionsBroadcaster>();
}

std::vector<WiringArrow> SceneEventsDebugger::Arrows() const {
    std::vector<WiringArrow> arrows;
    for (const Ref<ActionsBroadcaster>& broadcaster : _broadcasters) {
        // The lists are as old as the last refresh, and an object may have gone since; the
        // listeners are checked in the same way below.
        if (broadcaster) AddArrowsOf(*broadcaster, arrows);
    }
    return arrows;
}

void SceneEventsDebugger::AddArrowsOf(const ActionsBroadcaster& broadcaster, std::vector<WiringArrow>& arrows) const {
    for (const ItemInteraction& interaction : broadcaster.GetInteractions()) {
        if (!interaction.ActionEvent) continue;
        const auto hears = [&](const Ref<ActionsListener>& listener) {
            return listener && listener->ListensTo(*interaction.ActionEvent);
        };
        // Only the first listener that hears the event gets arrows, as one item answers for the room.
        const auto listener = std::ranges::find_if(_listeners, hears);
        if (listener == _listeners.end()) continue;
        for (const ListeningAction& action : (*listener)->Actions()) {
            // A listener may react to other events as well. If two of its three actions answer
            // this event, two arrows join the same two positions, each coloured by its own action.
            if (!interaction.ActionEvent->IsSameAs(action.ActionEvent)) continue;
            // Tests one flag within the timing, so a timing that combines it with others is red
            // too.
            const bool secondary = HasFlag(action.ActionTiming, ActionTiming::OnSecondaryEvent);
            arrows.push_back({broadcaster.GetObject().Position(), (*listener)->GetObject().Position(),
                              secondary ? kSecondaryColor : kOtherColor});
        }
    }
}

// Works in the plane: each arrow gives five strokes, and Vec2 drops their depth.
void SceneEventsDebugger::DrawDebug(Painter& painter) {
    for (const WiringArrow& arrow : Arrows()) {
        for (const Stroke& stroke : arrow.Strokes()) painter.DrawLine(Vec2(stroke.from), Vec2(stroke.to), arrow.color);
    }
}

}  // namespace mimsy
