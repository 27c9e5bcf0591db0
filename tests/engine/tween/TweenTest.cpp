/*
 * Plays tweens frame by frame and checks where objects stand after a given number of steps. The
 * figures rest on sixty steps to a second, so Step(30) is half a second. Each tween has an owner
 * and a target, and the fixture makes one object for each. Callbacks append marks to a shared
 * list, which shows both whether they ran and in what order.
 */
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public GameTest {
protected:
    float X() const { return thing->Position().x; }
    std::function<void()> Note(int mark) {
        return [this, mark] { notes.push_back(mark); };
    }
    // Linear, so that expected positions can be worked out by simple proportion.
    Tween SlideTo(float x, float seconds) { return tween::MoveX(*owner, *thing, x, seconds).Ease(Ease::Linear); }

    Ref<Object> owner = Object::Create("Owner");
    Ref<Object> thing = Object::Create("Thing");
    std::vector<int> notes;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : AllValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart and may differ by 0.05 at most, which
            // allows steep curves but no break.
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << NameOf(ease) << " " << i;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
}

TEST_F(TweenTest, EasesOutAndLandsExactlyOnTime) {
    thing->SetPosition(Vec3(0, 0, 7));
    const Tween move = tween::Move(*owner, *thing, Vec2(0.7f, 4), 0.5f).OnComplete(Note(1));
    Step(15);
    // Half of the time has passed, and the default curve has covered three quarters of the way: 4
    // * (1 - 0.5 * 0.5) = 3.
    EXPECT_NEAR(thing->Position().y, 3, 1e-4f);
    Step(14);
    EXPECT_TRUE(move.IsPlaying());
    Step();
    // Compared exactly, so the last frame must set the target value itself and not a sum of small
    // steps. The z of 7 is untouched by a move in two dimensions.
    EXPECT_EQ(thing->Position(), Vec3(0.7f, 4, 7));
    EXPECT_TRUE(move.IsDone());
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(TweenTest, WithoutLengthItCompletesInTheNextFrameAndNotBefore) {
    // The object already stands at 0, so a tween based on speed has no distance to cover and thus
    // no length.
    SlideTo(0, 5).SpeedBased().OnComplete(Note(1));
    tween::MoveY(*owner, *thing, 2, 0).OnComplete(Note(2));
    tween::Sequence(*owner).OnComplete(Note(3));
    tween::FollowLocalPath(*owner, *owner, {Vec3(), Vec3()}, 0).OnComplete(Note(4));
    // Endless as well as without length: it must neither complete nor hang the frame, so mark 5 is
    // missing below.
    tween::Scale(*owner, *thing, 0, 0).Forever().OnComplete(Note(5));
    EXPECT_THAT(notes, ElementsAre());
    Step();
    EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(thing->Position(), Vec3(0, 2, 0));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayUnlessItIsAFromTween) {
    // Based on speed, the 10 means units per second and not seconds.
    SlideTo(20, 10).SpeedBased().Delay(0.5f);
    // A From tween takes its place at once, delay or not: y jumps to 0 + 3 and later returns to 0.
    tween::MoveY(*owner, *thing, 3, 1).Relative().From().Delay(0.5f);
    EXPECT_EQ(thing->Position().y, 3);
    Step(10);
    thing->SetPosition(Vec2(10, 3));
    Step(50);
    // After 60 steps the slide has run for half a second since its delay. It started from the 10
    // set meanwhile, so 10 + 10 * 0.5 = 15.
    EXPECT_NEAR(X(), 15, 1e-3f);
    Step(30);
    EXPECT_EQ(thing->Position(), Vec3(20, 0, 0));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwnerButOutlastsDeactivation) {
    const Ref<Object> doomed = Object::Create("Doomed");
    tween::MoveX(*owner, *doomed, 1, 0.1f).OnComplete(Note(1));
    // Here the owner is the one destroyed, while the target lives on.
    tween::MoveY(*doomed, *thing, 1, 0.1f).OnComplete(Note(2));
    SlideTo(1, 0.1f).OnComplete(Note(3));
    doomed->Destroy();
    thing->SetActive(false);
    Step(10);
    EXPECT_THAT(notes, ElementsAre(3));
}

TEST_F(TweenTest, CompletingRunsTheCallbackAtOnceAndThatMayKillAndStartOthers) {
    const Tween other = tween::MoveY(*owner, *thing, 1, 1).OnComplete(Note(1));
    // Declared ahead of its value so that the callback can capture it by reference and use it
    // while it completes.
    Tween first;
    first = SlideTo(5, 1).Delay(3).OnComplete([&] {
        notes.push_back(2);
        // Completing again from within its own callback must do nothing; otherwise mark 2 would
        // appear twice or the call would recurse.
        first.Complete();
        tween::KillAll(*thing);
        // Started after KillAll, so it survives and carries the object from 5 to 6.
        SlideTo(6, 0.1f);
    });
    first.Complete();
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(other.IsActive());
    Step(70);
    EXPECT_EQ(thing->Position(), Vec3(6, 0, 0));
    EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(TweenTest, TheNewestWinsAndEachCanBePausedOrKilledById) {
    SlideTo(60, 1);
    SlideTo(-60, 1).Id("Back");
    Step(10);
    EXPECT_LT(X(), 0);
    tween::KillById("Back");
    Step(10);
    tween::PauseAll(*thing);
    Step(10);
    // The first slide went on underneath the newer one and shows again once that is killed: 20 of
    // 60 steps give 20. The ten paused steps add nothing.
    EXPECT_NEAR(X(), 20, 1e-3f);
    tween::ResumeAll(*thing);
    Step(10);
    EXPECT_NEAR(X(), 30, 1e-3f);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCalls) {
    tween::Sequence(*owner)
        .Call(Note(1))
        .Then(SlideTo(10, 0.5f))
        .With(tween::MoveY(*owner, *thing, 1, 0.1f).Loops(2, LoopMode::Yoyo))
        .Wait(0.5f)
        .Then(SlideTo(20, 0.5f).OnComplete(Note(2)))
        .Loops(2)
        .OnComplete(Note(3));
    // One pass lasts 1.5 seconds, or 90 steps. After 75 the second slide is halfway from 10 to 20.
    Step(75);
    EXPECT_NEAR(X(), 15, 1e-3f);
    EXPECT_EQ(thing->Position().y, 0);
    Step(30);
    // Step 105 is a quarter of a second into the second pass, where the first slide begins again
    // from 0 and is halfway to 10.
    EXPECT_NEAR(X(), 5, 1e-3f);
    Step(75);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre(1, 2, 1, 2, 3));
}

TEST_F(TweenTest, ASequenceOfEndlessTweensPlaysUntilItIsKilled) {
    const Tween wave = SlideTo(6, 1).Forever(LoopMode::Yoyo);
    const Tween both = tween::Sequence(*owner).Then(wave).With(tween::Spin(*owner, *thing, 360, 2).Forever());
    // Nine full rounds and a sixth of the tenth, which runs backwards: 6 - 6 / 6 = 5.
    Step(60 * 9 + 10);
    EXPECT_NEAR(X(), 5, 1e-3f);
    // An endless tween has no end to jump to, so completing leaves the object where it is and
    // stops the steps with it.
    both.Complete();
    Step(10);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_FALSE(wave.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledCallsComeWhileTimeStandsStill) {
    Time::SetScale(0);
    tween::After(*owner, 0.1f, Note(1));
    tween::After(*owner, 0.1f, Note(2)).Unscaled();
    Step(10);
    EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(TweenTest, TurnsJumpsAndPathsTakeTheirOwnWay) {
    thing->SetAngle(350);
    tween::Rotate(*owner, *thing, 30, 1).Ease(Ease::Linear);
    tween::Jump(*owner, *thing, {4, 0, 0}, 2, 1);
    tween::FollowLocalPath(*owner, *owner, {{1, 1, 0}, {2, 0, 0}}, 1).Ease(Ease::Linear);
    Step(30);
    // From 350 to 30 the short way is 40 degrees forward through 0, so halfway is 370, which is
    // 10.
    EXPECT_NEAR(thing->Angle(), 10, 1e-2f);
    // Halfway through the jump x is 2 of 4 and the height is at its peak of 2. The path's two legs
    // are equally long, so its middle is the first corner.
    EXPECT_LT(Distance(thing->Position(), {2, 2, 0}), 1e-3f);
    EXPECT_LT(Distance(owner->Position(), {1, 1, 0}), 1e-3f);
    Step(30);
    EXPECT_EQ(thing->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(owner->Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, ShakesAndPunchesComeBackToWhereTheyBegan) {
    thing->SetPosition(Vec2(1, 2));
    tween::ShakePosition(*owner, *thing, 0.5f, 0.5f);
    tween::ShakeRotation(*owner, *thing, 30, 0.5f);
    tween::PunchScale(*owner, *thing, 0.2f, 0.5f);
    Step(5);
    EXPECT_NEAR(Distance(thing->Position(), {1, 2, 0}), 0.5f, 1e-3f);
    EXPECT_NEAR(std::abs(DeltaAngle(0, thing->Angle())), 30, 0.1f);
    EXPECT_GT(thing->LocalScale().x, 1.1f);
    Step(25);
    // Exact comparison: the start values must be put back at the end and not just approached.
    EXPECT_EQ(thing->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(thing->Angle(), 0);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, APopInShowsNothingUntilItBeginsThenOvershootsAndLandsOnItsSize) {
    thing->SetLocalScale(Vec3(2));
    const Ref<Object> other = Object::Create("Other");
    tween::PopIn(*owner, *thing, 1).Delay(0.5f);
    // With four arguments the third is the final size and the fourth the time, while the call
    // above gives just the time and grows to the scale the object had.
    tween::PopIn(*owner, *other, 0.5f, 1);
    Step(29);
    EXPECT_EQ(thing->LocalScale(), Vec3(0)) << "nothing shows through the delay";
    float largest = 0;
    for (int frame = 0; frame < 62; ++frame) {
        Step();
        largest = std::max(largest, thing->LocalScale().x);
    }
    EXPECT_GT(largest, 2.1f) << "it grows a little past its size";
    EXPECT_EQ(thing->LocalScale(), Vec3(2)) << "to the scale it had";
    EXPECT_EQ(other->LocalScale(), Vec3(0.5f)) << "or to the size asked";
}

TEST_F(TweenTest, FadingLeavesTheColourAloneAndBelongsToTheComponent) {
    const Ref<SpriteRenderer> picture = thing->AddComponent<SpriteRenderer>();
    // Runs alongside the fade and ends sooner. The fade must write nothing but the alpha, or the
    // red would be lost.
    tween::Tint(*owner, *picture, {1, 0, 0, 1}, 0.1f);
    tween::Fade(*owner, *picture, 0.5f, 0.2f);
    // Both tweens have the component as their target, so killing those of its object leaves them
    // running.
    tween::KillAll(*thing);
    Step(12);
    EXPECT_EQ(picture->Tint(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, ASetterThatThrowsIsReportedOnceAndStopsNoOtherTween) {
    tween::Value(*owner, 0, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
    SlideTo(1, 0.1f);
    Step(6);
    // Six steps but one problem, so the tween is dropped after its first throw and not called
    // again in each frame.
    EXPECT_EQ(TakeProblems().size(), 1u);
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
