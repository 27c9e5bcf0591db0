/*
 * Times the random popup's spin frame by frame and checks the order and contents of its panels,
 * along with the model's lookups that feed it. Watch drives one spin and records when each panel
 * was reached and when the answer came. The timing test then works out the same schedule from the
 * constants in the fixture. Those constants have to agree with the popup's own figures, or the
 * expected frames will be off.
 */
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneNames.h"
#include "engine/ui/SnapList.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/ArcadeGamesControl.h"
#include "minigames/selector/GameSelectorView.h"
#include "minigames/selector/RandomGameEntryView.h"
#include "minigames/selector/RandomGameView.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// The random popup as the selector opens it, over the selector's own scene and with all the games.
class RandomGameSpinTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Open(scenes::kGameSelector);
        view = Find<GameSelectorView>();
        games = Find<ArcadeGamesControl>()->Model().GetAllGames();
        ASSERT_GT(games.size(), 5u) << "a spin needs more games than it has slowing steps";
    }

    /// The frame on which each panel was reached, from the spin's first, and the frames of the callback.
    struct Spin {
        std::vector<std::pair<int, int>> reached;
        std::vector<int> answered;
    };

    // Starts a spin that is to end on the given panel and steps through it. The loop stops at a
    // second answer or at the time limit of 3 + 2 * 2 + 10 = 17 seconds. A spin that answers once
    // is therefore watched to the limit, which is what proves that there was no second answer.
    Spin Watch(int finalPanel) {
        Spin spin;
        int frame = 0;
        const Ref<RandomGameView> popup =
            view->OnClickRandomMode(games, finalPanel, *view, [&](Ref<GameSO>) { spin.answered.push_back(frame); });
        Await("the spin", [&] { return popup->IsSpinning(); });
        // The first panel is entered by hand at frame 0, because the loop only records changes.
        spin.reached.emplace_back(popup->ScrollSnap()->SelectedPanel(), 0);
        const float longest = kRandomSeconds + 2 * kStartGameDelay + 10;
        for (; frame < Frames(longest) && spin.answered.size() < 2; ++frame) {
            Step();
            const int panel = popup->ScrollSnap()->SelectedPanel();
            // Counted after the step, hence the plus one: a panel first seen after the first step
            // is at frame 1.
            if (panel != spin.reached.back().first) spin.reached.emplace_back(panel, frame + 1);
        }
        return spin;
    }

    static constexpr float kRandomSeconds = 3;
    static constexpr int kSlowDownSteps = 5;
    static constexpr float kSlowStepMultiplier = 2;
    static constexpr float kStartGameDelay = 2;

    Ref<GameSelectorView> view;
    std::vector<Ref<GameSO>> games;
};

TEST_F(RandomGameSpinTest, RunsSteadilyThenSlowsDownToTheDrawnPanelAndAnswersOnce) {
    const int n = static_cast<int>(games.size());
    // Five after the first panel skips the steady steps; a draw before the first wraps round the end of the list.
    for (const int finalPanel : {kSlowDownSteps, 10 % n, 2}) {
        SCOPED_TRACE(testing::Message() << "drawn " << finalPanel);
        const Spin spin = Watch(finalPanel);
        ASSERT_FALSE(spin.reached.empty());
        EXPECT_EQ(spin.reached.front().first, 0);
        EXPECT_EQ(spin.reached.back().first, finalPanel);

        // The spin runs steadily up to this panel and slows over the last five. With 12 games and
        // panel 2 drawn, the stop is (2 + 12 - 5) % 12 = 9, and the steady pace is 3 / (12 + 2 -
        // 5), a third of a second per panel. Adding n before the remainder keeps it from going
        // negative when the drawn panel comes before the fifth.
        const int stop = (finalPanel + n - kSlowDownSteps) % n;
        const float base = kRandomSeconds / static_cast<float>(n + finalPanel - kSlowDownSteps);
        const int steady = (stop + n) % n;
        // The starting panel, the steady steps and the five slow ones. In the example that is 9 +
        // 5 + 1 = 15 entries: 0 to 11, then 0, 1 and 2.
        ASSERT_EQ(static_cast<int>(spin.reached.size()), steady + kSlowDownSteps + 1);
        for (std::size_t i = 0; i + 1 < spin.reached.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "panel " << spin.reached[i].first);
            EXPECT_EQ(spin.reached[i + 1].first, (spin.reached[i].first + 1) % n);
            // Zero or less while the pace is steady, then 1 to 5. In the example step 8 still
            // waits a third of a second, step 9 waits 2 * 1 times that and step 13 waits 2 * 5
            // times that.
            const int slowStep = static_cast<int>(i) - steady + 1;
            const float wait = slowStep <= 0 ? base : base * kSlowStepMultiplier * static_cast<float>(slowStep);
            // Frames are whole and waits are not, so each gap may be off by up to a frame and a
            // half.
            EXPECT_NEAR(spin.reached[i + 1].second - spin.reached[i].second, Frames(wait), 1.5f);
        }
        ASSERT_EQ(spin.answered.size(), 1u);
        EXPECT_NEAR(spin.answered.front() - spin.reached.back().second, Frames(kStartGameDelay), 1.5f);
    }
}

