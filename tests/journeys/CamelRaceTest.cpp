/*
 * Runs the camel race both through taps in the scene and directly on its model. StartRace() comes
 * before any throw, as taps before the play button launch nothing. To save time and avoid
 * depending on the physics, ScoreIn() raises a hole's score event without a ball, and RivalScore()
 * advances the rival without its clock. The results are then read from the model, the riders'
 * animations and the result screen.
 */
#include "app/tips/HandView.h"
#include "engine/physics/Body.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Text.h"
#include "minigames/camel_race/Ball_Control.h"
#include "minigames/camel_race/CamelRaceControl.h"
#include "minigames/camel_race/CamelScoreMission.h"
#include "minigames/camel_race/CounterRender.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr char kGame[] = "Camel Race";
constexpr Vec2 kAnywhere{800, 250};

class CamelRaceTest : public ArcadeTest {
protected:
    static CamelRaceModel& Model() { return Find<CamelRaceControl>()->Model(); }
    /// Those that are seen through its glass.
    static std::vector<Ref<Object>> BallsInTube() {
        const Rect tube = Rect::FromCorner({-0.35f, -1.7f}, {0.7f, 3.4f});
        auto balls = Find("Launcher/Tube")->Children();
        // Positions are local to the tube, so the test holds wherever the launcher stands. Balls
        // outside the glass remain children of the tube but are not counted.
        std::erase_if(balls, [&](const Ref<Object>& each) { return !tube.Contains(each->LocalPosition()); });
        return balls;
    }
    static std::vector<Ref<Object>> BallsOnBoard() { return Find("Launcher/Thrown")->Children(); }
    static std::string RiderShows(std::string_view racer) { return Find(racer)->GetComponent<Puppet>()->CurrentName(); }
    static void ScoreIn(std::string_view hole) {
        // The event carries the hole's own component, from which the points follow, so a named
        // hole gives a known score.
        ScoreHole_Control::OnScoreAction.Raise(*Find(hole)->GetComponent<ScoreHole_Control>());
    }

    void StartRace() {
        JumpIntoGame(kGame);
        PressPlay();
    }

    /// Without aiming.
    void TapUntilTheFinish(float secondsBetween) {
        // The condition turns true whoever finishes, so callers must check the winner themselves.
        // The rival's own moves end the loop even if no ball scores.
        while (!Model().CheckWinCondition()) {
            Tap(kAnywhere);
            (void)WaitUntil([] { return Model().CheckWinCondition(); }, secondsBetween);
        }
    }

    static void PutRivalThreeMovesFromTheFinish() {
        // The rival needs ten moves to finish, so seven leave three.
        for (int move = 0; move < 7; ++move) Model().RivalScore();
    }

    /// Returns the frames that it took.
    int WaitForRivalToMove() {
        int frames = 0;
        const float before = Model().RivalProgress();
        // Each check that finds no move adds one to the count, and the comma expression then
        // yields false to keep the wait going.
        Await("the rival to move", [&] { return Model().RivalProgress() != before || (++frames, false); });
        return frames;
    }
};

