/*
 * Makes up a puzzle from two different collections: one fills the grid, the other lends the
 * intruder. GeneratePuzzle checks the content first, since the draws after it rely on there being
 * enough to draw from. The grid's collection goes by turns, while the intruder's collection and
 * picture are random.
 */
#include "minigames/intruder/IntruderModel.h"

#include <algorithm>
#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/core/Random.h"
#include "minigames/kit/TakeTurn.h"

namespace mimsy {

using namespace engine;

void IntruderModel::Describe(Schema<IntruderModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_intruderCollections", &IntruderModel::_intruderCollections)
        .Field("_numItemsPerGame", &IntruderModel::_numItemsPerGame)
        .Shown("_collectionIndex", &IntruderModel::_collectionIndex);
}

int IntruderModel::GetNextCollectionIndex() {
    return _collectionIndex = TakeTurn(kCollectionIndexKey, static_cast<int>(_intruderCollections.size()));
}

void IntruderModel::RequireCollections() const {
    // The intruder must come from another collection than the grid, so a single one leaves nothing
    // to draw.
    if (_intruderCollections.size() < 2) throw std::logic_error("The intruder game needs two collections at least");
    if (_numItemsPerGame < 2) throw std::logic_error("An intruder grid needs a picture beside the intruder");
    for (const Ref<IntruderCollection>& collection : _intruderCollections) {
        // The null test comes first, so Sprites() is not called on an empty reference. Every
        // collection is checked because each can serve as the grid or as the source of the
        // intruder.
        if (!collection || collection->Sprites().empty()) {
            throw std::logic_error("An intruder collection has no pictures");
        }
    }
}

IntruderModel::IntruderPuzzle IntruderModel::GeneratePuzzle() {
    RequireCollections();
    const int index = GetNextCollectionIndex();
    // The grid's own index is left out of the draw. With two collections and index 0, the other
    // can only be 1.
    const int other = wick::GetRandomExcluding(index, 0, static_cast<int>(_intruderCollections.size()) - 1);
    const Ref<IntruderCollection> collection = _intruderCollections[index];
    const Ref<IntruderCollection> intruders = _intruderCollections[other];
    // One button more than the collection has pictures is possible, as the intruder takes one.
    // With 5 pictures and 9 items wanted, min(9, 6) gives 6 buttons; with 12 pictures it stays at
    // 9.
    const int buttons = std::min(_numItemsPerGame, static_cast<int>(collection->Sprites().size()) + 1);
    return {.Collection = collection,
            .IntruderCollection = intruders,
            .CollectionItems = wick::GetShuffledList(buttons),
            .IntruderIndex = static_cast<int>(Random::Index(intruders->Sprites().size()))};
}

}  // namespace mimsy
