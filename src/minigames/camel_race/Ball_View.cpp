/*
 * Plays a ball's collision effects and its slide into a hole. The slide ends by destroying the
 * ball, and Ball_Control sees to it that only one is started.
 */
#include "minigames/camel_race/Ball_View.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Ball_View);

namespace {

constexpr float kScoreDuration = 0.25f;

}  // namespace

void Ball_View::Describe(Schema<Ball_View>& schema) {
    schema.Required("collisionFXPrefab", &Ball_View::_collisionFXPrefab);
    schema.Field("_collisionSFX", &Ball_View::_collisionSFX);
}

void Ball_View::CollisionFX(Vec2 position) {
    Instantiate(_collisionFXPrefab, {.position = Vec3(position, 0), .rotation = FromAngle(0)});
}

void Ball_View::CollisionSFX() { AudioManager::Get()->PlaySound(_collisionSFX); }

void Ball_View::ScoreAnimation(Vec2 holePosition, std::function<void()> onCompleteCallback) {
    StartRoutine(Sink(holePosition, std::move(onCompleteCallback)));
}

Routine Ball_View::Sink(Vec2 holePosition, std::function<void()> onCompleteCallback) {
    Object& ball = GetObject();
    // The start is read once and each step is worked out from it, so the body's own rolling does
    // not build up in the path.
    const Vec2 start = ball.Position();
    const Vec3 startScale = ball.LocalScale();
    for (float elapsed = 0; elapsed < kScoreDuration;) {
        elapsed += Time::Delta();
        ball.SetPosition(Lerp(start, holePosition, elapsed / kScoreDuration));
        ball.SetLocalScale(Lerp(startScale, Vec3(0), elapsed / kScoreDuration));
        co_await NextFrame();
    }
    // The last step can overshoot, as 0.26 / 0.25 = 1.04, so the end position is set exactly.
    ball.SetPosition(holePosition);
    // Called while the ball still exists; destroying it comes last.
    if (onCompleteCallback) onCompleteCallback();
    ball.Destroy();
}

}  // namespace mimsy