TEST_F(CamelRaceTest, IsWonFromTheHubByASlowChildWhoDoesNotAim) {
    EnterGame(kGame);
    PressPlay();
    EXPECT_TRUE(Find<HandView>());

    TapUntilTheFinish(3);
    Await("the hand to go at the finish", [] { return !Find<HandView>(); }, Frames(0.1f));
    // The model decides the race before the camel has travelled the last stretch, so its position
    // is awaited separately.
    Await("the camel at the finish",
          [] { return std::abs(Find("Player")->Position().x - Find("Finish")->Position().x) < 1e-4f; });
    EXPECT_EQ(RiderShows("Player"), "CamelRace/win");
    EXPECT_EQ(RiderShows("Rival"), "CamelRace/lose");

    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(CamelRaceTest, IsLostByWatchingThenRetriedAndWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    StartRace();
    PutRivalThreeMovesFromTheFinish();
    Await("the rival's win", [] { return Model().CheckWinCondition(); });
    EXPECT_EQ(RiderShows("Player"), "CamelRace/lose");

    // The race is decided, so neither a new throw nor a score event may count any more.
    Tap(kAnywhere);
    ScoreIn("Red");
    EXPECT_TRUE(BallsOnBoard().empty());
    EXPECT_EQ(Model().PlayerScore(), 0);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
    EXPECT_FALSE(Find<HandView>());

    Retry();
    PressPlay();
    // Retry must bring the rival back to zero, or its earlier win would end the new race at once.
    EXPECT_EQ(Model().RivalProgress(), 0);
    TapUntilTheFinish(0.3f);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(CamelRaceTest, ATieIsShownAndGradedAsAWin) {
    StartRace();
    PutRivalThreeMovesFromTheFinish();
    ScoreIn("Red");
    // The first wait only lines up with a move, and the second measures a full interval. The rival
    // has then made 7 + 1 + 1 = 9 moves, and its tenth is due framesPerMove frames later.
    WaitForRivalToMove();
    const int framesPerMove = WaitForRivalToMove();

    // The last ball comes to rest just before the rival's clock strikes: the time itself is what counts here.
    Step(framesPerMove - 1);
    // Red is worth 500, so this second hit brings the player to the finish at 1000, one frame
    // before the rival.
    ScoreIn("Red");
    Step();
    // Both must be at the finish, otherwise the win below would say nothing about a tie.
    ASSERT_EQ(Model().PlayerProgress(), 1);
    ASSERT_EQ(Model().RivalProgress(), 1);
    EXPECT_EQ(RiderShows("Player"), "CamelRace/win");
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(CamelRaceTest, TheTubeShowsTheBallsInHand) {
    JumpIntoGame(kGame);
    Tap({1100, 650});
    EXPECT_TRUE(BallsOnBoard().empty()) << "before the countdown";
    PressPlay();
    EXPECT_EQ(BallsInTube().size(), 10u);

    // Twelve taps for ten balls: the last two must neither throw nor take the count below zero.
    for (int i = 0; i < 12; ++i) {
        Tap(kAnywhere);
        // Thrown balls are removed at once so that none rolls on into a hole. The loop runs over a
        // returned copy of the list.
        for (const Ref<Object>& ball : BallsOnBoard()) Destroy(ball);
    }
    EXPECT_EQ(Model().BallsAvailable(), 0);
    EXPECT_TRUE(BallsInTube().empty());

    // A ball a reload, and a reload every two seconds: the time itself is what counts here.
    for (int reloads = 1; reloads <= 12; ++reloads) {
        Wait(2);
        // The tube is full after ten reloads, so the eleventh and twelfth add nothing.
        EXPECT_EQ(Model().BallsAvailable(), std::min(reloads, 10));
        EXPECT_EQ(std::ssize(BallsInTube()), Model().BallsAvailable());
    }
}

TEST_F(CamelRaceTest, AFastBallSinksAndScoresWhatItsHoleIsWorth) {
    StartRace();
    const std::pair<const char*, int> holes[] = {{"Blue1", 100}, {"Green2", 200}, {"Red", 500}, {"Dud", 0}};
    for (const auto& [hole, points] : holes) {
        const int before = Model().PlayerScore();
        Tap(kAnywhere);
        // The previous ball has sunk by now, so the front one is the ball just thrown. The
        // reference turns empty when the ball is destroyed, which is what the wait below looks
        // for.
        const Ref<Body> ball = BallsOnBoard().front()->GetComponent<Body>();
        ball->SetPosition(Find(hole)->Position());
        // The ball starts on the hole but moves fast sideways, so it has to be caught despite its
        // speed.
        ball->SetVelocity({12, 0});
        Await(std::string("the ball to sink in ") + hole, [&] { return !ball; });
        EXPECT_EQ(Model().PlayerScore() - before, points) << hole;
    }
}

TEST_F(CamelRaceTest, CanBeLeftWithBallsRollingAndPlayedAfresh) {
    StartRace();
    for (int i = 0; i < 5; ++i) Tap(kAnywhere);
    LeaveGame();

    StartRace();
    // The score action is static and outlives the scene that was left. Exactly 200 shows that the
    // new game counts the hit once, from a fresh score.
    ScoreIn("Green1");
    EXPECT_EQ(Model().PlayerScore(), 200);
    LeaveGame();
    EXPECT_FALSE(Find<HandView>());
}

TEST_F(CamelRaceTest, IsGradedByTheLead) {
    struct Case {
        int player, rival;
        GameResult grade;
    };
    // Leads of 1000 - 900 = 100 and 1100 - 100 = 1000 are both GOOD, while 1200 - 100 = 1100 is
    // PERFECT. Trailing is BAD.
    for (const auto& [player, rival, grade] :
         {Case{900, 1000, GameResult::BAD}, Case{1000, 900, GameResult::GOOD}, Case{1100, 100, GameResult::GOOD},
          Case{1200, 100, GameResult::PERFECT}}) {
        CamelRaceModel model;
        model.InitializeGame();
        for (int points = 0; points < player; points += 100) model.OnScoreBall(ScoreHole_Control::Type::BLUE);
        for (int points = 0; points < rival; points += 100) model.RivalScore();
        EXPECT_TRUE(model.CheckWinCondition());
        model.EndGame();
        EXPECT_EQ(model.Result(), grade) << player << " to " << rival;
    }
}

TEST_F(CamelRaceTest, AMissionCountsTheRacesThatReachItsScore) {
    AddContent("test/mission", "{class: CamelScoreMission, missionName: test, goalScore: 200}");
    const auto mission = Assets::Load<CamelScoreMission>("test/mission");
    CamelRaceModel model;
    model.InitializeGame();
    // One blue ball gives 100, short of the goal of 200. The second gives exactly 200, which
    // already counts.
    for (const bool isReached : {false, true}) {
        model.OnScoreBall(ScoreHole_Control::Type::BLUE);
        model.RivalScore();
        EXPECT_EQ(mission->CheckProgress(model), isReached);
    }
}

TEST_F(CamelRaceTest, ACounterPadsItsNumberWhenAsked) {
    const auto counter = Spawn("{Canvas: {}, CounterRender: {numberText: Number}, children: {Number: {Text: {}}}}");
    for (const auto& [format, shown] : {std::pair("", "42"), {"04", "0042"}}) {
        counter->GetComponent<CounterRender>()->UpdateNumber(42, format);
        EXPECT_EQ(Find<Text>()->GetText(), shown);
    }
}

}  // namespace
