/*
 * Plays the path-picking game round by round: wait until the friends stand ready, tap one, and
 * watch the walk until the first is home. The answer is read from the model, so the tests can pick
 * right or wrong on purpose whatever the paths are. A right pick moves the round on, while a wrong
 * one brings the same paths back.
 */
#include <set>
#include <tuple>

#include "app/tips/HandView.h"
#include "engine/effects/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/shortest_path/ShortestPathCharacter.h"
#include "minigames/shortest_path/ShortestPathControl.h"
#include "minigames/shortest_path/ShortestPathLineRender.h"
#include "minigames/shortest_path/ShortestPathView.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "ShortestPath";

class ShortestPathTest : public ArcadeTest {
protected:
    static Ref<ShortestPathControl> Control() { return Find<ShortestPathControl>(); }
    static ShortestPathView& View() { return Control()->View(); }
    static const ShortestPathModel& Model() { return Control()->Model(); }
    static ShortestPathCharacter& Friend(int id) { return *View().Characters().at(id); }
    // Steps to the next id and wraps round: of three paths, solution 2 gives friend 0. It needs at
    // least two paths to differ from the solution.
    static int AWrongFriend() { return (Model().SolutionPath() + 1) % Model().NumberOfPaths(); }

    /// Every friend of the round at the start of its path, waiting for a tap.
    void AwaitFriendsReady() {
        // The list must not be empty, since all_of holds for an empty one and the wait would end
        // before any friend exists. Taking taps is not enough either: each friend must also be
        // back at its start.
        Await("friends waiting for a tap", [] {
            if (!Control()->IsUpdateActive() || Control()->IsRoundUnderWay()) return false;
            const auto& friends = View().Characters();
            return !friends.empty() && std::ranges::all_of(friends, [](const auto& character) {
                return character->TakesTaps() &&
                       Distance(Vec2(character->GetObject().LocalPosition()), character->InitialPosition()) < 0.01f;
            });
        });
    }

    /// Taps the friend, and watches the walk until the first one is home.
    void PickAndWatch(int id) {
        // Read before the tap, because after a right pick the number has already moved on by the
        // time the first friend is home.
        const int rounds = Control()->RoundNum();
        Tap(Friend(id));
        Await("the friends on their way", [] { return View().IsWalking(); }, Frames(0.5f));
        for (int other = 0; other < Model().NumberOfPaths(); ++other)
            EXPECT_FALSE(Friend(other).TakesTaps()) << "no friend takes a tap on the way";
        // A second tap on the way changes nothing.
        Tap(Friend(AWrongFriend() == id ? Model().SolutionPath() : AWrongFriend()));
        // The second tap went to somebody other than id: the solution if id is the wrong friend,
        // otherwise the wrong friend. So an unchanged selection shows that the tap was ignored.
        EXPECT_EQ(Model().SelectedCharacterId(), id);
        Await("the first friend home", [] { return !View().IsWalking(); }, Frames(12));
        // Holds whichever friend was tapped, since all of them walk and the pick only decides
        // whether the round is won.
        EXPECT_EQ(Model().FirstCharacterToArriveId(), Model().SolutionPath()) << "the shortest path is home first";
        if (id != Model().SolutionPath()) EXPECT_EQ(Control()->RoundNum(), rounds) << "a wrong pick moves nothing on";
    }

    void WinEveryRound() {
        // Starts from the current round rather than from 0, so it can also finish a game in which
        // rounds have been won already.
        for (int round = Control()->RoundNum(); round < Control()->NumRounds(); ++round) {
            AwaitFriendsReady();
            PickAndWatch(Model().SolutionPath());
            // The number is up as soon as the walk ends; the next pass then waits for the new
            // round's friends to be ready.
            EXPECT_EQ(Control()->RoundNum(), round + 1);
        }
    }
};

