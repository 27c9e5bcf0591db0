#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "minigames/framework/GameModel.h"
#include "minigames/intruder/IntruderCollection.h"

namespace mimsy {

/// Rounds of a grid of pictures from one collection with one picture of another among them. The game cannot be lost:
/// it ends after its right answers, always PERFECT.
class IntruderModel : public GameModel {
public:
    /// One round.
    struct IntruderPuzzle {
        engine::Ref<IntruderCollection> Collection;
        engine::Ref<IntruderCollection> IntruderCollection;
        /// Only its length counts: the number of buttons, the intruder's among them.
        std::vector<int> CollectionItems;
        /// Of its picture in the intruder's collection.
        int IntruderIndex = 0;
    };

    static constexpr std::string_view kCollectionIndexKey = "IntruderGameCollectionIndex";

    static void Describe(engine::Schema<IntruderModel>& schema);

    /// Takes the collection's turn from the preferences and stores the next one. Throws for fewer than two collections
    /// or one without pictures.
    IntruderPuzzle GeneratePuzzle();
    int GetNextCollectionIndex();

    bool CheckWinCondition() const override { return true; }
    int CollectionIndex() const { return _collectionIndex; }
    const std::vector<engine::Ref<IntruderCollection>>& Collections() const { return _intruderCollections; }
    int NumItemsPerGame() const { return _numItemsPerGame; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    void RequireCollections() const;

    std::vector<engine::Ref<IntruderCollection>> _intruderCollections;
    int _numItemsPerGame = 9;
    int _collectionIndex = 0;
};

}  // namespace mimsy
