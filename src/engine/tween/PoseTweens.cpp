/*
 * Builds the tweens of an object's position, rotation and scale. Every public function comes down
 * to Start, which is given a vector of the pose, the axes to drive, an end value and a planner,
 * and which makes a Motion and hands it to the Player. Axes that are not driven are read afresh at
 * each write and put back, so tweens of different axes can share one vector. Shakes and punches
 * end on the value they began with.
 */
#include "engine/scene/Object.h"
#include "engine/tween/Player.h"
#include "engine/tween/Routes.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

/// One of the vectors of an object's pose.
struct Part {
    // Member pointers let one Start serve local and world vectors alike.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Part kPosition{&Object::Position, &Object::SetPosition};
constexpr Part kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Part kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Part kEuler{&Object::Euler, &Object::SetEuler};
constexpr Part kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};

/// The axes that a tween drives.
using Axes = glm::bvec3;
const Axes kX{true, false, false};
const Axes kY{false, true, false};
const Axes kZ{false, false, true};
const Axes kXY{true, true, false};
const Axes kXYZ{true, true, true};

// Keeps very short shakes visible: 0.1 seconds at 10 jolts a second would give one jolt, and gets
// two.
constexpr int kLeastJolts = 2;

// The getter and setter hold `target` by reference, so they must not be called once the object is
// gone.
Tween Start(const Entity& owner, Object& target, Part part, Axes axes, Vec3 to, float seconds,
            Motion::Planner planner = Motion::Straight) {
    // Zeroes the axes that are not driven, so they add nothing to a route's length: MoveX from (2,
    // 7, 0) to 5 is planned from (2, 0, 0) to (5, 0, 0), a distance of 3.
    const auto driven = [axes](Vec3 value) { return Channels(glm::mix(Vec3(), value, axes), 0); };
    Motion::Property property{
        [&target, part, driven] { return driven((target.*part.get)()); },
        [&target, part, axes](Channels value) {
            (target.*part.set)(glm::mix((target.*part.get)(), Vec3(value), axes));
        },
    };
    const auto motion = std::make_shared<Motion>(owner, std::move(property), driven(to), seconds, std::move(planner));
    return Use<Player>().Play(motion).Target(target);
}

/// Offsets that weaken one by one, each roughly opposite the one before.
std::vector<Vec2> Jolts(float strength, float seconds, ShakeStyle style) {
    RandomStream& jitter = Use<Player>().Jitter();
    const int count = std::max(kLeastJolts, FloorToInt(style.joltsPerSecond * seconds));
    std::vector<Vec2> jolts;
    float angle = jitter.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // The length falls in even steps: three jolts of strength 6 are 6, 4 and 2 long.
        jolts.push_back(Rotated({strength * static_cast<float>(count - i) / static_cast<float>(count), 0}, angle));
        // Half a turn, give or take up to `randomness` degrees.
        angle += 180.0f + jitter.Range(-style.randomness, style.randomness);
    }
    return jolts;
}

}  // namespace

Tween Move(const Entity& owner, Object& target, Vec3 to, float seconds) {
    return Start(owner, target, kPosition, kXYZ, to, seconds);
}

// The 0 for z is masked out by kXY, so the object keeps its depth.
Tween Move(const Entity& owner, Object& target, Vec2 to, float seconds) {
    return Start(owner, target, kPosition, kXY, Vec3(to, 0), seconds);
}

// Vec3(to) fills all three axes, and kX lets only the first through. The other single-axis tweens
// do the same.
Tween MoveX(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kPosition, kX, Vec3(to), seconds);
}

Tween MoveY(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kPosition, kY, Vec3(to), seconds);
}

Tween MoveLocal(const Entity& owner, Object& target, Vec3 to, float seconds) {
    return Start(owner, target, kLocalPosition, kXYZ, to, seconds);
}

Tween MoveLocal(const Entity& owner, Object& target, Vec2 to, float seconds) {
    return Start(owner, target, kLocalPosition, kXY, Vec3(to, 0), seconds);
}

Tween MoveLocalX(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kLocalPosition, kX, Vec3(to), seconds);
}

Tween MoveLocalY(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kLocalPosition, kY, Vec3(to), seconds);
}

Tween Scale(const Entity& owner, Object& target, float to, float seconds) {
    return Scale(owner, target, Vec3(to), seconds);
}

Tween Scale(const Entity& owner, Object& target, Vec3 to, float seconds) {
    return Start(owner, target, kScale, kXYZ, to, seconds);
}