TEST_F(ShortestPathTest, IsWonFromTheHubByPickingTheShortestPathAfterAWrongPick) {
    EnterGame(kGame);
    AwaitFriendsReady();
    ASSERT_EQ(View().Characters().size(), 3u);
    // Three paths need five rows: three to start in, with a free one between neighbours.
    EXPECT_GE(Model().Rows(), 2 * Model().NumberOfPaths() - 1) << "every path has a row to start in";
    const Ref<HandView> hand = Find<HandView>();
    ASSERT_TRUE(hand) << "the first round shows whom to tap";
    EXPECT_LT(Distance(Vec2(hand->GetObject().Position()), View().GetCharacterPosition(Model().SolutionPath())), 1.5f);

    // A wrong pick: everybody walks, the shortest path is home first, and all go back to try the same paths.
    std::vector<std::vector<Vec2>> paths;
    // Kept by value before the pick, to compare point by point once everybody is back at the
    // start.
    for (int index = 0; index < Model().NumberOfPaths(); ++index) paths.push_back(View().PathInWorld(index));
    const int solution = Model().SolutionPath();
    PickAndWatch(AWrongFriend());
    EXPECT_FALSE(Find<HandView>()) << "the hand goes at the first tap";
    AwaitFriendsReady();
    EXPECT_EQ(Model().SolutionPath(), solution);
    for (int index = 0; index < Model().NumberOfPaths(); ++index)
        EXPECT_EQ(View().PathInWorld(index), paths[index]) << "the same paths again, path " << index;

    WinEveryRound();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);
    BackToHub();
}

TEST_F(ShortestPathTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    AwaitFriendsReady();
    // A bare tap instead of PickAndWatch, which returns only after the walk, when the sound could
    // no longer be checked on the way.
    Tap(Friend(Model().SolutionPath()));
    Await("the friends on their way", [] { return View().IsWalking(); }, Frames(0.5f));
    EXPECT_FALSE(View().WalkingSound()) << "muted effects give the patter of feet no source";
    Await("the first friend home", [] { return !View().IsWalking(); }, Frames(12));
    WinEveryRound();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(ShortestPathTest, EveryPathEndsOnOneFinishLineAndEachFriendWearsItsColour) {
    JumpIntoGame(kGame);
    AwaitFriendsReady();
    // A line is rolled out once its drawn outline has all the points of its path; before that the
    // outline is not the whole path.
    Await("the paths rolled out to the finish line", [] {
        for (int index = 0; index < Model().NumberOfPaths(); ++index) {
            const Ref<ShortestPathLineRender> line = View().Line(index);
            if (line->OutlineLine()->Points() != line->Points()) return false;
        }
        return true;
    });
    const float finish = View().PathInWorld(0).back().x;
    // Tuples give the set an ordering to tell colours apart by; alpha is left out, so two paths
    // that differ only in transparency count as alike.
    std::set<std::tuple<float, float, float>> colours;
    for (int index = 0; index < Model().NumberOfPaths(); ++index) {
        const std::vector<Vec2> path = View().PathInWorld(index);
        EXPECT_FLOAT_EQ(path.back().x, finish) << index;
        EXPECT_FLOAT_EQ(path.front().x, View().PathInWorld(0).front().x) << "the friends stand in one line";
        // Ties the friend to its own path: it stands on the first point of the path with the same
        // index, and below it must wear that line's colour.
        EXPECT_LT(Distance(View().GetCharacterPosition(index), path.front()), 0.01f);
        const Color colour = View().Line(index)->OutlineLine()->Tint();
        EXPECT_EQ(Friend(index).GetComponentInDescendants<SpriteRenderer>()->Tint(), colour) << index;
        colours.insert({colour.r, colour.g, colour.b});
    }
    EXPECT_EQ(colours.size(), 3u) << "no two paths alike";
    EXPECT_TRUE(View().WalkingSound() == nullptr) << "no patter before the walk";
}

}  // namespace
