#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

class DifferencesPair;
class DifferencesPuzzle;

/// The puzzle of this game and whether all its differences are found. It cannot be lost.
class DifferencesModel : public GameModel {
public:
    static void Describe(engine::Schema<DifferencesModel>& schema);

    /// The first pair, in the puzzle's order, that is still to find; empty when none is.
    engine::Ref<DifferencesPair> GetNotFoundDifferencePair() const;
    /// True when every pair is found; false, with a warning, before there is a puzzle.
    bool CheckWinCondition() const override;

    engine::Ref<DifferencesPuzzle> CurrentPuzzle;

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
