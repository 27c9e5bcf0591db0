/*
 * Answers which pair to hint at next and whether the game is won, by reading the found flags of
 * the puzzle's pairs. It keeps no count of its own, so its answers follow the pairs at once.
 */
#include "minigames/spot_differences/DifferencesModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "minigames/spot_differences/DifferencesPair.h"
#include "minigames/spot_differences/DifferencesPuzzle.h"

namespace mimsy {

using namespace engine;

void DifferencesModel::Describe(Schema<DifferencesModel>& schema) { schema.Extends<GameModel>(); }

Ref<DifferencesPair> DifferencesModel::GetNotFoundDifferencePair() const {
    if (!CurrentPuzzle) return {};
    for (const Ref<DifferencesPair>& pair : CurrentPuzzle->Differences()) {
        if (!pair->Found()) return pair;
    }
    return {};
}

bool DifferencesModel::CheckWinCondition() const {
    if (!CurrentPuzzle) {
        Log::Warning("No puzzle Loaded");
        return false;
    }
    // A puzzle with no pairs would count as won, as all_of is true for an empty range.
    return std::ranges::all_of(CurrentPuzzle->Differences(),
                               [](const Ref<DifferencesPair>& pair) { return pair->Found(); });
}

}  // namespace mimsy
