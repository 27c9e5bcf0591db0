/*
 * Takes the child through the pictures: NextRound() draws a puzzle and opens touches, a drag
 * closes them, and OnEndDragRoutine() either opens them again or moves on to the next picture. The
 * model changes first and the view then animates to match it.
 */
#include "minigames/sort_strips/SortImagePartsControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SortImagePartsControl);

namespace {
constexpr float kHandSeconds = 2;
/// How far right of the picture's left edge the hand drags.
constexpr float kHandReach = 1.5f;
constexpr float kSecondsAfterPicture = 1;
constexpr float kSecondsBetweenPictures = 0.5f;
}  // namespace

void SortImagePartsControl::Describe(Schema<SortImagePartsControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numIterations", &SortImagePartsControl::_numIterations)
        .Required("_progressBar", &SortImagePartsControl::_progressBar)
        .Shown("_iteration", &SortImagePartsControl::_iteration)
        .Shown("_touchesEnabled", &SortImagePartsControl::_touchesEnabled);
}

void SortImagePartsControl::OnValidate() {
    GameControlBase::OnValidate();
    _model.Validate();
}

void SortImagePartsControl::OnGameStart() {
    _bar = StepBar::Emptied(_progressBar);
    StartRoutine(NextRound());
}

// The stored frame starts at -1, so a press in frame 0 still sounds.
bool SortImagePartsControl::TakePressSound() {
    const std::int64_t frame = Time::Frame();
    if (frame == _lastPressSoundFrame) return false;
    _lastPressSoundFrame = frame;
    return true;
}

void SortImagePartsControl::StartDrag(SortImagePartsPiece& /*pieceView*/) {
    Hand().Dismiss();
    // Stays off until the strips have settled, so no second strip can be taken up meanwhile.
    _touchesEnabled = false;
}

void SortImagePartsControl::EndDrag(int pieceId, int position) {
    _model.ChangePiecePosition(pieceId, position);
    StartRoutine(OnEndDragRoutine());
}

Routine SortImagePartsControl::NextRound() {
    _model.CreatePuzzle(_iteration);
    co_await _view->DrawPuzzle(_model.CurrentPuzzle());
    _touchesEnabled = true;
    // The hand shows only on the first picture, once its strips are drawn and can be dragged.
    if (_iteration != 0) co_return;
    const Vec2 from = _view->GetPuzzlePosition();
    Hand().Drag(from, from + Vec2(kHandReach, 0), kHandSeconds);
}

Routine SortImagePartsControl::OnEndDragRoutine() {
    co_await _view->MovePieces(_model.CurrentPuzzle());
    if (!_model.CheckWinCondition()) {
        _touchesEnabled = true;
        co_return;
    }
    // Raised before the bar and the test for the last picture: after the third of three, 3 >= 3
    // ends the game and the bar shows 3 of 3.
    ++_iteration;
    const bool last = _iteration >= _numIterations;
    co_await _view->EndGameEffect(last);
    _bar.Show(_iteration, _numIterations);
    co_await Seconds(kSecondsAfterPicture);
    if (last) {
        EndMinigame();
        co_return;
    }
    co_await _view->AnimationOut();
    co_await Seconds(kSecondsBetweenPictures);
    StartRoutine(NextRound());
}

}  // namespace mimsy