Tween Scale(const Entity& owner, Object& target, Vec2 to, float seconds) {
    return Start(owner, target, kScale, kXY, Vec3(to, 0), seconds);
}

Tween ScaleX(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kScale, kX, Vec3(to), seconds);
}

Tween ScaleY(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kScale, kY, Vec3(to), seconds);
}

// Turns about z alone, the short way: from 350 to 10 it runs from -10 up to 10.
Tween Rotate(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kEuler, kZ, Vec3(to), seconds, routes::ShortestTurn);
}

Tween Rotate(const Entity& owner, Object& target, Vec3 to, float seconds) {
    return Start(owner, target, kEuler, kXYZ, to, seconds, routes::ShortestTurn);
}

Tween RotateLocal(const Entity& owner, Object& target, float to, float seconds) {
    return Start(owner, target, kLocalEuler, kZ, Vec3(to), seconds, routes::ShortestTurn);
}

Tween RotateLocal(const Entity& owner, Object& target, Vec3 to, float seconds) {
    return Start(owner, target, kLocalEuler, kXYZ, to, seconds, routes::ShortestTurn);
}

// Goes straight, not by the shortest turn, so that whole turns count: 720 degrees is two turns,
// which ShortestTurn would reduce to none.
Tween Spin(const Entity& owner, Object& target, float degrees, float seconds) {
    return Start(owner, target, kLocalEuler, kZ, Vec3(degrees), seconds).Relative();
}

// Linear, so that all hops take equally long; the default OutQuad would rush the first and drag
// out the last.
Tween Jump(const Entity& owner, Object& target, Vec3 to, float height, float seconds, int hops) {
    return Start(owner, target, kPosition, kXYZ, to, seconds, routes::Hops(height, hops)).Ease(Ease::Linear);
}

// The last point is passed both as a knot and as the end value; the planner drops the repeat.
// Without points, the end is the position at the time of this call.
Tween FollowLocalPath(const Entity& owner, Object& target, const std::vector<Vec3>& points, float seconds) {
    std::vector<Channels> knots;
    for (const Vec3& point : points) knots.emplace_back(point, 0);
    const Vec3 end = points.empty() ? target.LocalPosition() : points.back();
    return Start(owner, target, kLocalPosition, kXYZ, end, seconds, routes::Through(std::move(knots)));
}

// The jolts are drawn now, but are counted from the position the object has when the tween begins.
// The empty end value is ignored by this planner.
Tween ShakePosition(const Entity& owner, Object& target, float strength, float seconds, ShakeStyle style) {
    std::vector<Channels> offsets;
    for (const Vec2& jolt : Jolts(strength, seconds, style)) offsets.emplace_back(jolt, 0, 0);
    return Start(owner, target, kLocalPosition, kXY, {}, seconds, routes::Jolts(std::move(offsets))).Ease(Ease::Linear);
}

// A turn about z needs one number, so each jolt gives its length with the sign of its x. Jolts
// that point in roughly opposite directions thus tend to turn the object to alternate sides.
Tween ShakeRotation(const Entity& owner, Object& target, float degrees, float seconds, ShakeStyle style) {
    std::vector<Channels> offsets;
    for (const Vec2& jolt : Jolts(degrees, seconds, style)) offsets.emplace_back(0, 0, Sign(jolt.x) * Length(jolt), 0);
    return Start(owner, target, kLocalEuler, kZ, {}, seconds, routes::Jolts(std::move(offsets))).Ease(Ease::Linear);
}

// The amount fills every channel, but kXY keeps the z scale as it is.
Tween PunchScale(const Entity& owner, Object& target, float amount, float seconds, int swings) {
    return Start(owner, target, kScale, kXY, {}, seconds, routes::Swings(Channels(amount), swings)).Ease(Ease::Linear);
}

// Takes the present scale as the final size before the other overload sets it to zero, so the
// object must be at full size when this is called.
Tween PopIn(const Entity& owner, Object& target, float seconds) {
    return PopIn(owner, target, target.LocalScale(), seconds);
}

Tween PopIn(const Entity& owner, Object& target, Vec3 size, float seconds) {
    // Set at once and not on the tween's first step, so the object does not show at full size
    // until then. It is also the start value the motion will read.
    target.SetLocalScale(Vec3(0));
    return Scale(owner, target, size, seconds).Ease(Ease::OutBack);
}

Tween PopIn(const Entity& owner, Object& target, float size, float seconds) {
    return PopIn(owner, target, Vec3(size), seconds);
}

}  // namespace engine::tween
