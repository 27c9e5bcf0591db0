/*
 * Chooses the pairs of each round. OnGameInitialize shuffles a copy of the collection, and
 * GeneratePuzzle deals _numPairs from it in turn, starting from a place kept in Preferences, so
 * each round carries on where the one before stopped.
 */
#include "minigames/connections/ConnectionsModel.h"

#include <string>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/storage/Preferences.h"
#include "minigames/kit/TakeTurn.h"

namespace mimsy {

using namespace engine;

void ConnectionsModel::Describe(Schema<ConnectionsModel>& schema) {
    schema.Extends<GameModel>()
        .Required("_pairsCollection", &ConnectionsModel::_pairsCollection)
        .Field("_numPairs", &ConnectionsModel::_numPairs);
}

void ConnectionsModel::Validate() const {
    if (_numPairs < 1) throw ContentError("A round of the matching game needs a pair.");
    // With fewer, a round would show one friend twice.
    if (!_pairsCollection || static_cast<int>(_pairsCollection->Pairs.size()) < _numPairs)
        throw ContentError("The matching game needs as many pairs as a round shows.");
}

void ConnectionsModel::OnGameInitialize() {
    _pairs = _pairsCollection->Pairs;
    wick::Shuffle(_pairs);
}

std::vector<ConnectionsModel::ConnectionsPair> ConnectionsModel::GeneratePuzzle() {
    // Checks the collection, not _pairs, which is filled in OnGameInitialize and so must be ready
    // before the first round.
    Validate();
    Preferences& preferences = Use<Preferences>();
    const std::string key(kPairIndexKey);
    const int count = static_cast<int>(_pairs.size());
    // The collection may have grown shorter since the place was stored: TurnAfter starts it again at the first.
    int place = preferences.GetInt(key);
    std::vector<ConnectionsPair> round;
    // With 5 pairs and 3 a round, a start at 3 takes 3, 4 and then 0; no pair repeats while count
    // is at least _numPairs.
    for (int k = 0; k < _numPairs; ++k) {
        const Turn turn = TurnAfter(place, count);
        round.push_back(_pairs[static_cast<std::size_t>(turn.used)]);
        place = turn.next;
    }
    preferences.SetInt(key, place);
    return round;
}

}  // namespace mimsy
