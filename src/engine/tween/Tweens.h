#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

/// Starts tweens: `tween::Move(*this, *_lid, {0, 1}, 0.3f).Ease(Ease::OutBack).OnComplete([this] { Land(); });`
///
/// The first argument is the owner, a component or a scene. A tween dies without completing when its owner or its
/// target is destroyed, so its callbacks may capture `this`. It never completes inside the call that makes it.
namespace engine::tween {

/// @name Transforms
/// Their target is the object. A `Vec2` leaves z alone, and a single axis leaves the others to other tweens.
/// @{
Tween Move(const Entity& owner, Object& target, Vec3 to, float seconds);
Tween Move(const Entity& owner, Object& target, Vec2 to, float seconds);
Tween MoveX(const Entity& owner, Object& target, float to, float seconds);
Tween MoveY(const Entity& owner, Object& target, float to, float seconds);
Tween MoveLocal(const Entity& owner, Object& target, Vec3 to, float seconds);
Tween MoveLocal(const Entity& owner, Object& target, Vec2 to, float seconds);
Tween MoveLocalX(const Entity& owner, Object& target, float to, float seconds);
Tween MoveLocalY(const Entity& owner, Object& target, float to, float seconds);

Tween Scale(const Entity& owner, Object& target, float to, float seconds);
Tween Scale(const Entity& owner, Object& target, Vec3 to, float seconds);
Tween Scale(const Entity& owner, Object& target, Vec2 to, float seconds);
Tween ScaleX(const Entity& owner, Object& target, float to, float seconds);
Tween ScaleY(const Entity& owner, Object& target, float to, float seconds);

/// To an angle about z, or to Euler angles, in degrees and the short way round.
Tween Rotate(const Entity& owner, Object& target, float to, float seconds);
Tween Rotate(const Entity& owner, Object& target, Vec3 to, float seconds);
Tween RotateLocal(const Entity& owner, Object& target, float to, float seconds);
Tween RotateLocal(const Entity& owner, Object& target, Vec3 to, float seconds);
/// Turns anticlockwise by any number of degrees, whole turns too.
Tween Spin(const Entity& owner, Object& target, float degrees, float seconds);

/// To a world position in arcs of `height`. Its default easing is linear, which is how things fly.
Tween Jump(const Entity& owner, Object& target, Vec3 to, float height, float seconds, int hops = 1);
/// From where it is along a smooth curve through local `points`.
Tween FollowLocalPath(const Entity& owner, Object& target, const std::vector<Vec3>& points, float seconds);

struct ShakeStyle {
    float joltsPerSecond = 10.0f;
    float randomness = 90.0f;  ///< By how many degrees a jolt may miss the opposite of the one before.
};

/// These die away and end on the value they started from.
Tween ShakePosition(const Entity& owner, Object& target, float strength, float seconds, ShakeStyle style = {});
Tween ShakeRotation(const Entity& owner, Object& target, float degrees, float seconds, ShakeStyle style = {});
Tween PunchScale(const Entity& owner, Object& target, float amount, float seconds, int swings = 3);
/// Grows the object from nothing to `size` (without one, to the scale it has), a little past it and back. It stands
/// at scale 0 from now until the tween begins, through any delay.
Tween PopIn(const Entity& owner, Object& target, float seconds);
Tween PopIn(const Entity& owner, Object& target, Vec3 size, float seconds);
Tween PopIn(const Entity& owner, Object& target, float size, float seconds);
/// @}

/// Tweens whatever `get` reads and `set` writes. T is float, Vec2, Vec3 or Color.
template <class T>
Tween Property(const Entity& owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float seconds);

/// Hands `set` the values between the two.
template <class T>
Tween Value(const Entity& owner, std::type_identity_t<T> from, T to, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
    return Property<T>(owner, [from] { return from; }, std::move(set), to, seconds);
}

/// Tweens a pair of accessors: `tween::Member(*this, *_light, &Light::Intensity, &Light::SetIntensity, 2, 0.1f)`.
template <class Target, class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
Tween Member(const Entity& owner, Target& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    const auto read = [&target, get] { return std::invoke(get, target); };
    const auto write = [&target, set](T value) { std::invoke(set, target, value); };
    return Property<T>(owner, read, write, to, seconds).Target(target);
}

/// @name Components
/// For any component with the accessors. Their target is the component, not its object.
/// @{
template <class Target>
Tween Tint(const Entity& owner, Target& target, Color to, float seconds) {
    return Member(owner, target, &Target::Tint, &Target::SetTint, to, seconds);
}

/// Takes the alpha of a target that has one, or else that of its tint.
template <class Target>
Tween Fade(const Entity& owner, Target& target, float to, float seconds) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return Member(owner, target, &Target::Alpha, &Target::SetAlpha, to, seconds);
    } else {
        const auto get = [](Target& each) { return each.Tint().a; };
        const auto set = [](Target& each, float alpha) { each.SetTint(each.Tint().WithAlpha(alpha)); };
        return Member(owner, target, get, set, to, seconds);
    }
}

template <class Target>
Tween MoveAnchored(const Entity& owner, Target& target, Vec2 to, float seconds) {
    return Member(owner, target, &Target::AnchoredPosition, &Target::SetAnchoredPosition, to, seconds);
}

template <class Target>
Tween Resize(const Entity& owner, Target& target, Vec2 to, float seconds) {
    return Member(owner, target, &Target::Size, &Target::SetSize, to, seconds);
}

template <class Target>
Tween Fill(const Entity& owner, Target& target, float to, float seconds) {
    return Member(owner, target, &Target::FillAmount, &Target::SetFillAmount, to, seconds);
}

template <class Target>
Tween Volume(const Entity& owner, Target& target, float to, float seconds) {
    return Member(owner, target, &Target::Volume, &Target::SetVolume, to, seconds);
}
/// @}

engine::Sequence Sequence(const Entity& owner);

/// A delayed call in game time; add `.Unscaled()` to ignore the time scale.
Tween After(const Entity& owner, float seconds, std::function<void()> callback);

/// These act on every tween of one target. Tweens that have no target of their own count as their owner's.
void KillAll(const Entity& target);
void CompleteAll(const Entity& target);
void PauseAll(const Entity& target);
void ResumeAll(const Entity& target);
bool IsTweening(const Entity& target);

void KillOwnedBy(const Entity& owner);
void KillById(std::string_view id);

}  // namespace engine::tween
