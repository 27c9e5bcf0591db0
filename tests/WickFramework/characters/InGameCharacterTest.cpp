/*
 * Checks which animation a character shows after touches and win or lose calls, and where an
 * offscreen character's picture stands meanwhile. Friend spawns the character under a camera of
 * fixed size, so positions can be worked out by hand.
 */
#include "WickFramework/characters/InGameCharacter.h"

#include "engine/core/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "support/GameTest.h"

namespace wick {
namespace {

class InGameCharacterTest : public GameTest {
protected:
    Ref<InGameCharacter> Friend(const std::string& fields) {
        // Twice as wide as high with a half height of 4, the view reaches from -8 to 8 and from -4
        // to 4.
        engine::Screen::SetPixels({1600, 800});
        Spawn("Camera: {halfHeight: 4}");
        return Spawn("{extends: cast/in_game, with: {who: vexie}, InGameCharacter: {" + fields + "}}")
            ->GetComponent<InGameCharacter>();
    }
};

TEST_F(InGameCharacterTest, AnswersATouchOnlyWhileIdling) {
    const auto vexie = Friend("_touchAnimations: [Common/wave]");
    vexie->StartWinAnimation();
    Tap(*vexie);
    EXPECT_EQ(vexie->CurrentAnimation(), "Common/win");
    ASSERT_TRUE(WaitUntil([&] { return vexie->CurrentAnimation() == "Common/idle"; }));
    Tap(*vexie);
    EXPECT_EQ(vexie->CurrentAnimation(), "Common/wave");
    EXPECT_TRUE(WaitUntil([&] { return vexie->CurrentAnimation() == "Common/idle"; }));
}

TEST_F(InGameCharacterTest, AnOffscreenOneSlidesInFromItsCornerAndYieldsOnlyToForce) {
    const auto vexie = Friend("_isOffscreenCharacter: true, _idleAnimationsActiveOnStart: false");
    const Object& picture = vexie->GetSkeletonComponent()->GetObject();
    vexie->ChangeHideAndShowPos({}, Vec2(2, 1));
    EXPECT_EQ(Vec2(picture.Position()), Vec2(-18, -17));

    vexie->StartWinAnimation(2.0f);
    // Without force this is ignored, and the win goes on.
    vexie->StartLoseAnimation();
    Wait(0.4f);
    EXPECT_EQ(vexie->CurrentAnimation(), "Common/win");
    // The shown place is the lower left corner plus the given offset: -8 + 2 = -6 and -4 + 1 = -3.
    EXPECT_EQ(Vec2(picture.Position()), Vec2(-6, -3));
    vexie->StartLoseAnimation(/*force=*/true);
    Wait(0.5f);
    // The picture is back in hiding while the lose animation is still current.
    EXPECT_EQ(vexie->CurrentAnimation(), "Common/lose");
    EXPECT_EQ(Vec2(picture.Position()), Vec2(-18, -17));
}

}  // namespace
}  // namespace wick
