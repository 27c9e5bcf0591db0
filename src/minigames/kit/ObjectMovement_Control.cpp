/*
 * Carries the object round its points in one coroutine. StartMovement launches FollowRoute, which
 * awaits TravelTo for the current point, moves the index on, rests half a second and begins again.
 * The index outlives a stop, so a later start goes on with the route instead of beginning afresh.
 * DrawDebug reads the same points but needs no movement under way.
 */
#include "minigames/kit/ObjectMovement_Control.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ObjectMovement_Control);

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kRestSeconds = 0.5f;
constexpr float kMarkerRadius = 0.1f;
constexpr Color kMarkerColor = Color::Hex(0x00FF00);

}  // namespace

void ObjectMovement_Control::Describe(Schema<ObjectMovement_Control>& schema) {
    schema.Field("circularMovement", &ObjectMovement_Control::_circularMovement)
        .Field("playOnAwake", &ObjectMovement_Control::_playOnAwake)
        .Field("movementPoints", &ObjectMovement_Control::_movementPoints)
        .Field("movementSpeed", &ObjectMovement_Control::_movementSpeed);
}

void ObjectMovement_Control::OnCreate() {
    if (_playOnAwake) StartMovement();
}

void ObjectMovement_Control::StartMovement() {
    // Two points at least also keep GetNextPointIndex from dividing by zero.
    if (_movementPoints.size() < 2 || _movementCoroutine.IsRunning()) return;
    _movementCoroutine.Restart(*this, FollowRoute());
}

Routine ObjectMovement_Control::FollowRoute() {
    while (true) {
        co_await TravelTo(_movementPoints[_currentPointIndex]);
        // Moved on only after arrival: a stop on the way leaves the same goal for the next start,
        // a stop during the rest the following one.
        _currentPointIndex = GetNextPointIndex();
        co_await Seconds(kRestSeconds);
    }
}

Routine ObjectMovement_Control::TravelTo(Ref<Object> target) {
    while (true) {
        // Read anew each frame, so a point that moves is still met.
        const Vec2 goal = target->Position();
        const Vec2 next = MoveTowards(Vec2(GetObject().Position()), goal, _movementSpeed * Time::Delta());
        // Within 0.1 of the goal the object snaps onto it. From 0.12 away with a step of 0.03,
        // 0.09 would be left, so it lands in this frame.
        const bool hasArrived = Distance(next, goal) <= kArrivalDistance;
        GetObject().SetPosition(Vec3(hasArrived ? goal : next, 0));
        if (hasArrived) co_return;
        co_await NextFrame();
    }
}

void ObjectMovement_Control::DrawDebug(Painter& painter) {
    std::vector<Vec2> route;
    for (std::size_t i = 0; i < _movementPoints.size(); ++i) {
        if (_movementPoints[i]) {
            route.emplace_back(_movementPoints[i]->Position());
        } else {
            Log::Error("Point {} in movementPoints is missing. Check references in BumperMoveable_Control.", i);
        }
    }
    for (const Vec2& point : route) painter.DrawCircle(point, kMarkerRadius, kMarkerColor);
    if (route.size() > 1) painter.DrawPolygon(route, kMarkerColor, _circularMovement);
}

}  // namespace mimsy
