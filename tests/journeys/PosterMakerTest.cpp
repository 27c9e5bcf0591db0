/*
 * Steers the crane with its knob, drops stickers on a poster and checks the result, the crane's
 * reach and the presses that must not count. Error tells how far a drop would miss, PixelAt turns
 * a point in the world into a place for the finger, and SteerOverSilhouette joins the two in a
 * loop. PlaceAllStickers does this for the three stickers of a game, or drops them unsteered.
 * AwaitStickerReady comes before each of its drops, since a press made too early is ignored.
 */
#include "app/widgets/ButtonRender.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "minigames/poster_maker/PosterMakerControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

class PosterMakerTest : public ArcadeTest {
protected:
    static PosterMakerControl& Control() { return *Find<PosterMakerControl>(); }
    static PosterMakerView& View() { return Control().View(); }
    static PosterMakerJoystick& Joystick() { return *Find<PosterMakerJoystick>(); }
    static const Object& DropButton() { return *Find("Canvas/Drop"); }

    /// From where the hanging sticker would land to its place.
    static Vec2 Error() {
        // A sticker lands one unit below where it hangs. Hanging at (2, 3) with its place at (2.5,
        // 2), it would land at (2, 2), so the error is (0.5, 0).
        const Vec2 landing = Vec2(View().CurrentSticker()->Position()) - Vec2(0, 1);
        return Vec2(View().CurrentSilhouette()->GetObject().Position()) - landing;
    }

    /// The pixel of a point in the world, measured against the knob's own.
    static Vec2 PixelAt(Vec2 world) {
        const Camera& camera = *Camera::Main();
        const Vec2 knob = Joystick().GetObject().Position();
        // Two points one unit apart give the pixels per unit at the current zoom.
        const float perUnit = Length(camera.WorldToScreen(knob + Vec2(1, 0)) - camera.WorldToScreen(knob));
        const Vec2 offset = world - knob;
        // Pixels count downwards and the world upwards, so y changes sign: at 100 pixels per unit
        // an offset of (0.5, 0.2) becomes (50, -20).
        return PixelOf(Joystick()) + Vec2(offset.x, -offset.y) * perUnit;
    }

    void AwaitStickerReady() {
        Await("a sticker ready to drop", [] { return !Control().IsPlacingSticker() && Joystick().IsEnabled(); });
    }

    /// Holds the knob towards the silhouette until the sticker hangs still over it.
    void SteerOverSilhouette() {
        // Steering stops within 0.1, but the swing can carry the sticker off again, so it is
        // measured anew at rest and retried beyond 0.3. Both loops are bounded and cannot hang the
        // test.
        for (int attempt = 0; attempt < 6 && Length(Error()) > 0.3f; ++attempt) {
            Press(PixelOf(Joystick()));
            for (int step = 0; step < 400 && Length(Error()) > 0.1f; ++step) {
                const Vec2 rest = Joystick().InitialPosition();
                // The push shrinks near the goal: an error of 2 gives 3, cut to the knob's reach
                // of 0.8, while an error of 0.2 gives only 0.3.
                Glide(PixelAt(rest + ClampLength(Error() * 1.5f, 0.8f)), 2);
            }
            Release();
            Wait(1.5f);  // for the swing to die down
        }
    }

    void PlaceAllStickers(bool wellPlaced) {
        for (int sticker = 0; sticker < 3; ++sticker) {
            AwaitStickerReady();
            if (wellPlaced) SteerOverSilhouette();
            // Checks both ways: a steered sticker must be less than one unit off, an unsteered one
            // at least that far.
            EXPECT_EQ(Length(Error()) < 1, wellPlaced) << sticker;
            Tap(DropButton());
            Await("the drop to land",
                  [sticker] { return Control().Model().GetCurrentPuzzle().NumStickersPlaced > sticker; });
        }
    }
};

