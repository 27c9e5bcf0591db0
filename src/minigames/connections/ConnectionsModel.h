#pragma once

#include <string_view>
#include <vector>

#include "minigames/connections/ConnectionsGameData.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Rounds of friends to be matched with their things. Each round takes the next pairs of a list that is shuffled for
/// every game, and the place in it carries over from game to game. The game cannot be lost: it always ends PERFECT.
class ConnectionsModel : public GameModel {
public:
    using ConnectionsPair = ConnectionsGameData::ConnectionsPair;

    static constexpr std::string_view kPairIndexKey = "ConnectionsGamePairIndex";

    static void Describe(engine::Schema<ConnectionsModel>& schema);

    ConnectionsModel() = default;
    ConnectionsModel(engine::Ref<ConnectionsGameData> pairsCollection, int numPairs)
        : _pairsCollection(pairsCollection), _numPairs(numPairs) {}

    /// The next `NumPairs` pairs of this game's order, wrapping round at its end, from the place stored in the
    /// preferences, where it stores the place after them. A stored place out of range is the first.
    std::vector<ConnectionsPair> GeneratePuzzle();

    bool CheckWinCondition() const override { return true; }
    int NumPairs() const { return _numPairs; }
    /// In this game's order.
    const std::vector<ConnectionsPair>& Pairs() const { return _pairs; }
    /// Throws ContentError for a collection too short for a round.
    void Validate() const;
    /// As the content wrote them.
    const std::vector<ConnectionsPair>& CollectionPairs() const { return _pairsCollection->Pairs; }

protected:
    void OnGameInitialize() override;
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    engine::Ref<ConnectionsGameData> _pairsCollection;
    int _numPairs = 4;
    /// The collection's pairs, shuffled for this game: the asset itself stays as it was written.
    std::vector<ConnectionsPair> _pairs;
};

}  // namespace mimsy
