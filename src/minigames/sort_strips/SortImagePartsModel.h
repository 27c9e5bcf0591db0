#pragma once

#include <optional>
#include <vector>

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A picture cut into strips, each with its number, put back in order by the child. It cannot be lost.
class SortImagePartsModel : public GameModel {
public:
    /// The fewest and most strips a picture is cut into: one strip could not be out of place, and more than ten would
    /// be too narrow for a small finger.
    static constexpr int kFewestStrips = 2;
    static constexpr int kMostStrips = 10;

    /// One round.
    struct SortImagePartsLevelData {
        static void Describe(engine::Schema<SortImagePartsLevelData>& schema);
        /// The number on each strip, in the right order; as many as there are strips.
        std::vector<int> Numbers;
    };

    /// One strip. Its id is its place in the puzzle, which is also its right slot.
    struct SortImagePuzzlePieceModel {
        int Number = 0;
        int RealPosition = 0;
        int CurrentPosition = 0;
        bool operator==(const SortImagePuzzlePieceModel&) const = default;
    };
    using Puzzle = std::vector<SortImagePuzzlePieceModel>;

    static void Describe(engine::Schema<SortImagePartsModel>& schema);

    /// Throws a content error unless every round has from kFewestStrips to kMostStrips strips, and there is one.
    void Validate() const;

    /// Deals the strips of a round, shuffled so that at least one stands out of its slot.
    void CreatePuzzle(int iteration);
    /// The numbers of that round, or of the last one past the end.
    std::vector<int> GetLevelNumbers(int iteration) const;
    /// Takes the strip out of its slot and puts it in the new one; those between close up. A slot off either end
    /// changes nothing.
    void ChangePiecePosition(int pieceId, int newPosition);
    /// The strip that stands in the slot, if any.
    std::optional<SortImagePuzzlePieceModel> GetPieceModelByPosition(int position) const;
    /// Every strip is in its own slot.
    bool CheckWinCondition() const override;

    /// The slots of `count` strips in an order that is never the right one, when there are two or more.
    static std::vector<int> ShuffledSlots(int count);

    const Puzzle& CurrentPuzzle() const { return _currentPuzzle; }
    /// Content sets them; this is for a game made up in code.
    void SetLevelData(std::vector<SortImagePartsLevelData> levelData) { _levelData = std::move(levelData); }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    std::vector<SortImagePartsLevelData> _levelData;
    Puzzle _currentPuzzle;
};

}  // namespace mimsy
