#pragma once

#include "engine/render/DebugDrawing.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace mimsy {

/// Moves its object along a list of waypoints at a steady speed, through its body if it has one. It starts on the
/// first waypoint, and needs two to move.
class WaypointFollower2D : public engine::Component, public engine::DebugDrawing {
public:
    enum class PathMode {
        Loop,      ///< From the last waypoint it travels on to the first.
        PingPong,  ///< It turns round at either end.
        Reset,     ///< From the last waypoint it jumps to the first.
    };
    /// Which way the picture faces when it is not turned.
    enum class ForwardAxis { Right, Up, None };

    static void Describe(engine::Schema<WaypointFollower2D>& schema);

    const std::vector<engine::Ref<engine::Object>>& Waypoints() const { return _waypoints; }
    PathMode Mode() const { return _pathMode; }
    void SetMode(PathMode mode) { _pathMode = mode; }

    void AddWaypoint(engine::Ref<engine::Object> waypoint);
    /// The index is clamped.
    void InsertWaypoint(int index, engine::Ref<engine::Object> waypoint);
    void RemoveWaypointAt(int index);
    /// Appends a new empty object, a sibling of this one.
    engine::Ref<engine::Object> CreateWaypointAt(engine::Vec3 worldPos, std::string name);
    void ClearWaypoints() { _waypoints.clear(); }

    void DrawDebug(engine::Painter& painter) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;

    int Count() const { return static_cast<int>(_waypoints.size()); }
    engine::Ref<engine::Object> CurrentWaypoint() const;
    void Advance(float seconds);
    void ChooseNextWaypoint();
    void Restart();
    void TurnTowards(engine::Vec2 heading, float seconds);
    engine::Vec2 Position() const;
    void MoveTo(engine::Vec3 position);

    std::vector<engine::Ref<engine::Object>> _waypoints;
    float _speed = 3;
    float _reachThreshold = 0.08f;
    PathMode _pathMode = PathMode::Loop;
    bool _lookAtDirection = true;
    ForwardAxis _forwardAxis = ForwardAxis::Up;
    float _rotationOffset = 0;
    /// 0 or less turns at once.
    float _rotationSmooth = 12;

    int _currentIndex = 0;
    int _direction = 1;
    engine::Ref<engine::Body> _body;
};

using WaypointPathMode = WaypointFollower2D::PathMode;
using WaypointForwardAxis = WaypointFollower2D::ForwardAxis;
ENGINE_ENUM(WaypointPathMode, Loop, PingPong, Reset);
ENGINE_ENUM(WaypointForwardAxis, Right, Up, None);

}  // namespace mimsy
