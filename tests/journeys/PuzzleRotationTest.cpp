/*
 * Plays the picture puzzle by tapping tiles and checks the kept quarter turns against the angles
 * on screen. The helpers look up the control afresh at each use, so they hold no reference over a
 * retry or a new game. Tests wait with AwaitPicture before they solve a picture, because taps
 * change nothing while it drops in.
 */
#include "app/tips/HandView.h"
#include "engine/storage/Preferences.h"
#include "minigames/puzzle_rotation/Division.h"
#include "minigames/puzzle_rotation/PuzzleRotationControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "Puzzle Rotation";

class PuzzleRotationTest : public ArcadeTest {
protected:
    static Ref<PuzzleRotationControl> Control() { return Find<PuzzleRotationControl>(); }
    static const TileTurns& Turns() { return Control()->Turns(); }
    static Division& Tile(int index) { return *Control()->Divisions().at(index); }

    // The level alone is not enough: the wait also needs the slide to be over, so that taps count,
    // and at least one tile turned, so that there is something to solve.
    void AwaitPicture(int level) {
        Await("the picture to drop in", [level] {
            return Control()->CurrentLevel() == level && !Control()->IsAnimating() && !Turns().IsWhole();
        });
    }

    /// A tap, and the quarter turn that it starts.
    void Turn(int index) {
        Tap(Tile(index));
        // The kept turn changes at the tap itself; these frames let the tile on screen catch up
        // before its angle is compared.
        Step(Frames(0.15f));
    }

    /// Brings the tile upright, or to one turn short of it.
    void TurnUpright(int index, int shortBy = 0) {
        while (Turns().At(index) != (4 - shortBy) % 4) Turn(index);
    }

    // Goes tile by tile and taps only as often as needed: a tile at 1 takes three taps (2, 3, 0),
    // one at 0 takes none. On a picture that is whole already it does nothing.
    void MakeWhole() {
        for (int index = 0; index < Turns().Count(); ++index) TurnUpright(index);
    }

    /// Every tile shows the turn that it keeps, or the picture would look whole when it is not.
    static void ExpectTilesAsTurned() {
        for (int index = 0; index < Turns().Count(); ++index) {
            // The angles are compared without wrapping: three turns must read as 270 degrees, not
            // as -90.
            EXPECT_NEAR(Tile(index).GetObject().LocalAngle(), Turns().At(index) * 90.0f, 0.01f) << "tile " << index;
        }
    }
};

TEST_F(PuzzleRotationTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame(kGame);
    AwaitPicture(0);
    ASSERT_EQ(Turns().Count(), 6) << "three by two";
    EXPECT_NE(Turns().At(0), 0) << "the first tile is always turned, for the hand to show";
    ExpectTilesAsTurned();
    EXPECT_TRUE(static_cast<bool>(Find<HandView>())) << "the hand shows the first tile";

    TurnUpright(0);
    EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "the first tile upright, the hand has made its point";
    // If the first tile was the only wrong one, the picture is whole now and a further tap would
    // not turn it.
    if (!Turns().IsWhole()) {
        Turn(0);
        EXPECT_FALSE(static_cast<bool>(Find<HandView>())) << "and does not come back";
        TurnUpright(0);
    }
    MakeWhole();
    AwaitPicture(1);
    ExpectTilesAsTurned();
    MakeWhole();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    EXPECT_EQ(Control()->Model().Result(), GameResult::PERFECT);

    TurnSoundOff();
    Retry();
    AwaitPicture(0);
    MakeWhole();
    AwaitPicture(1);
    MakeWhole();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(PuzzleRotationTest, FourTapsBringATileBackAndTapsWhileSlidingOrWholeChangeNothing) {
    JumpIntoGame(kGame);
    // Waits only until the six tiles exist, not for AwaitPicture, so that the tap below still
    // lands during the slide.
    Await("the first picture", [] { return Control()->Divisions().size() == 6; });
    ASSERT_TRUE(Control()->IsAnimating());
    const int sliding = Turns().At(1);
    Tap(Tile(1));
    EXPECT_EQ(Turns().At(1), sliding) << "a tap while the picture drops in";

    AwaitPicture(0);
    TurnUpright(1);
    // The first tile starts out turned, so the picture is not whole even with this one upright,
    // and taps on it still count.
    const int wrong = Turns().Wrong();
    Turn(1);
    EXPECT_EQ(Turns().Wrong(), wrong + 1) << "an upright tile turns away";
    for (int tap = 0; tap < 3; ++tap) Turn(1);
    EXPECT_EQ(Turns().At(1), 0) << "four taps go all the way round";
    EXPECT_EQ(Turns().Wrong(), wrong);
    ExpectTilesAsTurned();

    MakeWhole();
    Turn(2);
    EXPECT_EQ(Turns().At(2), 0) << "a tap once the picture is whole";
}

// Two tiles tapped upright within one turn's time make the picture whole once: the second picture is played, not cut
// short by a second ending.
TEST_F(PuzzleRotationTest, TwoQuickLastTapsEndThePictureOnce) {
    JumpIntoGame(kGame);
    AwaitPicture(0);
    // With six tiles, 0 to 3 are made upright while 4 and 5 stop at three turns, each a single tap
    // from done.
    const int last = Turns().Count() - 1;
    for (int index = 0; index < last - 1; ++index) TurnUpright(index);
    TurnUpright(last - 1, /*shortBy=*/1);
    TurnUpright(last, /*shortBy=*/1);
    ASSERT_EQ(Turns().Wrong(), 2);

    // Tap instead of Turn: Turn would step through the first tile's quarter turn before the second
    // tap.
    Tap(Tile(last - 1));
    Tap(Tile(last));
    ASSERT_TRUE(Turns().IsWhole());
    AwaitPicture(1);
    Wait(3);
    EXPECT_TRUE(Control()->IsUpdateActive()) << "the second picture is still in play";
    EXPECT_EQ(Control()->CurrentLevel(), 1);
    MakeWhole();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

TEST_F(PuzzleRotationTest, AKeptPictureNumberThatNamesNoPictureStartsAgainAtTheFirst) {
    // One number below the range and two beyond the two pictures, one of them huge.
    for (const int stored : {-1, 7, 1 << 30}) {
        SCOPED_TRACE(stored);
        EnterHub();
        Use<Preferences>().SetInt(PuzzleRotationControl::kPictureKey, stored);
        JumpIntoGame(kGame);
        AwaitPicture(0);
        // Nothing has been tapped yet, so the key moves on to the next picture when one comes into
        // play, not when it is solved.
        EXPECT_EQ(Use<Preferences>().GetInt(PuzzleRotationControl::kPictureKey), 1);
        LeaveGame();
    }
}

}  // namespace
