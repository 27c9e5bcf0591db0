#include "minigames/count_sheep/CountSheepsControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Random.h"
#include "minigames/framework/BigPlayOverlay.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CountSheepsControl);

namespace {

/// The crash that loses the game.
constexpr int kMostCrashes = 3;
/// The sleeper is awake this long after a crash, and the sheep run over the fence this long after the song.
constexpr float kCrashSeconds = 2;
constexpr float kEndSeconds = 2;
constexpr float kLeastSpawnSeconds = 3;
constexpr float kMostSpawnSeconds = 5;
/// The hand waits out of sight until the first sheep is near enough to the fence for a jump to carry it over.
constexpr Vec2 kHandAway{-30, -30};
constexpr float kHandFromX = -1.9f;

}  // namespace

void CountSheepsControl::Describe(Schema<CountSheepsControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_bigPlayOverlay", &CountSheepsControl::_bigPlayOverlay)
        .Required("_progressBar", &CountSheepsControl::_progressBar)
        .Shown("_gameFinished", &CountSheepsControl::_gameFinished)
        .Shown("_numCrashes", &CountSheepsControl::_numCrashes);
    schema.Operation("StartGame", +[](CountSheepsControl& control) { control.StartGame(); });
}

void CountSheepsControl::OnGameInitialized() {
    _view->Init(this);
    _bar = StepBar::Emptied(_progressBar);
    _bigPlayOverlay->Show();
}

void CountSheepsControl::StartGame() {
    _bigPlayOverlay->Hide();
    _numCrashes = 0;
    _gameFinished = false;
    Hand().PointAt(kHandAway);
    _view->PlaySong();
    _spawner.Restart(*this, SpawnSheeps());
}

Routine CountSheepsControl::SpawnSheeps() {
    while (!_gameFinished) {
        _view->CreateSheep();
        co_await Seconds(Random::Range(kLeastSpawnSeconds, kMostSpawnSeconds));
    }
}

void CountSheepsControl::OnGameUpdate() {
    if (Hand().IsShown() && _view->GetFirstSheepPosition().x > kHandFromX) {
        Hand().MoveTo(_view->GetFirstSheepPosition());
    }
    if (!_gameFinished && _view->SongDuration() > 0) {
        // Full a second before the song ends, so that the full bar is seen.
        const float duration = _view->SongDuration();
        _bar.Show(std::min(_view->SongTime(), duration), duration - 1);
    }
}

void CountSheepsControl::SheepJump() { Hand().Dismiss(); }

void CountSheepsControl::SheepCrash() {
    if (_gameFinished || _view->IsPaused()) return;
    Hand().Dismiss();
    _crash.Restart(*this, CrashRoutine());
}

Routine CountSheepsControl::CrashRoutine() {
    _view->Crash();
    co_await Seconds(kCrashSeconds);
    if (++_numCrashes >= kMostCrashes) {
        _gameFinished = true;
        _model.SheepCrash();
        EndMinigame();
        co_return;
    }
    _view->DestroySheeps();
    _view->ResumeGame();
}

void CountSheepsControl::EndSong() {
    if (_gameFinished) return;
    _gameFinished = true;
    _view->ActiveSheepsAutopilot();
    _end.Restart(*this, EndRoutine());
}

Routine CountSheepsControl::EndRoutine() {
    co_await Seconds(kEndSeconds);
    EndMinigame();
}

}  // namespace mimsy
