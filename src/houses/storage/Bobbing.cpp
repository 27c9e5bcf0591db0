/*
 * Floats an object on a stretch of water: it draws a height, an angle and two durations at random,
 * sets the object at the low end of both movements, and joins two endless tweens in one sequence.
 */
#include "houses/storage/Bobbing.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "houses/storage/Surface.h"

namespace mimsy {

using namespace engine;

namespace {

struct Span {
    float least;
    float most;

    float Draw() const { return Random::Range(least, most); }
};

constexpr Span kBobHeight{0.08f, 0.18f};
constexpr Span kBobSeconds{1, 1.5f};
constexpr Span kSwayDegrees{5, 10};
constexpr Span kSwaySeconds{0.5f, 1.5f};

Tween ToAndFro(const Tween& pass) { return pass.Ease(Ease::InOutSine).Forever(LoopMode::Yoyo); }

}  // namespace

Tween StartBobbing(const Entity& owner, Object& floater, const Surface& water) {
    const float height = kBobHeight.Draw();
    const float bobSeconds = kBobSeconds.Draw();
    const float degrees = kSwayDegrees.Draw();
    const float swaySeconds = kSwaySeconds.Draw();

    // A floater beyond either end of the water is brought to that end.
    const float x =
        Clamp(floater.LocalPosition().x, water.xPosition - water.width / 2, water.xPosition + water.width / 2);
    // Half of the swing lies below the line: with height 0.1 and the water at 2, it moves between
    // 1.9 and 2.1.
    floater.SetLocalPosition(Vec3(x, water.yPosition - height, 0));
    floater.SetLocalAngle(-degrees);
    return tween::Sequence(owner)
        .Then(ToAndFro(tween::MoveLocalY(owner, floater, water.yPosition + height, bobSeconds)))
        .With(ToAndFro(tween::RotateLocal(owner, floater, degrees, swaySeconds)))
        .Target(floater);
}

}  // namespace mimsy
