/*
 * Runs a CodeAnimator on a spawned object and compares where the object stands, or how it is
 * turned, with figures worked out from the fields. The object is described in text, time passes
 * through Step and Wait, and the position is read back. The preview case goes another way: frame
 * time does not move it, and it is advanced by hand through static CodeAnimation functions that
 * share one preview pointer.
 */
#include "WickFramework/animation/CodeAnimator.h"

#include "WickFramework/animation/AnimationData.h"
#include "WickFramework/animation/CodeAnimatorExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using engine::Vec3;
namespace shortcuts = CodeAnimatorExtensions;

class CodeAnimatorTest : public GameTest {
protected:
    /// On an object at x 5, lasting half a second.
    Ref<CodeAnimator> Animator(const std::string& fields) {
        // The new object replaces the last one in thing, so X() follows the latest spawn.
        thing = Spawn("{position: [5, 0], CodeAnimator: {Duration: 0.5, UseY: false, " + fields + "}}");
        return thing->GetComponent<CodeAnimator>();
    }
    float X() const { return thing->Position().x; }

    Ref<Object> thing;
};

TEST_F(CodeAnimatorTest, PlaysByItselfInEachMode) {
    struct Case {
        const char* fields;
        float first, last, targetAfter;
    };
    // Relative adds the target to the start, 5 + 2 = 7. With To false the object runs from 3 back
    // to 5, and XTarget then holds 5. Two iterations go out and return, and still complete once.
    for (const Case& each : {Case{"XTarget: 2", 5, 2, 2}, Case{"XTarget: 2, IsRelative: true", 5, 7, 2},
                             Case{"XTarget: 3, To: false", 3, 5, 5}, Case{"XTarget: 2, Iterations: 2", 5, 5, 2}}) {
        SCOPED_TRACE(each.fields);
        const auto animator = Animator(each.fields);
        int completions = 0;
        animator->OnComplete.Subscribe(*animator, [&] { ++completions; });
        Step();
        // The tolerance leaves room for the movement of that first frame.
        EXPECT_NEAR(X(), each.first, 0.15);
        Wait(1.3f);
        EXPECT_NEAR(X(), each.last, 1e-4);
        EXPECT_EQ(animator->XTarget, each.targetAfter);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CodeAnimatorTest, RewindsToWhereItBeganWhateverItsTargets) {
    for (const std::string fields : {"IsLocal: true", "IsRelative: true", "UseTransform: true"}) {
        const auto animator = Animator("AutoPlay: false, XTarget: 2, " + fields);
        animator->ToTransform = Object::Create("Goal");
        animator->PlayAndReverse();
        Wait(0.3f);
        EXPECT_GT(std::abs(X() - 5), 1) << fields;
        // Called again 0.3 s into a 0.5 s run, this turns the movement round, and 0.7 s is ample
        // for the way back.
        animator->PlayAndReverse();
        Wait(0.7f);
        EXPECT_NEAR(X(), 5, 1e-4) << fields;
        EXPECT_EQ(animator->XTarget, 2);
    }
}

TEST_F(CodeAnimatorTest, AnEndlessTurnGoesOnUntilItIsSwitchedOff) {
    const auto animator = Animator("AnimationType: Rotate, ZTarget: 30, Iterations: -1, LoopType: Incremental");
    // Four turns of 30 degrees fit into 2 s, about 120 in all, because Incremental adds each turn
    // to the last.
    Wait(2);
    animator->PlaySwitch();
    const float angle = thing->Angle();
    Wait(0.5f);
    EXPECT_GT(angle, 100);
    EXPECT_EQ(thing->Angle(), angle);
}

TEST_F(CodeAnimatorTest, APreviewIsSteppedByHandAndPutsTheObjectBack) {
    engine::RunOptions::Current().editor = true;
    const auto animator = Animator("XTarget: 9");
    const auto preview = std::make_shared<AnimationData>(AnimationData{.Trans = thing, .AnimationTime = 2, .X = 9});
    *CodeAnimation::_animationPreviewData = preview;
    animator->Play();
    Wait(0.2f);
    CodeAnimation::PreparePreview();
    // A quarter of the 2 s covers a quarter of the way from 5 to 9, which gives 6.
    CodeAnimation::ManualAnimation(0.5f);
    EXPECT_NEAR(X(), 6, 1e-3);
    // This step overshoots the end. The surplus is dropped at 9, and the next half second runs
    // back by 1 to 8.
    CodeAnimation::ManualAnimation(2);
    CodeAnimation::ManualAnimation(0.5f);
    EXPECT_NEAR(X(), 8, 1e-3);
    EXPECT_TRUE(animator->IsRunningPreview);

    preview->isPlaying = false;
    animator->Stop();
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(animator->IsRunningPreview || *CodeAnimation::_animationPreviewData);
}

TEST_F(CodeAnimatorTest, ShortcutsEndWhereTheySay) {
    thing = Spawn("{scale: [2, 2, 1], SpriteRenderer: ui/plates/rounded}");
    const auto sprite = thing->GetComponent<engine::SpriteRenderer>();
    shortcuts::ScaleIn(*thing, *thing);
    EXPECT_EQ(thing->LocalScale(), Vec3(0));
    shortcuts::FadeOut(*thing, *sprite);
    Wait(0.5f);
    EXPECT_EQ(sprite->Tint().a, 0);

    shortcuts::Pulse(*thing, *thing);
    Wait(0.22f);
    // The pulse peaks a tenth above the scale of 2. The jump then starts on the same object, and
    // the scale must still settle at its old value.
    EXPECT_NEAR(thing->LocalScale().x, 2.2, 0.02);
    shortcuts::JumpX(*thing, *thing, 0.2f, 1, 1);
    Wait(1);
    EXPECT_LT(engine::Distance(thing->LocalScale(), Vec3(2, 2, 1)), 1e-4);
    EXPECT_GT(X(), 3);
}

}  // namespace
}  // namespace wick
