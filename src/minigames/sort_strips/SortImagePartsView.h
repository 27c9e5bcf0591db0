#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "minigames/framework/GameView.h"
#include "minigames/sort_strips/SortImagePartsModel.h"

namespace engine {
class Puppet;
class Sprite;
}  // namespace engine

namespace mimsy {

class SortImagePartsControl;
class SortImagePartsPiece;

/// The picture of the round, cut into its strips, the friends who cheer each picture put back, and the pictures' turn
/// from round to round and game to game.
class SortImagePartsView : public GameView {
public:
    /// The preference that turns the pictures round.
    static constexpr const char* kPuzzleIndexKey = "sortImagePartsIndex";

    static void Describe(engine::Schema<SortImagePartsView>& schema);

    /// Takes the last strips away and deals the new ones, each in its slot, fading in.
    engine::Routine DrawPuzzle(SortImagePartsModel::Puzzle puzzle);
    /// Glides every strip to its slot.
    engine::Routine MovePieces(SortImagePartsModel::Puzzle puzzle);
    /// The friends cheer and stars burst over the picture; the narrator speaks only after the last one.
    engine::Routine EndGameEffect(bool lastIteration);
    engine::Routine AnimationOut();
    void DestroyCurrentPuzzle();
    /// The picture's left edge, halfway up.
    engine::Vec2 GetPuzzlePosition() const;
    /// Moves the turn on. Throws when there is no picture.
    int GetNextPuzzleIndex();

    const std::vector<engine::Ref<SortImagePartsPiece>>& PuzzlePieces() const { return _puzzlePieces; }
    /// The strip of that id, or empty.
    engine::Ref<SortImagePartsPiece> Piece(int id) const;
    const std::vector<engine::Ref<engine::Puppet>>& SideCharacters() const { return _sideCharacters; }
    /// The picture now shown.
    engine::Ref<engine::Sprite> CurrentImage() const { return _currentImage; }

protected:
    void OnValidate() override;

private:
    engine::Ref<SortImagePartsControl> _control;
    std::vector<engine::Ref<engine::Sprite>> _puzzleImages;
    engine::Ref<SortImagePartsPiece> _puzzlePiecePrefab;
    engine::Ref<engine::Object> _puzzleParent;
    engine::Ref<engine::Object> _piecesParent;
    std::vector<engine::Ref<engine::Sprite>> _cubeImages;
    std::vector<engine::Ref<engine::Puppet>> _sideCharacters;

    std::vector<engine::Ref<SortImagePartsPiece>> _puzzlePieces;
    engine::Ref<engine::Sprite> _currentImage;
};

}  // namespace mimsy
