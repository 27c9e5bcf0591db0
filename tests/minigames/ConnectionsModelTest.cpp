/*
 * Checks how rounds of picture pairs are dealt from a shared collection, and which collections are
 * refused. TenPairs builds the collection from text, and PlacesOf turns a dealt round into
 * positions in the game's own shuffled order, so the tests can expect plain numbers whatever the
 * shuffle gave. The place where the next round starts outlives a model through a stored
 * preference, which is why a second model goes on where the first one stopped. The last test
 * spawns the real game with a collection of its own.
 */
#include "minigames/connections/ConnectionsModel.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using Pair = ConnectionsModel::ConnectionsPair;

constexpr auto kPictures = "minigames/connections/pictures/";

class ConnectionsModelTest : public GameTest {
protected:
    /// Ten pairs, told apart by their pictures.
    engine::Ref<ConnectionsGameData> TenPairs() {
        std::string pairs;
        for (const char* picture :
             {"palette", "wand", "trophy", "crown", "cupcake", "duck", "teddy", "note", "kite", "cloud"}) {
            pairs += std::string("  - {CharacterId: MIMSY, RightItem: cast/mimsy/rig, LeftItemsList: [") + kPictures +
                     picture + "]}\n";
        }
        AddContent("test/ten_pairs", "class: ConnectionsGameData\nPairs:\n" + pairs);
        return engine::Assets::Load<ConnectionsGameData>("test/ten_pairs");
    }

    /// Where each pair of the round stands in the game's order.
    static std::vector<int> PlacesOf(const std::vector<Pair>& round, const ConnectionsModel& model) {
        // A pair missing from the game's order would give the size of that order, 10 here, which
        // none of the expected lists holds.
        std::vector<int> places;
        for (const Pair& pair : round)
            places.push_back(static_cast<int>(std::ranges::find(model.Pairs(), pair) - model.Pairs().begin()));
        return places;
    }
};

TEST_F(ConnectionsModelTest, RoundsTakeConsecutivePairsAndTheNextGameGoesOnAfterThem) {
    const engine::Ref<ConnectionsGameData> data = TenPairs();
    ConnectionsModel game(data, 4);
    game.InitializeGame();
    EXPECT_NE(game.Pairs(), data->Pairs) << "each game shuffles its own order";
    // TenPairs wrote the palette first, so finding it still in front shows that the game shuffled
    // a copy and left the loaded asset alone.
    EXPECT_EQ(data->Pairs.front().LeftItemsList.front()->Path(), std::string(kPictures) + "palette")
        << "the asset keeps its order";

    EXPECT_EQ(PlacesOf(game.GeneratePuzzle(), game), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(PlacesOf(game.GeneratePuzzle(), game), (std::vector<int>{4, 5, 6, 7}));
    // Eight pairs are used up, so the third round takes places 8 and 9 and wraps to 0 and 1. The
    // next start is (8 + 4) % 10 = 2.
    EXPECT_EQ(PlacesOf(game.GeneratePuzzle(), game), (std::vector<int>{8, 9, 0, 1}));

    // The second model has a shuffle of its own, so only the place carries over, not the pairs
    // that stood there.
    ConnectionsModel next(data, 4);
    next.InitializeGame();
    EXPECT_EQ(PlacesOf(next.GeneratePuzzle(), next), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(ConnectionsModelTest, AStoredPlaceOutOfRangeStartsAtTheFirstPair) {
    const engine::Ref<ConnectionsGameData> data = TenPairs();
    // 10 is the first place past the ten pairs, and the negative values lie before the first one.
    for (const int stored : {10, 11, 400, -1, -10}) {
        engine::Use<engine::Preferences>().SetInt(std::string(ConnectionsModel::kPairIndexKey), stored);
        ConnectionsModel game(data, 4);
        game.InitializeGame();
        EXPECT_EQ(PlacesOf(game.GeneratePuzzle(), game), (std::vector<int>{0, 1, 2, 3})) << "stored " << stored;
        // The round began at 0 and took four pairs, so a usable 4 has replaced the bad value.
        EXPECT_EQ(engine::Use<engine::Preferences>().GetInt(std::string(ConnectionsModel::kPairIndexKey)), 4);
    }
}

TEST_F(ConnectionsModelTest, ACollectionTooShortForARoundIsRefused) {
    const engine::Ref<ConnectionsGameData> data = TenPairs();
    // Ten pairs fill a round of ten exactly, while a round of eleven would need one of them twice.
    EXPECT_NO_THROW(ConnectionsModel(data, 10).Validate());
    EXPECT_THROW(ConnectionsModel(data, 11).Validate(), engine::ContentError);
    EXPECT_THROW(ConnectionsModel(data, 0).Validate(), engine::ContentError);
    EXPECT_THROW(ConnectionsModel({}, 4).Validate(), engine::ContentError);
    // This pair has no LeftItemsList, and the refusal comes from loading the asset, before there
    // is a model to validate it.
    AddContent("test/pictureless",
               "{class: ConnectionsGameData, Pairs: [{CharacterId: MIMSY, RightItem: cast/mimsy/rig}]}");
    EXPECT_THROW(engine::Assets::Load<ConnectionsGameData>("test/pictureless"), engine::ContentError);
}

}  // namespace
}  // namespace mimsy

namespace mimsy {
namespace {

class ConnectionsContentTest : public GameTest {};

TEST_F(ConnectionsContentTest, AFriendWhoCannotPlayTheCardsAnimationsIsRefused) {
    AddContent("test/plain_rig", "class: Rig\ndrawing: workshop/skeletons/jack");
    std::string pairs = "class: ConnectionsGameData\nPairs:\n";
    // One unfit rig among the four is enough to have the whole collection refused.
    for (const char* rig : {"cast/mimsy/rig", "cast/vexie/rig", "cast/hopsy/rig", "test/plain_rig"}) {
        pairs += std::string("  - {CharacterId: MIMSY, RightItem: ") + rig +
                 ", LeftItemsList: [minigames/connections/pictures/palette]}\n";
    }
    AddContent("test/pairs", pairs);
    EXPECT_THAT(
        [&] {
            // The override swaps only the collection inside the game's model, and the error must
            // already come out of spawning, before a round is played.
            Spawn("{extends: minigames/connections/game, ConnectionsControl: {model: {_pairsCollection: test/pairs}}}");
        },
        testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("idle")));
}

}  // namespace
}  // namespace mimsy
