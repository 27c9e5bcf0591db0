#pragma once

#include "engine/render/DebugDrawing.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Carries its object from point to point for ever, with a rest at each. The points must not move along with it.
class ObjectMovement_Control : public engine::Component, public engine::DebugDrawing {
public:
    static void Describe(engine::Schema<ObjectMovement_Control>& schema);

    /// Does nothing with fewer than two points, or while it is under way.
    void StartMovement();
    void StopMovement() { _movementCoroutine.Stop(); }
    /// After the last point comes the first, circular or not.
    std::size_t GetNextPointIndex() const { return (_currentPointIndex + 1) % _movementPoints.size(); }

    void DrawDebug(engine::Painter& painter) override;

protected:
    void OnCreate() override;

private:
    engine::Routine FollowRoute();
    engine::Routine TravelTo(engine::Ref<engine::Object> target);

    /// Closes the route in the debug drawing.
    bool _circularMovement = false;
    bool _playOnAwake = false;
    std::vector<engine::Ref<engine::Object>> _movementPoints;
    /// Units a second.
    float _movementSpeed = 1;
    std::size_t _currentPointIndex = 0;
    engine::RoutineSlot _movementCoroutine;
};

}  // namespace mimsy
