/*
 * Places new balloons along a line, shows the score on the bar and plays the closing celebration.
 * Spawn points are remembered from wave to wave, so that new balloons can keep their distance from
 * earlier ones. StartGame has to set up the bar before any progress is shown on it.
 */
#include "minigames/balloon_shoot/BalloonShootView.h"

#include "WickFramework/characters/InGameCharacter.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/balloon_shoot/BalloonControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonShootView);

namespace {

constexpr float kMinDistance = 4;
constexpr int kMaxAttempts = 10;

}  // namespace

void BalloonShootView::Describe(Schema<BalloonShootView>& schema) {
    schema.Extends<GameView>()
        .Required("balloonPrefab", &BalloonShootView::_balloonPrefab)
        .Required("progressBar", &BalloonShootView::_progressBar)
        .Required("spawnStart", &BalloonShootView::_spawnStart)
        .Required("spawnEnd", &BalloonShootView::_spawnEnd)
        .Required("vexieRectTransform", &BalloonShootView::_vexieRectTransform)
        .Required("vexieSkeleton", &BalloonShootView::_vexieSkeleton)
        .Field("vexieTimeToGoIn", &BalloonShootView::_vexieTimeToGoIn)
        .Field("vexieDistanceToMove", &BalloonShootView::_vexieDistanceToMove)
        .Field("EndTime", &BalloonShootView::_endTime);
}

void BalloonShootView::StartGame() { _bar = StepBar::Emptied(_progressBar); }

void BalloonShootView::ChangeGameProgress(int score, int goal) { _bar.Show(score, goal); }

void BalloonShootView::SpawnBaloon(const std::vector<SharedBalloon>& balloonData,
                                   const BalloonCallback& onBalloonPopped,
                                   const BalloonCallback& onBalloonEndMovement) {
    for (const SharedBalloon& balloon : balloonData) {
        // Each balloon is initialised as soon as it is made, since it has neither model nor
        // callbacks until then.
        Instantiate(_balloonPrefab, {.parent = &GetObject(), .position = Vec3(CalculateSpawnPosition(), 0)})
            ->Initialize(balloon, onBalloonPopped, onBalloonEndMovement);
    }
}

Vec2 BalloonShootView::CalculateSpawnPosition() {
    const auto anyPoint = [this] {
        // One random fraction serves for both coordinates, which keeps the point on the line
        // between the two ends.
        return Vec2(Lerp(_spawnStart->Position(), _spawnEnd->Position(), Random::Value()));
    };
    Vec2 point = anyPoint();
    // Tries up to 10 more points after the first. If all of them are too near, the last one is
    // used anyway, so a crowded line delays nothing and a balloon always gets a place.
    for (int attempt = 0; attempt < kMaxAttempts && IsNearEarlierSpawn(point); ++attempt) point = anyPoint();
    // Remembered even when it is too near another, and kept after its balloon has gone.
    _previousPositions.push_back(point);
    return point;
}

bool BalloonShootView::IsNearEarlierSpawn(Vec2 point) const {
    // A point exactly 4 away is far enough. With nothing remembered yet the answer is false, so
    // the first point is taken as drawn.
    return std::ranges::any_of(_previousPositions, [point](Vec2 used) { return Distance(used, point) < kMinDistance; });
}

Routine BalloonShootView::OnEndAnimation() {
    using Voices = VoiceExpressionManager;
    // Asks for the narration and the character's sound, which the effect for a single pop leaves
    // out.
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(), /*particlesScale=*/0, /*playNarration=*/true,
                                             /*playCharacterSFX=*/true, /*force=*/true);
    // Relative, so the distance is added to wherever content has placed her.
    tween::MoveX(*this, *_vexieRectTransform, _vexieDistanceToMove, _vexieTimeToGoIn).Relative().Ease(Ease::InQuad);
    // The tween runs on its own; waiting for the same length of time makes the jump begin as she
    // arrives.
    co_await Seconds(_vexieTimeToGoIn);

    _vexieSkeleton->PlayAnimation("Common/jump");
    Voices::Say(Voices::ExpressionType::WIN, Voices::CharacterID::VEXIE);
    // Holds the routine open so that the jump and the voice have time to play.
    co_await Seconds(_endTime);
}

}  // namespace mimsy
