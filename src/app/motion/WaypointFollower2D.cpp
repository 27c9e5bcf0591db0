#include "app/motion/WaypointFollower2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/Painter.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kShortestMove = 0.0001f;
constexpr float kShortestHeading = 0.001f;
constexpr float kMarkerRadius = 0.06f;
constexpr Color kMarkerColor = Color::Hex(0x00FFFF);

}  // namespace

ENGINE_REGISTER(WaypointFollower2D);

void WaypointFollower2D::Describe(Schema<WaypointFollower2D>& schema) {
    schema.Field("waypoints", &WaypointFollower2D::_waypoints)
        .Field("speed", &WaypointFollower2D::_speed)
        .Field("reachThreshold", &WaypointFollower2D::_reachThreshold)
        .Field("pathMode", &WaypointFollower2D::_pathMode)
        .Field("lookAtDirection", &WaypointFollower2D::_lookAtDirection)
        .Field("forwardAxis", &WaypointFollower2D::_forwardAxis)
        .Field("rotationOffset", &WaypointFollower2D::_rotationOffset)
        .Field("rotationSmooth", &WaypointFollower2D::_rotationSmooth)
        .Shown("currentIndex", &WaypointFollower2D::_currentIndex);
}

void WaypointFollower2D::AddWaypoint(Ref<Object> waypoint) { InsertWaypoint(Count(), waypoint); }

void WaypointFollower2D::InsertWaypoint(int index, Ref<Object> waypoint) {
    if (waypoint) _waypoints.insert(_waypoints.begin() + Clamp(index, 0, Count()), waypoint);
}

void WaypointFollower2D::RemoveWaypointAt(int index) {
    if (index >= 0 && index < Count()) _waypoints.erase(_waypoints.begin() + index);
}

Ref<Object> WaypointFollower2D::CreateWaypointAt(Vec3 worldPos, std::string name) {
    const Ref<Object> waypoint = Object::Create(std::move(name), GetObject().Parent());
    waypoint->SetPosition(worldPos);
    AddWaypoint(waypoint);
    return waypoint;
}

void WaypointFollower2D::OnCreate() {
    _body = GetComponent<Body>();
    if (!_waypoints.empty()) Restart();
}

void WaypointFollower2D::OnUpdate() {
    if (!_body) Advance(Time::Delta());
}

void WaypointFollower2D::OnPhysicsStep() {
    if (_body) Advance(Time::Delta());
}

void WaypointFollower2D::Advance(float seconds) {
    if (Count() < 2 || !CurrentWaypoint()) return;

    const Vec2 start = Position();
    if (Distance(start, Vec2(CurrentWaypoint()->Position())) <= _reachThreshold) {
        if (_pathMode == PathMode::Reset && _direction > 0 && _currentIndex == Count() - 1) return Restart();
        MoveTo(CurrentWaypoint()->Position());
        ChooseNextWaypoint();
        if (!CurrentWaypoint()) return;
    }

    const Vec2 heading = Vec2(CurrentWaypoint()->Position()) - Position();
    if (Length(heading) <= kShortestMove) return;
    // A stride past the waypoint would leave a fast follower hopping to and fro over it for ever.
    const float stride = std::min(_speed * seconds, Length(heading));
    MoveTo(Vec3(start + Normalized(heading) * stride, 0));
    if (_lookAtDirection) TurnTowards(heading, seconds);
}

Ref<Object> WaypointFollower2D::CurrentWaypoint() const {
    return _currentIndex < Count() ? _waypoints[static_cast<std::size_t>(_currentIndex)] : Ref<Object>();
}

void WaypointFollower2D::ChooseNextWaypoint() {
    if (_pathMode == PathMode::Loop) {
        _currentIndex = (_currentIndex + 1) % Count();
        return;
    }
    const int next = _currentIndex + _direction;
    if (next < 0 || next >= Count()) _direction = -_direction;
    _currentIndex += _direction;
}

void WaypointFollower2D::Restart() {
    // Writing the pose teleports a body too.
    if (_waypoints.front()) GetObject().SetPosition(_waypoints.front()->Position());
    _currentIndex = Count() > 1 ? 1 : 0;
    _direction = 1;
}

void WaypointFollower2D::TurnTowards(Vec2 heading, float seconds) {
    if (_forwardAxis == ForwardAxis::None || Length(heading) < kShortestHeading) return;

    const float restingAngle = _forwardAxis == ForwardAxis::Up ? 90 : 0;
    const float target = AngleOf(heading) - restingAngle + _rotationOffset;
    const float share = _rotationSmooth > 0 ? 1 - std::exp(-_rotationSmooth * seconds) : 1;
    if (_body) {
        _body->SetAngle(LerpAngle(_body->Angle(), target, share));
    } else {
        GetObject().SetRotation(Slerp(GetObject().Rotation(), FromAngle(target), share));
    }
}

Vec2 WaypointFollower2D::Position() const { return _body ? _body->Position() : Vec2(GetObject().Position()); }

void WaypointFollower2D::MoveTo(Vec3 position) {
    if (_body) {
        _body->MoveTo(position);
    } else {
        GetObject().SetPosition(position);
    }
}

void WaypointFollower2D::DrawDebug(Painter& painter) {
    std::vector<Vec2> path;
    for (const Ref<Object>& waypoint : _waypoints) {
        if (waypoint) path.emplace_back(waypoint->Position());
    }
    for (const Vec2& point : path) painter.DrawCircle(point, kMarkerRadius, kMarkerColor);
    if (path.size() > 1) painter.DrawPolygon(path, kMarkerColor, _pathMode == PathMode::Loop);
}

}  // namespace mimsy
