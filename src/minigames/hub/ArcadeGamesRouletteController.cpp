/*
 * Grows the wheel, flips through shuffled games on a timed curve, celebrates the last one and
 * hands it to the callback. Show prepares the state and starts ShowAndPlay, which runs the phases
 * one after another. The result is settled by the shuffle and the number of ticks, not by a
 * separate draw at the end.
 */
#include "minigames/hub/ArcadeGamesRouletteController.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "app/effects/FXManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/GameCatalogue.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesRouletteController);

namespace {
constexpr float kGrowSeconds = 1;
constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kCelebrationSeconds = 1;
}  // namespace

void ArcadeGamesRouletteController::Describe(Schema<ArcadeGamesRouletteController>& schema) {
    using Self = ArcadeGamesRouletteController;
    schema.Extends<Component>()
        .Field("_gameSOs", &Self::_gameSOs)
        .Required("_rouletteTransform", &Self::_rouletteTransform)
        .Required("_gameImage", &Self::_gameImage)
        .Field("_numIterations", &Self::_numIterations)
        .Field("_totalRouletteTime", &Self::_totalRouletteTime)
        .Required("_curve", &Self::_curve)
        .Field("_ticSFX", &Self::_ticSFX)
        .Field("_completeSFX", &Self::_completeSFX);
}

void ArcadeGamesRouletteController::Show(const Entity& owner, std::function<void(Ref<GameSO>)> callback) {
    // Earlier subscribers are dropped, so one result reaches only the callback of the latest Show.
    _onFinishRoulete.Clear();
    _onFinishRoulete.Subscribe(owner, std::move(callback));
    // The full catalogue is fetched only while the list is empty, and is kept for later calls.
    if (_gameSOs.empty()) _gameSOs = games::All();
    _rouletteTransform->SetLocalScale(0);
    StartRoutine(ShowAndPlay());
}

Routine ArcadeGamesRouletteController::ShowAndPlay() {
    co_await tween::Scale(*this, *_rouletteTransform, 1, kGrowSeconds).Ease(Ease::OutBack);
    AudioManager::Get()->StopMusic(true);
    wick::Shuffle(_gameSOs);

    // at() throws when there are no games at all, before the remainder below could divide by zero.
    Ref<GameSO> shown = _gameSOs.at(0);
    for (int tick = 0; tick < _numIterations; ++tick) {
        // The order repeats when there are more ticks than games. With 20 ticks and 8 games the
        // last tick is 19, and 19 % 8 = 3, so the fourth shuffled game wins.
        shown = _gameSOs[static_cast<std::size_t>(tick) % _gameSOs.size()];
        AudioManager::Get()->PlaySound(_ticSFX);
        _gameImage->SetSprite(shown->RouletteArtwork());
        // Each wait is the difference between two points on the curve, so the waits add up to
        // EndOfTick of the last tick. A curve that ends at 1 gives the whole _totalRouletteTime, 5
        // seconds by default.
        co_await Seconds(EndOfTick(tick) - (tick > 0 ? EndOfTick(tick - 1) : 0));
    }

    Celebrate();
    co_await Seconds(kCelebrationSeconds);
    _onFinishRoulete.Raise(shown);
}

float ArcadeGamesRouletteController::EndOfTick(int tick) const {
    // With 20 ticks the divisor is 19, so the last tick reads the curve at exactly 1. The lower
    // limit of 1 keeps a single tick from dividing by zero.
    const int lastTick = std::max(_numIterations - 1, 1);
    return _curve.Evaluate(static_cast<float>(tick) / static_cast<float>(lastTick)) * _totalRouletteTime;
}

void ArcadeGamesRouletteController::Celebrate() {
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(0));
    AudioManager::Get()->PlaySound(_completeSFX);
    Object& picture = _gameImage->GetObject();
    // The pulse is relative to the picture's own scale, and it has no end of its own.
    tween::Scale(*this, picture, picture.LocalScale() * kPulse, kPulseSeconds).Forever(LoopMode::Yoyo);
}

}  // namespace mimsy
