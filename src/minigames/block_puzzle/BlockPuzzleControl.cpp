/*
 * Leads the player through the rounds and carries pieces between the pointer, the model and the
 * view. A round deals a board, draws it and only then allows dragging; each drop is tried against
 * the model, and a full board closes the round. The active flag guards new drags, so none can
 * begin while a board is being drawn, celebrated or cleared away.
 */
#include "minigames/block_puzzle/BlockPuzzleControl.h"

#include "app/widgets/ProgressbarRender.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BlockPuzzleControl);

namespace {
constexpr float kSecondsAfterBoard = 1;
constexpr float kHandSeconds = 2;
}  // namespace

void BlockPuzzleControl::Describe(Schema<BlockPuzzleControl>& schema) {
    schema.Extends<GameControl>()
        .Field("_numRounds", &BlockPuzzleControl::_numRounds)
        .Required("_progressBar", &BlockPuzzleControl::_progressBar)
        .Shown("_iteration", &BlockPuzzleControl::_iteration)
        .Shown("_isGameActive", &BlockPuzzleControl::_isGameActive);
}

void BlockPuzzleControl::OnGameStart() {
    _bar = StepBar::Emptied(_progressBar);
    if (_model.Puzzles().empty()) return;  // Logged when the layout was read.
    StartRoutine(NextRound());
}

void BlockPuzzleControl::OnGameUpdate() {
    const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // Only one piece is carried at a time, and a press on the user interface does not reach the
    // board beneath it.
    if (!_dragged && _isGameActive && Input::PointerPressed() && !Input::IsOverUi()) {
        if (const Ref<BlockPuzzlePiece> piece = _view->TopmostPieceAt(pointer)) StartDrag(*piece, pointer);
    }
    if (!_dragged) return;
    if (_isGameActive && Input::PointerHeld()) _dragged->Follow(pointer);
    // A pointer that is no longer held ends the drag even if its release was not reported, so no
    // piece stays stuck to it. The exchange clears `_dragged` before the drop is handled.
    if (Input::PointerReleased() || !Input::PointerHeld()) EndDrag(*std::exchange(_dragged, {}));
}

void BlockPuzzleControl::StartDrag(BlockPuzzlePiece& piece, Vec2 pointer) {
    Hand().Dismiss();
    // Frees the cells under a piece that already lies on the board, so that it can be dropped back
    // on the same place or overlap its old one.
    if (_isGameActive) _model.MovePiece(piece.PieceType(), {piece.Row(), piece.Column()}, _currentPuzzle);
    _dragged = &piece;
    piece.Lift(pointer, ++_topOrder);
}

void BlockPuzzleControl::EndDrag(BlockPuzzlePiece& piece) {
    piece.Drop();
    const BlockPuzzleModel::BoardPosition position = _view->GetPieceBoardPosition(piece);
    if (_model.TryToPlacePiece(piece.PieceType(), position, _currentPuzzle)) {
        _view->PlacePiece(position, piece);
    } else {
        piece.MoveBack();
    }
    // Checked after every drop, though only a successful one can fill the last empty cell.
    if (BlockPuzzleModel::IsCompleted(_currentPuzzle)) {
        _isGameActive = false;
        StartRoutine(EndRoundCoroutine());
    }
}

Routine BlockPuzzleControl::NextRound() {
    _currentPuzzle = _model.GetNextPuzzle();
    co_await _view->DrawPuzzle(_currentPuzzle, _model.PieceShapes());
    _isGameActive = true;
    // The hand shows the drag on the first board only; the exchange reads the flag and clears it
    // in one step.
    if (!std::exchange(_isFirstBoard, false)) co_return;
    Hand().Drag(_view->GetFirstPiecePosition(), _view->GetBoardCenter(), kHandSeconds);
}

Routine BlockPuzzleControl::EndRoundCoroutine() {
    co_await _view->CompleteCoroutine();
    ++_iteration;
    _bar.Show(_iteration, _numRounds);
    co_await Seconds(kSecondsAfterBoard);
    // The count has already gone up, so with three rounds the game ends when it reaches 3, leaving
    // the last board in view instead of animating it out.
    if (_iteration >= _numRounds) {
        EndMinigame();
        co_return;
    }
    co_await _view->AnimationOut();
    StartRoutine(NextRound());
}

}  // namespace mimsy
