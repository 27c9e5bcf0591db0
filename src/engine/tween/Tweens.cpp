/*
 * Builds timelines and hands them to the `Player`, which gives back handles. `Property` packs
 * values of each supported type into `Channels`, so that one `Motion` class serves them all, and
 * unpacks them again for the setter. The group operations ask the player for matching handles and
 * then apply one member of `Tween` to each.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/Motion.h"
#include "engine/tween/Player.h"
#include "engine/tween/Steps.h"

namespace engine::tween {
namespace {

Channels Pack(float value) { return {value, 0, 0, 0}; }
Channels Pack(Vec2 value) { return {value, 0, 0}; }
Channels Pack(Vec3 value) { return {value, 0}; }
Channels Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Channels value) {
    if constexpr (std::same_as<T, float>) {
        return value.x;
    } else if constexpr (std::same_as<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        // Drops the channels that `Pack` filled with zeros.
        return T(value);
    }
}

// Returns a list of its own, so callbacks that start or end tweens during `Apply` do not disturb
// the loop. A handle whose tween has ended by its turn does nothing.
std::vector<Tween> TweensOf(const Entity& target) {
    return Use<Player>().Find([&](const Timeline& timeline) { return timeline.HasTarget(target); });
}

void Apply(void (Tween::*operation)() const, const std::vector<Tween>& tweens) {
    for (const Tween& tween : tweens) (tween.*operation)();
}

}  // namespace

template <class T>
Tween Property(const Entity& owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    Motion::Property property{[get = std::move(get)] { return Pack(get()); },
                              [set = std::move(set)](Channels value) { set(Unpack<T>(value)); }};
    return Use<Player>().Play(std::make_shared<Motion>(owner, std::move(property), Pack(to), seconds));
}

// The template's body is visible only here, so these four are the types that other sources can
// link against.
template Tween Property(const Entity&, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(const Entity&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(const Entity&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(const Entity&, std::function<Color()>, std::function<void(Color)>, Color, float);

// The return type is qualified because this function hides the class of the same name inside the
// namespace.
engine::Sequence Sequence(const Entity& owner) {
    return Use<Player>().Play<engine::Sequence>(std::make_shared<Steps>(owner));
}

Tween After(const Entity& owner, float seconds, std::function<void()> callback) {
    // The callback can be attached after `Play`, even for 0 seconds, because a tween never
    // completes inside the call that makes it.
    return Use<Player>().Play(std::make_shared<Timeline>(owner, seconds)).OnComplete(std::move(callback));
}

void KillAll(const Entity& target) { Apply(&Tween::Kill, TweensOf(target)); }

void CompleteAll(const Entity& target) { Apply(&Tween::Complete, TweensOf(target)); }

void PauseAll(const Entity& target) { Apply(&Tween::Pause, TweensOf(target)); }

void ResumeAll(const Entity& target) { Apply(&Tween::Resume, TweensOf(target)); }

bool IsTweening(const Entity& target) { return !TweensOf(target).empty(); }

void KillOwnedBy(const Entity& owner) {
    // Compares the owner alone, so tweens aimed at other targets die too.
    Apply(&Tween::Kill, Use<Player>().Find([&](const Timeline& timeline) { return timeline.Owner() == &owner; }));
}

void KillById(std::string_view id) {
    // An empty id would match tweens whose own id is empty.
    if (id.empty()) return;
    Apply(&Tween::Kill, Use<Player>().Find([&](const Timeline& timeline) { return timeline.settings.id == id; }));
}

}  // namespace engine::tween
