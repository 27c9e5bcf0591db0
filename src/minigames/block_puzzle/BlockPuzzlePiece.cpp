/*
 * Moves and scales one puzzle piece as it travels between its tray slot and the board. Init must
 * come first, since it records the grid, the two scales and the resting position that the other
 * methods use. A drag goes through Lift, Follow and Drop; Drop only ends the drag, and MoveBack or
 * Place then settles the piece.
 */
#include "minigames/block_puzzle/BlockPuzzlePiece.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "minigames/block_puzzle/BlockPuzzleShape.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BlockPuzzlePiece);

namespace {
constexpr float kLiftSeconds = 0.2f;
constexpr float kBackScaleSeconds = 0.2f;
constexpr float kBackMoveSeconds = 0.3f;
constexpr float kPlaceSeconds = 0.1f;

// Read from the object rather than from the stored scales, so Center and Box stay right while a
// scale tween runs. Only x is read, as pieces are scaled evenly.
float Scale(const Object& object) { return object.WorldScale().x; }
}  // namespace

void BlockPuzzlePiece::Describe(Schema<BlockPuzzlePiece>& schema) {
    schema.Extends<Component>()
        .Field("_pickPieceSFX", &BlockPuzzlePiece::_pickPieceSFX)
        .Field("_dropPieceSFX", &BlockPuzzlePiece::_dropPieceSFX);
}

void BlockPuzzlePiece::Init(const BlockPuzzleShape& shape, Vec2 initialPosition, float initialScale, float finalScale,
                            int pieceType) {
    _size = Vec2(static_cast<float>(shape.Cols()), static_cast<float>(shape.Rows()));
    // Packed as wide as the shape's own columns, not kSide, and Covers must index it the same way.
    _cells.clear();
    for (int row = 0; row < shape.Rows(); ++row) {
        for (int column = 0; column < shape.Cols(); ++column) _cells.push_back(shape.GetValue(row, column));
    }
    _initialScale = initialScale;
    _finalScale = finalScale;
    _pieceType = pieceType;
    GetObject().SetLocalScale(initialScale);
    // The origin is the top-left corner, so it goes half the piece's size left of and above the
    // slot's middle: 3 columns by 2 rows at scale 0.5 shift by (-0.75, 0.5).
    _initialPosition = initialPosition + Vec2(-_size.x, _size.y) * (initialScale / 2);
    GetObject().SetPosition(_initialPosition);
}

Vec2 BlockPuzzlePiece::Center() const {
    return Vec2(GetObject().Position()) + Vec2(_size.x, -_size.y) * (Scale(GetObject()) / 2);
}

Rect BlockPuzzlePiece::Box() const { return Rect::FromCenter(Center(), _size * Scale(GetObject())); }

bool BlockPuzzlePiece::Covers(Vec2 point) const {
    const Vec2 local = GetObject().PointToLocal(point);
    // Floor, not a plain cast: -0.3 would be cut to 0 and count as the first column. Rows run
    // downwards, so y is negated, and a local point (1.4, -0.3) is column 1, row 0.
    const int column = static_cast<int>(std::floor(local.x));
    const int row = static_cast<int>(std::floor(-local.y));
    const int columns = static_cast<int>(_size.x);
    if (column < 0 || row < 0 || column >= columns || row >= static_cast<int>(_size.y)) return false;
    return _cells.at(static_cast<std::size_t>(column + row * columns));
}

Rect BlockPuzzlePiece::TouchArea() const {
    // Each side grows on its own: a box of 0.5 by 1.5 becomes 1.2 by 1.5.
    return Rect::FromCenter(Center(), glm::max(Box().Size(), Vec2(kTouchSide)));
}

int BlockPuzzlePiece::Order() const { return GetComponent<SortingGroup>()->Order(); }

void BlockPuzzlePiece::StopTweens() {
    _move.Kill();
    _scale.Kill();
}

void BlockPuzzlePiece::Lift(Vec2 pointer, int order) {
    _offset = Vec2(GetObject().Position()) - pointer;
    _isDragging = true;
    // The piece no longer counts as lying on the board. A caller that has to empty its old cells
    // must read Row and Column before this.
    _row = _column = -1;
    GetComponent<SortingGroup>()->SetOrder(order);
    // A move still running from MoveBack or Place would pull the piece away from the finger.
    StopTweens();
    _scale = tween::Scale(*this, GetObject(), _finalScale, kLiftSeconds);
    AudioManager::Get()->PlaySound(_pickPieceSFX);
}

void BlockPuzzlePiece::Follow(Vec2 pointer) { GetObject().SetPosition(pointer + _offset); }

void BlockPuzzlePiece::Drop() {
    _isDragging = false;
    AudioManager::Get()->PlaySound(_dropPieceSFX);
}

void BlockPuzzlePiece::MoveBack() {
    StopTweens();
    _scale = tween::Scale(*this, GetObject(), _initialScale, kBackScaleSeconds);
    _move = tween::Move(*this, GetObject(), _initialPosition, kBackMoveSeconds).Ease(Ease::OutQuad);
}

void BlockPuzzlePiece::Place(Vec2 localPosition, int row, int column) {
    StopTweens();
    GetObject().SetLocalScale(_finalScale);
    _move = tween::MoveLocal(*this, GetObject(), localPosition, kPlaceSeconds).Ease(Ease::OutQuad);
    _row = row;
    _column = column;
}

}  // namespace mimsy
