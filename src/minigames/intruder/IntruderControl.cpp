/*
 * Runs the rounds: a grid is drawn, one tap is taken, and its result either reopens the same grid
 * or leads to the next. The answer gate is shut while a grid comes in and while an answer is
 * handled. The game ends when _iteration reaches _numIterations.
 */
#include "minigames/intruder/IntruderControl.h"

#include "app/widgets/ProgressbarRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(IntruderControl);

namespace {
constexpr float kSecondsAfterRightAnswer = 1;
constexpr float kSecondsAfterWrongAnswer = 0.2f;
}  // namespace

void IntruderControl::Describe(Schema<IntruderControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numIterations", &IntruderControl::_numIterations)
        .Required("_progressBar", &IntruderControl::_progressBar);
}

void IntruderControl::OnGameInitialized() {
    _view->Init(Ref(this));
    _bar = StepBar::Emptied(_progressBar);
}

void IntruderControl::OnGameStart() { StartRoutine(NextRound()); }

// The order matters: while updates are inactive the gate is not touched, so a refused tap does not
// use it up.
bool IntruderControl::TakeAnswer() { return IsUpdateActive() && _answers.Take(); }

void IntruderControl::OnItemClick(bool isCorrect) { StartRoutine(OnClickRoutine(isCorrect)); }

Routine IntruderControl::NextRound() {
    _answers.Shut();
    co_await _view->DrawPuzzle(_model.GeneratePuzzle());
    _answers.Open();
    // A wrong answer does not draw a new grid, so the hand points once, at the first grid.
    if (_iteration == 0) Hand().PointAt(_view->GetSolutionPosition());
}

Routine IntruderControl::OnClickRoutine(bool isCorrect) {
    _view->SetButtonsEnabled(false);
    if (!isCorrect) {
        co_await Seconds(kSecondsAfterWrongAnswer);
        _view->SetButtonsEnabled(true);
        // After a wrong answer the gate is reopened here; after a right one NextRound does it,
        // once the new grid is in.
        _answers.Open();
        co_return;
    }
    Hand().Dismiss();
    ++_iteration;
    _bar.Show(_iteration, _numIterations);
    co_await Seconds(kSecondsAfterRightAnswer);
    // The count has already gone up, so with three rounds the third right answer makes it 3 and
    // ends the game.
    if (_iteration >= _numIterations) {
        EndMinigame();
    } else {
        StartRoutine(PrepareNewRound());
    }
}

Routine IntruderControl::PrepareNewRound() {
    co_await _view->HideAndDestroyButtons();
    co_await NextRound();
}

}  // namespace mimsy
