/*
 * Runs the rounds as a chain of routines: NextRound sets up the puzzle and opens the gate for
 * picks, a click shuts it and starts the reveal, and the reveal either ends the game or starts
 * NextRound again. The iteration count ties this together, since it sets the number of places,
 * fills the bar and decides when the game is over.
 */
#include "minigames/hide_and_seek/HideAndSeekControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/hide_and_seek/HideAndSeekCharacter.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HideAndSeekControl);

namespace {
constexpr float kAfterRevealSeconds = 2;
}  // namespace

void HideAndSeekControl::Describe(Schema<HideAndSeekControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numIterations", &HideAndSeekControl::_numIterations)
        .Field("_exposureTime", &HideAndSeekControl::_exposureTime)
        .Field("_peekEvery", &HideAndSeekControl::_peekEvery)
        .Field("_peeksBeforeHand", &HideAndSeekControl::_peeksBeforeHand)
        .Required("_progressBar", &HideAndSeekControl::_progressBar)
        .Required("_bigPlayOverlay", &HideAndSeekControl::_bigPlayOverlay)
        .Shown("_iteration", &HideAndSeekControl::_iteration)
        .Operation("StartGame", static_cast<void (HideAndSeekControl::*)()>(&HideAndSeekControl::StartGame))
        .Operation("ClickHiddenPlace", &HideAndSeekControl::ClickHiddenPlace);
}

void HideAndSeekControl::OnGameInitialized() {
    _view->Init(Ref(this));
    _view->ShowPicture();
    _bar = StepBar::Emptied(_progressBar);
    _bigPlayOverlay->Show();
}

void HideAndSeekControl::StartGame() {
    // The button takes one press, but a game that has begun must not begin again.
    if (std::exchange(_started, true)) return;
    StartRoutine(NextRound());
}

Routine HideAndSeekControl::NextRound() {
    // Picks stay shut until the shuffle is over, so a tap during the set-up cannot count as an
    // answer.
    _picks.Shut();
    co_await _view->DrawPuzzle(_model.GetDifficultyLevel(_iteration));
    co_await _view->MoveCharacterToHiddingPlace();
    co_await Seconds(_exposureTime);
    co_await _view->HideAndShuffle();
    _view->EnableHiddingPlaces(true);
    _picks.Open();
    // A wrong pick leaves the iteration at 0, so the hand also helps when the first round is
    // replayed.
    if (_iteration == 0) Hand().PointAt(_view->GetSolutionPosition());
    _nudge.Restart(*this, Nudge());
}

// Loops until the slot is stopped by a pick. With a peek every 4 seconds, each lasting 1.6, the
// hand comes after about 11 seconds.
Routine HideAndSeekControl::Nudge() {
    for (int peeks = 1;; ++peeks) {
        co_await Seconds(_peekEvery);
        co_await _view->Peek();
        if (peeks == _peeksBeforeHand && !Hand().IsShown()) Hand().PointAt(_view->GetSolutionPosition());
    }
}

void HideAndSeekControl::ClickHiddenPlace(bool isSolution) {
    if (!_picks.Take()) return;
    // Stopped before the reveal, or a peek could go on scaling and hiding the character while he
    // is being shown.
    _nudge.Stop();
    _view->EnableHiddingPlaces(false);
    StartRoutine(OnClickHiddenPlace(isSolution));
}

Routine HideAndSeekControl::OnClickHiddenPlace(bool isSolution) {
    Hand().Dismiss();
    co_await _view->ShowCharacter(isSolution);
    if (isSolution) {
        // Only a right pick counts. With the defaults, iterations 0, 1 and 2 bring 3, 4 and 5
        // places, and the third right pick ends the game.
        ++_iteration;
        _bar.Show(_iteration, _numIterations);
        co_await Seconds(kAfterRevealSeconds);
        if (_iteration == _numIterations) {
            EndMinigame();
            co_return;
        }
    } else {
        co_await Seconds(kAfterRevealSeconds);
    }
    co_await _view->AnimationOut();
    _view->DestroyPuzzle();
    StartRoutine(NextRound());
}

}  // namespace mimsy
