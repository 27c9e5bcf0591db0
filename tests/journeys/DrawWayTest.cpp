/*
 * Plays a minigame in which drawn lines guide a thrown marble to a basket. A level runs in order:
 * wait until drawing is allowed, draw, press play, then wait for the basket, the river or a marble
 * at rest; a restart takes the lines away and allows drawing again. The helpers read the current
 * level at each call, since it changes as levels are solved. Other tests cover the level index
 * kept in the preferences, the ink shared by all lines of a level, and how long a marble must be
 * slow to count as resting.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "minigames/draw_way/DrawWayControl.h"
#include "minigames/draw_way/DrawingController.h"
#include "minigames/draw_way/DrawingLevel.h"
#include "minigames/kit/InkLine.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "DrawWay";
// Must agree with the number of level templates in the game, because the tests store it as the
// first index past the end.
constexpr int kTemplates = 3;

class DrawWayTest : public ArcadeTest {
protected:
    static Ref<DrawWayControl> Control() { return Find<DrawWayControl>(); }
    static Ref<DrawingLevel> Level() { return Control()->CurrentLevel(); }
    static Ref<DrawingController> Lines() { return Level()->DrawingController(); }
    static Body& Marble() { return *Control()->Marble(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    // A button counts as shown only when it is active, can be pressed and has stopped moving, so
    // that a tap aimed at it lands.
    static bool IsShown(const ButtonRender& button) {
        return button.GetObject().IsActive() && button.Button()->IsInteractable() && IsStill(button.GetObject());
    }

    void AwaitDrawing() {
        // The play button is part of the condition, so a stroke starts only when the level is
        // ready to be played as well.
        Await("drawing allowed", [] {
            return Control()->IsUpdateActive() && Lines()->CanDraw() && Control()->MarbleInHand() &&
                   IsShown(*Control()->PlayButton());
        });
    }

    /// One stroke of the finger through these points, at a speed that a child's finger keeps.
    void DrawThrough(const std::vector<Vec2>& points) {
        // Needs at least one point. Each leg gets four steps per unit of length but never fewer
        // than four: a leg of 3 units takes 12 steps, while one of 0.5 would get 2 and is raised
        // to 4.
        Press(PixelAt(points.front()));
        for (std::size_t index = 1; index < points.size(); ++index) {
            const float length = Distance(points[index - 1], points[index]);
            Glide(PixelAt(points[index]), std::max(4, static_cast<int>(length * 4)));
        }
        Release();
        // Two steps pass after the release before callers look at the finished line.
        Step(2);
    }

    /// The way that the level's hint knows.
    void DrawTheWay() {
        std::vector<Vec2> way;
        for (const auto& point : Level()->TutorialPoints()) way.push_back(Vec2(point->Position()));
        DrawThrough(way);
    }

    void PressPlayButton() {
        Await("the play button", [] { return IsShown(*Control()->PlayButton()); });
        Tap(*Control()->PlayButton());
        // Returns only once the marble has left the hand, so a caller that waits for it to come
        // back cannot be satisfied too early.
        Await("the throw", [] { return !Control()->MarbleInHand(); }, Frames(2));
    }

    void PressRestartButton() {
        // Does not wait for the restart to finish. Callers wait for the lines to go before they
        // draw again.
        Await("the restart button", [] { return IsShown(*Control()->RestartButton()); });
        Tap(*Control()->RestartButton());
    }

    void SolveEveryLevel() {
        // Levels count from 1 to match LevelsCompleted, and each must be counted before the next
        // is drawn, since the hint points come from the current level.
        for (int level = 1; level <= Control()->IterationsNum(); ++level) {
            AwaitDrawing();
            DrawTheWay();
            PressPlayButton();
            Await("the marble in the basket", [level] { return Control()->LevelsCompleted() == level; }, Frames(8));
        }
    }
};

TEST_F(DrawWayTest, IsWonFromTheHubByDrawingTheWayOfEveryLevel) {
    EnterHub();
    // Stored before the game is entered, so that the game finds an index past the end when it
    // picks its first level.
    Use<Preferences>().SetInt(DrawWayControl::kLevelIndexKey, kTemplates);
    EnterGame(kGame);
    EXPECT_EQ(Use<Preferences>().GetInt(DrawWayControl::kLevelIndexKey), 1) << "an index past the end deals the first";
    AwaitDrawing();
    // The hint and the hidden restart button are checked before the first stroke, while nothing
    // has been drawn.
    EXPECT_TRUE(Find<HandView>()) << "the first level shows where to draw";
    EXPECT_FALSE(Control()->RestartButton()->GetObject().IsActive()) << "nothing drawn yet, nothing to take back";
    SolveEveryLevel();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);
    EXPECT_EQ(Use<Preferences>().GetInt(DrawWayControl::kLevelIndexKey), kTemplates);
    BackToHub();
}

TEST_F(DrawWayTest, AStoredIndexThatNoTemplateHasDealsTheFirst) {
    EnterHub();
    // One index below the range, one just past its end and one well past it. The game is left
    // after each, so the next stored value meets a fresh start.
    for (const int stored : {-1, kTemplates, kTemplates + 4}) {
        Use<Preferences>().SetInt(DrawWayControl::kLevelIndexKey, stored);
        JumpIntoGame(kGame);
        EXPECT_EQ(Use<Preferences>().GetInt(DrawWayControl::kLevelIndexKey), 1) << stored;
        EXPECT_TRUE(Level()) << stored;
        LeaveGame();
    }
}

TEST_F(DrawWayTest, IsWonWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    AwaitDrawing();
    Press(PixelAt(Vec2(Level()->TutorialPoints().front()->Position())));
    // The finger is still down at the check below, when a pencil that had a sound would be using
    // it.
    Glide(PixelAt(Vec2(Level()->TutorialPoints().front()->Position()) + Vec2(1, 0)), 6);
    EXPECT_FALSE(Lines()->DrawingSound()) << "muted effects give the pencil no source";
    Release();
    Step(2);
    // Takes the trial line away so that the first level is solved with full ink and no stray line
    // in the marble's way.
    PressRestartButton();
    Await("the line taken back", [] { return Lines()->Lines().empty(); });
    SolveEveryLevel();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(DrawWayTest, AMarbleInTheRiverGoesBackToFluffinAndTheLinesAreTakenAway) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    // A line that leads nowhere but over the edge of Fluffin's ledge.
    const Vec2 from = Vec2(Level()->StartLevelPos()->Position()) + Vec2(0.5f, 0.2f);
    DrawThrough({from, from + Vec2(1.5f, -0.8f)});
    ASSERT_EQ(Lines()->Lines().size(), 1);
    PressPlayButton();
    Await("the marble back in hand", [] { return Control()->MarbleInHand(); }, Frames(6));
    EXPECT_TRUE(Lines()->Lines().empty());
    EXPECT_FLOAT_EQ(Lines()->TotalDistance(), 0) << "and the ink is full again";
    EXPECT_EQ(Control()->LevelsCompleted(), 0);
    // A kinematic body is not moved by gravity, so the marble stays in the hand instead of falling
    // again.
    EXPECT_EQ(Marble().Type(), BodyType::Kinematic);
    AwaitDrawing();
}

TEST_F(DrawWayTest, TheInkRunsOutForEveryLineOfTheLevelAndARestartFillsItAgain) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 from = Vec2(Level()->StartLevelPos()->Position()) + Vec2(1, 1.2f);
    std::vector<Vec2> zigzag;
    // Odd legs end 8 units to the right and each is 0.3 lower: (0, 0), (8, -0.3), (0, -0.6) and so
    // on to (8, -2.1). The seven strokes between them add up to about 56 units, more than the ink
    // allows.
    for (int leg = 0; leg < 8; ++leg) zigzag.push_back(from + Vec2(leg % 2 ? 8.0f : 0.0f, -0.3f * leg));
    DrawThrough(zigzag);
    ASSERT_EQ(Lines()->Lines().size(), 1);
    const Ref<InkLine> full = Lines()->Lines().front();
    EXPECT_NEAR(Lines()->TotalDistance(), Lines()->GetMaxLineDistance(), 0.01f);
    EXPECT_LT(Distance(full->Points().back(), zigzag.back()), 5) << "the line stopped where the ink ran out";
    // Together with the check above, the line must end between 1 and 5 units short of the last
    // point: it used most of the ink, but did not reach the end.
    EXPECT_GT(Distance(full->Points().back(), zigzag.back()), 1);
    EXPECT_FALSE(physics::AtPoint(full->Points()[full->PointsCount() / 2]).empty()) << "and is solid all the same";

    // Lies below the lowest zigzag point at -2.1. The same stroke is drawn again after the
    // restart, where it must give one line of about 3 units.
    DrawThrough({from + Vec2(0, -3), from + Vec2(3, -3)});
    EXPECT_EQ(Lines()->Lines().size(), 1) << "a dry pen starts no line";

    PressRestartButton();
    Await("the lines taken back", [] { return Lines()->Lines().empty(); });
    EXPECT_FLOAT_EQ(Lines()->TotalDistance(), 0);
    AwaitDrawing();
    DrawThrough({from + Vec2(0, -3), from + Vec2(3, -3)});
    EXPECT_EQ(Lines()->Lines().size(), 1);
    EXPECT_NEAR(Lines()->TotalDistance(), 3, 0.2f);
}

TEST_F(DrawWayTest, ALineIsSolidWhicheverWayItRuns) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 centre = Vec2(Level()->StartLevelPos()->Position()) + Vec2(4, 0);
    // Along the diagonal, two sides offset by the same step in x and y would meet.
    const Vec2 directions[] = {{1, 1}, {1, 0}, {0, 1}, {1, -1}};
    for (const Vec2& direction : directions) {
        AwaitDrawing();
        // Normalized so that every line is 3 units long whatever its direction. For (1, 1) it runs
        // from about (-1.06, -1.06) to (1.06, 1.06) around the centre.
        const Vec2 along = Normalized(direction);
        DrawThrough({centre - along * 1.5f, centre + along * 1.5f});
        ASSERT_EQ(Lines()->Lines().size(), 1);
        // A small step at right angles to the line. For (1, 0) the two probes lie at 0.06 above
        // and below the centre, so the line must be solid on both sides of its middle.
        const Vec2 across = Vec2(-along.y, along.x) * 0.06f;
        for (const Vec2& offset : {across, -across})
            EXPECT_FALSE(physics::AtPoint(centre + offset).empty()) << direction.x << "," << direction.y;
        // Each line must go before the next is drawn. All of them cross the same centre, so an old
        // one could answer the probes for a new one.
        PressRestartButton();
        Await("the line taken back", [] { return Lines()->Lines().empty(); });
    }
}

TEST_F(DrawWayTest, AMarbleAtRestPointsAtRestartEvenAfterAnEarlierRestart) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 start = Vec2(Level()->StartLevelPos()->Position());
    // This line serves only to be taken back, so that the throw below comes after a restart.
    DrawThrough({start + Vec2(1, 1), start + Vec2(2, 1)});
    PressRestartButton();
    Await("the line taken back", [] { return Lines()->Lines().empty(); });

    // A flat floor with a wall at its end: the marble lands, rolls, and settles.
    AwaitDrawing();
    DrawThrough({start + Vec2(0.6f, -0.05f), start + Vec2(3, -0.05f), start + Vec2(3.6f, 0.8f)});
    PressPlayButton();
    Await("the marble at rest", [] { return Control()->GameFinished(); }, Frames(10));
    EXPECT_TRUE(Control()->ReplayHintShown());
    Wait(1);
    EXPECT_TRUE(Control()->ReplayHintShown()) << "the hint waits for the child";
    EXPECT_TRUE(Find<HandView>());
    EXPECT_FALSE(Control()->PlayButton()->GetObject().IsActive()) << "only restart is left";

    PressRestartButton();
    // Waits for both the hint state and the hand on the screen to go, since the hand is an object
    // of its own.
    Await("the hint gone", [] { return !Control()->ReplayHintShown() && !Find<HandView>(); });
    AwaitDrawing();
}

TEST_F(DrawWayTest, AMarbleIsJudgedAtRestByTheSlowMomentsOfItsOwnThrowAlone) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 start = Vec2(Level()->StartLevelPos()->Position());
    DrawThrough({start + Vec2(1, 1), start + Vec2(2, 1)});
    PressPlayButton();
    // Held still in the air for most of the time that makes a rest, then thrown again.
    Marble().SetType(BodyType::Kinematic);
    // Once kinematic, the marble is no longer pulled down, so after this stop it stays slow until
    // the restart.
    Marble().Stop();
    // Half a second short of a rest, so the game must not be finished yet. If this time carried
    // over, the next throw would need only about half a second of slowness.
    Wait(DrawWayControl::kSecondsToStop - 0.5f);
    ASSERT_FALSE(Control()->GameFinished());
    PressRestartButton();
    Await("the line taken back", [] { return Lines()->Lines().empty(); });

    AwaitDrawing();
    DrawThrough({start + Vec2(0.6f, -0.05f), start + Vec2(3, -0.05f), start + Vec2(3.6f, 0.8f)});
    PressPlayButton();
    // Taken after the marble has left the hand. The time from here to the rest must be at least
    // the full kSecondsToStop, which slow time kept from the first throw would cut short.
    const float thrown = Time::Now();
    Await("the marble at rest", [] { return Control()->GameFinished(); }, Frames(10));
    EXPECT_GE(Time::Now() - thrown, DrawWayControl::kSecondsToStop);
}

TEST_F(DrawWayTest, ARestartAsTheMarbleIsThrownKeepsItInHand) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    DrawTheWay();
    // Faster than a tap's bounce allows: straight after play, before the marble leaves the hand.
    Control()->StartTravelPhase();
    // Stops halfway through the throw delay, when play has begun but the marble is still in the
    // hand.
    Step(Frames(DrawWayControl::kThrowDelay / 2));
    Control()->RestartDrawingPhase(false);
    // Gives a throw that was still pending time to happen, so that the checks below would notice
    // it.
    Wait(1);
    EXPECT_TRUE(Control()->MarbleInHand());
    EXPECT_EQ(Marble().Type(), BodyType::Kinematic);
    EXPECT_LT(Length(Marble().Velocity()), 0.01f);
    EXPECT_TRUE(Lines()->CanDraw());
}

}  // namespace
