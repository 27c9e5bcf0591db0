/*
 * Checks which poster and stickers a game chooses, and how placements turn into misses, a win and
 * a grade. The fixture spawns posters from text and hands them over through SetPosters;
 * GetCurrentPuzzle then settles on one poster and keeps it for that model. The turn passes from
 * one model to the next through a stored preference, so models made one after another act as
 * successive games.
 */
#include "minigames/poster_maker/PosterMakerModel.h"

#include <set>

#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

using namespace mimsy;

namespace {

class PosterMakerModelTest : public GameTest {
protected:
    /// A poster with this many stickers, each an object of its own.
    Ref<PosterMakerPoster> Poster(int stickers) {
        // The sticker list refers to child objects by name, so both texts must use the same names.
        // Two stickers give the list [S0, S1] and children S0 and S1, each with a SpriteRenderer.
        std::string yaml = "PosterMakerPoster: {_stickers: [";
        std::string children = "children: {";
        for (int sticker = 0; sticker < stickers; ++sticker) {
            const std::string name = "S" + std::to_string(sticker);
            yaml += (sticker ? ", " : "") + name;
            children += (sticker ? ", " : "") + name + ": {SpriteRenderer: {}}";
        }
        return Spawn(yaml + "]}\n" + children + "}")->GetComponent<PosterMakerPoster>();
    }

    PosterMakerModel Model(int posters, int stickers = 4) {
        std::vector<Ref<PosterMakerPoster>> templates;
        for (int poster = 0; poster < posters; ++poster) templates.push_back(Poster(stickers));
        PosterMakerModel model;
        model.SetPosters(std::move(templates));
        return model;
    }
};

TEST_F(PosterMakerModelTest, SuccessiveGamesTakeThePostersInTurn) {
    // Kept outside the loop because the posters are compared by reference, and every game has to
    // be offered the same objects.
    std::vector<Ref<PosterMakerPoster>> used;
    for (int game = 0; game < 4; ++game) {
        PosterMakerModel model = Model(0);
        if (game == 0) {
            for (int poster = 0; poster < 3; ++poster) used.push_back(Poster(3));
        }
        model.SetPosters(used);
        // The fourth game is back at the first poster, as 3 % 3 = 0.
        EXPECT_EQ(model.GetCurrentPuzzle().PosterPF, used[game % 3]) << game;
        // Compares addresses: asking again must neither choose anew nor use up another turn.
        EXPECT_EQ(&model.GetCurrentPuzzle(), &model.GetCurrentPuzzle()) << "one record for the whole game";
    }
    engine::Use<engine::Preferences>().SetInt(PosterMakerModel::kPuzzleIndexKey, 12);
    PosterMakerModel model = Model(0);
    model.SetPosters(used);
    EXPECT_EQ(model.GetCurrentPuzzle().PosterPF, used[0]) << "a stored index out of range";
}

TEST_F(PosterMakerModelTest, ThreeDifferentStickersAreBroughtOneAfterAnother) {
    PosterMakerModel model = Model(1, 5);
    const std::vector<int> ids = model.GetCurrentPuzzle().StickersToPlaceIds;
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
    for (const int id : ids) EXPECT_TRUE(id >= 0 && id < 5) << id;
    for (int placed = 0; placed < 3; ++placed) {
        // The id is read before placing, since each placement moves on to the next sticker.
        EXPECT_EQ(model.GetNextStickerId(), ids[placed]);
        EXPECT_FALSE(model.CheckWinCondition());
        model.PlaceSticker(0);
    }
    EXPECT_TRUE(model.CheckWinCondition());
}

TEST_F(PosterMakerModelTest, MoreMissesThanHitsAreGradedBad) {
    struct Case {
        std::vector<float> distances;
        int misses;
        GameResult grade;
    };
    // A distance of exactly 1 is still a hit and 1.01 is a miss. One miss against two hits leaves
    // the grade PERFECT, while two misses against one hit make it BAD.
    for (const auto& [distances, misses, grade] :
         {Case{{0, 0.5f, 0.99f}, 0, GameResult::PERFECT}, Case{{1, 1, 1}, 0, GameResult::PERFECT},
          Case{{1.01f, 0, 0}, 1, GameResult::PERFECT}, Case{{2, 3, 0}, 2, GameResult::BAD},
          Case{{5, 5, 5}, 3, GameResult::BAD}}) {
        PosterMakerModel model = Model(1);
        for (const float distance : distances) model.PlaceSticker(distance);
        model.EndGame();
        EXPECT_EQ(model.Misses(), misses) << distances[0] << ", " << distances[1] << ", " << distances[2];
        EXPECT_EQ(model.Result(), grade) << distances[0] << ", " << distances[1] << ", " << distances[2];
    }
}

TEST_F(PosterMakerModelTest, APosterWithTooFewStickersIsRefused) {
    PosterMakerModel model = Model(1, 2);
    // SetPosters has accepted the poster with two stickers; the refusal comes when the puzzle has
    // to pick three.
    EXPECT_THROW(model.GetCurrentPuzzle(), std::logic_error);
}

}  // namespace
