#pragma once

#include <vector>

#include "engine/render/DebugDrawing.h"
#include "engine/scene/Component.h"
#include "items/devaids/WiringArrow.h"

namespace mimsy {

class ActionsBroadcaster;
class ActionsListener;

/// Shows authors how a house is wired: with the editor flag set, an arrow runs from every item that sends an event
/// to every reaction of the item that hears it, red for a reaction to a secondary event and blue otherwise. It reads
/// the items under `itemsParent` again in every frame while editing, and does nothing in play.
class SceneEventsDebugger : public engine::Component, public engine::DebugDrawing {
public:
    static void Describe(engine::Schema<SceneEventsDebugger>& schema);

    void RefreshActionsList();
    /// The arrows as they stand after the last refresh.
    std::vector<WiringArrow> Arrows() const;

    void DrawDebug(engine::Painter& painter) override;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    void AddArrowsOf(const ActionsBroadcaster& broadcaster, std::vector<WiringArrow>& arrows) const;

    engine::Ref<engine::Object> _itemsParent;
    std::vector<engine::Ref<ActionsListener>> _listeners;
    /// Each broadcaster's interactions are its own list, read where they stand.
    std::vector<engine::Ref<ActionsBroadcaster>> _broadcasters;
};

}  // namespace mimsy