TEST_F(RandomGameSpinTest, PanelIShowsGameIWhateverThePopupHeldBefore) {
    // The strip already holds two entries and one plain element. Initialize has to end with one
    // panel per game, in the order of the list, whether or not it finds something to reuse.
    AddContent("test/selector/cluttered", R"(
extends: minigames/selector/random_popup
children:
  Window/Strip/Content:
    children:
      Old: {extends: minigames/selector/random_entry}
      Old#2: {extends: minigames/selector/random_entry}
      Old#3: {Element: [300, 440]}
)");
    const Ref<RandomGameView> popup =
        Instantiate(Assets::Load<RandomGameView>("test/selector/cluttered"), Find("Arcade"));
    popup->Initialize(games, 3, *view, {});
    Step();
    const std::vector<Ref<Object>> panels = popup->ScrollSnap()->Panels();
    ASSERT_EQ(panels.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(panels[i]->GetComponent<RandomGameEntryView>()->Game(), games[i]) << i;
    }
    // The popup was given 3 as its final panel, so that is its game before the spin is over.
    EXPECT_EQ(popup->Game(), games[3]);
}

/// A game that two friends list has two panels, and is found at the first.
TEST_F(RandomGameSpinTest, AGameListedTwiceIsFoundAtItsFirstPlace) {
    const Ref<GameSO> shared = games.back();
    // Two of the cast in disguise, who name nobody as their main character and both list the same game.
    const std::string friendOf = "{extends: cast/mimsy/character, tag: NONE, games: [" + shared->Path() + "]}";
    AddContent("test/selector/friends", "assets:\n  first: " + friendOf + "\n  second: " + friendOf + "\n");
    const Ref<CharacterSO> first = Assets::Load<CharacterSO>("test/selector/friends/first");
    const Ref<CharacterSO> second = Assets::Load<CharacterSO>("test/selector/friends/second");
    const ArcadeGamesModel model({first, second});
    EXPECT_EQ(model.GetAllGames(), (std::vector<Ref<GameSO>>{shared, shared}));
    EXPECT_EQ(model.GetGameIndex(shared), 0);
    // An absent game gives -1. Should the first game happen to be the shared one, an empty
    // reference stands in for it, which must not be found either.
    EXPECT_EQ(model.GetGameIndex(games.front() == shared ? Ref<GameSO>() : games.front()), -1);
    EXPECT_EQ(model.GetCharacter(shared), first);
    EXPECT_EQ(model.GetCharacteIndex(Ref<CharacterSO>()), -1);
    EXPECT_FALSE(ArcadeGamesModel(std::vector<Ref<CharacterSO>>{}).GetRandomGame());
}

// Both lists are sorted by name because only their contents matter, not their order. Comparing
// them whole also catches a game that is missing or listed twice. Two games of the same name could
// sort either way, so names need to be unique here.
TEST_F(RandomGameSpinTest, EveryGameOfTheCatalogueIsOnTheStripOnce) {
    std::vector<Ref<GameSO>> all = games::All();
    std::vector<Ref<GameSO>> strip = games;
    const auto byName = [](const Ref<GameSO>& a, const Ref<GameSO>& b) { return a->GameName() < b->GameName(); };
    std::ranges::sort(all, byName);
    std::ranges::sort(strip, byName);
    EXPECT_EQ(strip, all);
}

}  // namespace
}  // namespace mimsy
