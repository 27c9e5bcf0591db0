#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class SortingGroup;
}  // namespace engine

namespace mimsy {

class BlockPuzzleShape;

/// A piece that a finger carries from the tray to the board. Its origin is the top-left corner of its shape's grid, and
/// its cells are squares one unit wide beneath it, so its scale is the size of a cell.
class BlockPuzzlePiece : public engine::Component {
public:
    /// The least width and height of a piece's touch area, in the world, whatever its shape.
    static constexpr float kTouchSide = 1.2f;

    static void Describe(engine::Schema<BlockPuzzlePiece>& schema);

    /// Sits the piece in the middle of its tray slot at the tray's scale.
    void Init(const BlockPuzzleShape& shape, engine::Vec2 initialPosition, float initialScale, float finalScale,
              int pieceType);

    /// Its cells' box, in the world.
    engine::Rect Box() const;
    /// Whether one of its cells is under the point.
    bool Covers(engine::Vec2 point) const;
    /// Where a press lifts it: its cells' box, grown to a size for a small finger.
    engine::Rect TouchArea() const;
    /// Comes up over every other piece at the board's scale; `pointer` is where the finger is.
    void Lift(engine::Vec2 pointer, int order);
    void Follow(engine::Vec2 pointer);
    /// Plays the drop.
    void Drop();
    void MoveBack();
    /// At the board's scale at once, so that a quick drop leaves no piece smaller than its gap.
    void Place(engine::Vec2 localPosition, int row, int column);

    int PieceType() const { return _pieceType; }
    int Row() const { return _row; }
    int Column() const { return _column; }
    bool IsDragging() const { return _isDragging; }
    float InitialScale() const { return _initialScale; }
    float FinalScale() const { return _finalScale; }
    int Order() const;
    /// The middle of its shape's box, in the world.
    engine::Vec2 Center() const;

private:
    void StopTweens();

    engine::Ref<engine::AudioClip> _pickPieceSFX;
    engine::Ref<engine::AudioClip> _dropPieceSFX;

    engine::Vec2 _initialPosition{};
    float _finalScale = 1;
    float _initialScale = 1;
    /// The shape's grid, in cells, and which of them it fills, row by row.
    engine::Vec2 _size{1, 1};
    std::vector<bool> _cells;
    bool _isDragging = false;
    engine::Vec2 _offset{};
    int _pieceType = 0;
    int _row = -1;
    int _column = -1;
    engine::Tween _move;
    engine::Tween _scale;
};

}  // namespace mimsy