TEST_F(PosterMakerTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame("PosterMaker");
    PlaceAllStickers(/*wellPlaced=*/true);
    EXPECT_EQ(Control().Model().Misses(), 0);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    // Steering with the sounds muted has no movement sound to hold.
    TurnSoundOff();
    Retry();
    PlaceAllStickers(/*wellPlaced=*/true);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(PosterMakerTest, StickersDroppedAnywhereLoseTheGame) {
    JumpIntoGame("PosterMaker");
    PlaceAllStickers(/*wellPlaced=*/false);
    EXPECT_EQ(Control().Model().Misses(), 3);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);
}

TEST_F(PosterMakerTest, TheCraneReachesOneUnitAboveEveryStickerOfEveryPoster) {
    JumpIntoGame("PosterMaker");
    AwaitStickerReady();
    // How far the arm is from the sticker it carries, measured in the running game.
    const Vec2 hang = Vec2(Find("Crane/Arm")->Position()) - Vec2(View().CurrentSticker()->Position());
    const Vec2 topLeft = Find("Crane/TopLeft")->Position(), bottomRight = Find("Crane/BottomRight")->Position();
    const Vec2 poster = Find("PosterAt")->Position();
    for (const char* name : {"poster_sea", "poster_garden", "poster_night"}) {
        const auto stickers =
            Assets::Load<PosterMakerPoster>(std::string("minigames/poster_maker/") + name)->Stickers();
        EXPECT_GE(stickers.size(), 3u) << name;
        for (const auto& sticker : stickers) {
            // The arm's place for a perfect drop: for a sticker at (1, 2) and a hang of (0, 3) it
            // is (1, 6), with one unit for the fall.
            const Vec2 arm = poster + Vec2(sticker->GetObject().LocalPosition()) + Vec2(0, 1) + hang;
            EXPECT_TRUE(arm.x >= topLeft.x && arm.x <= bottomRight.x && arm.y >= bottomRight.y && arm.y <= topLeft.y)
                << name << "/" << sticker->GetObject().Name() << " needs the arm at " << arm.x << ", " << arm.y;
        }
    }
}

TEST_F(PosterMakerTest, TheKnobStaysInItsCircleAndSpringsBack) {
    JumpIntoGame("PosterMaker");
    AwaitStickerReady();
    const Vec2 rest = Joystick().InitialPosition();
    Press(PixelOf(Joystick()));
    // The finger goes five units away, far beyond the circle, so the knob has to stop at 0.8.
    Glide(PixelAt(rest + Vec2(4, 3)), 10);
    Step(5);
    EXPECT_NEAR(Length(Vec2(Joystick().GetObject().Position()) - rest), 0.8f, 0.01f);
    Release();
    EXPECT_EQ(Vec2(Joystick().GetObject().Position()), rest);
}

TEST_F(PosterMakerTest, DroppingWithASecondFingerWhileSteeringStopsTheMotor) {
    JumpIntoGame("PosterMaker");
    AwaitStickerReady();
    Press(PixelOf(Joystick()));
    Glide(PixelAt(Joystick().InitialPosition() + Vec2(0.5f, 0)), 10);
    const Ref<AudioSource> motor = Joystick().MovementSound();
    ASSERT_TRUE(motor && motor->IsPlaying());

    // Finger 1 is the second one; the first still holds the knob.
    player->Down(1, PixelOf(DropButton()));
    Step();
    player->Up(1);
    Await("the drop", [] { return !Joystick().IsEnabled(); });
    // Steering goes on after the drop, as that is what could start the sound again.
    Glide(PixelAt(Joystick().InitialPosition() + Vec2(-0.5f, 0)), 10);
    Wait(1);
    EXPECT_FALSE(motor && motor->IsPlaying()) << "the motor sound goes on while the finger still steers";
    Release();
}

TEST_F(PosterMakerTest, PressesBeforeTheStickerIsReadyAreIgnored) {
    JumpIntoGame("PosterMaker");
    Await("the crane to come in", [] { return static_cast<bool>(View().CurrentSticker()); });
    // Calls the handler directly, so the game itself has to refuse the press.
    Control().OnPlaceStickerButtonClick();
    AwaitStickerReady();
    EXPECT_EQ(Control().Model().GetCurrentPuzzle().NumStickersPlaced, 0);
    EXPECT_TRUE(View().CurrentSilhouette()->GetObject().IsActive()) << "nothing was dropped";
}

}  // namespace
