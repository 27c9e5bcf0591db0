/*
 * Checks CodeAnimation by stepping the game frame by frame and reading where an object stands. The
 * fixture gives each test a new owner and thing, and an iteration of four linear steps, so many
 * expected values are quarters of the way: a move from 0 to 4 is at 1 after one step. Runs of 10
 * or 20 steps go past the end of the animation, or show that nothing moves any more.
 */
#include "WickFramework/animation/CodeAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using enum CurveType;
using engine::Vec3;
using testing::ElementsAre;

class CodeAnimationTest : public GameTest {
protected:
    /// A little under four frames, so that an iteration takes four steps whatever the rounding.
    static constexpr float kFourSteps = engine::Time::kFrame * 3.999f;

    TapAnimation Animate(const PoseTargets& targets, AnimationOptions how = {}) {
        return CodeAnimation::Animate(*owner, *thing, kFourSteps, LINEAR, targets, std::move(how));
    }
    float X() const { return thing->Position().x; }

    Ref<Object> owner = Object::Create("Owner");
    Ref<Object> thing = Object::Create("Thing");
};

TEST_F(CodeAnimationTest, CurvesFollowTheEasingOfTheirName) {
    // Fails when a CurveType is added without its standard curve, which the loop over the eases
    // could miss.
    ASSERT_EQ(StandardCurves().size(), engine::AllValues<CurveType>().size());
    for (const engine::Ease ease : engine::AllValues<engine::Ease>()) {
        std::string name;
        // Turns the name of an Ease into that of its CurveType by putting an underscore before
        // each capital but the first: InOutQuad becomes IN_OUT_QUAD.
        for (const char letter : engine::NameOf(ease)) {
            if (std::isupper(letter) && !name.empty()) name += '_';
            name += char(std::toupper(letter));
        }
        const engine::Curve& curve = CodeAnimation::GetCurve(engine::ParseEnum<CurveType>(name).value());
        for (const float t : {-0.1f, 0.0f, 0.21f, 0.68f, 1.0f, 1.1f}) {
            EXPECT_NEAR(curve.Evaluate(t), engine::Eased(ease, t), 0.005f) << name << " at " << t;
        }
    }
    EXPECT_EQ(CodeAnimation::GetCurve(SOFT_LOOP).Evaluate(1), 0);
}

TEST_F(CodeAnimationTest, CallbacksComeAtTheirFrames) {
    std::vector<std::int64_t> frames;
    const auto note = [&, start = engine::Time::Frame()] { frames.push_back(engine::Time::Frame() - start); };
    const TapAnimation anim =
        Animate({.x = 4}, {.iterations = 2, .onComplete = note, .onAfterIteration = note, .onBeforeIteration = note});
    Step(20);
    EXPECT_THAT(frames, ElementsAre(1, 5, 10, 11));
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(CodeAnimationTest, RepeatModesEndWhereTheyShould) {
    const struct {
        LoopType loopType;
        int iterations;
        float x, angle;
    } cases[] = {{LoopType::Yoyo, 2, 1, 0},
                 {LoopType::Yoyo, 0, 3, 30},
                 {LoopType::Restart, 2, 3, 30},
                 {LoopType::Incremental, 3, 7, 90}};
    // The cases share one object, so each starts again from x 1 and angle 0. The target is 2
    // further on, so three incremental iterations end at 1 + 3 * 2 = 7, and their angle at 3 * 30
    // = 90.
    for (const auto& each : cases) {
        thing->SetPosition(Vec2(1, 0));
        thing->SetAngle(0);
        Animate({.x = 3, .rotation = 30}, {.iterations = each.iterations, .loopType = each.loopType});
        Step(20);
        EXPECT_NEAR(X(), each.x, 1e-4f) << engine::NameOf(each.loopType);
        EXPECT_NEAR(engine::DeltaAngle(thing->Angle(), each.angle), 0, 0.01f) << engine::NameOf(each.loopType);
    }
}

TEST_F(CodeAnimationTest, TurnsTheShortWayAndLeavesOtherAxesFree) {
    thing->SetAngle(350);
    Animate({.y = 4, .rotation = 10});
    Step(2);
    // Interferes in mid-animation: x has no target and keeps the 9, while y is worked out from
    // where it started and still reaches 3 of 4 in spite of the 0.
    thing->SetPosition(Vec2(9, 0));
    Step();
    // Three quarters of the 20 degrees from 350 up to 10 is 15, and 365 is the same angle as 5.
    EXPECT_NEAR(thing->Angle(), 5, 0.05f);
    EXPECT_EQ(X(), 9);
    EXPECT_NEAR(thing->Position().y, 3, 0.01f);
}

TEST_F(CodeAnimationTest, PausedAndStoppedAnimationsGoOnFromWhereTheyStood) {
    const TapAnimation anim = Animate({.x = 4});
    Step();
    anim.Pause();
    Step(10);
    EXPECT_NEAR(X(), 1, 0.01f);
    anim.Resume();
    Step();
    anim.Stop();
    Step(10);
    EXPECT_NEAR(X(), 2, 0.01f);
    EXPECT_FALSE(anim.IsPlaying());
    CodeAnimation::Resume(anim);
    EXPECT_NEAR(X(), 3, 0.01f);
}

TEST_F(CodeAnimationTest, APersistentDelayComesTwiceBeforeTheFirstIteration) {
    Animate({.x = 4}, {.delay = 0.5f, .delayPersistent = true});
    // A single delay of 0.5 s would have let the object move by now. Two of them end at 1 s, and
    // the next wait goes past that and the iteration.
    Wait(0.95f);
    EXPECT_EQ(X(), 0);
    Wait(0.2f);
    EXPECT_EQ(X(), 4);
}

TEST_F(CodeAnimationTest, EndsSilentlyWithItsTargetOrItsOwner) {
    // These point to the fixture's own refs, so that the destroyed object can be replaced and the
    // second pass begins with both alive.
    for (Ref<Object>* doomed : {&thing, &owner}) {
        Animate({.x = 4}, {.onComplete = [] { ADD_FAILURE(); }});
        Step(2);
        (*doomed)->Destroy();
        Step(10);
        *doomed = Object::Create("Next");
    }
}

TEST_F(CodeAnimationTest, JumpsTurnsAndBlends) {
    const auto sprite = thing->AddComponent<engine::SpriteRenderer>();
    sprite->SetTint({1, 0.5f, 0, 1});
    float value = 0;
    CodeAnimation::AnimateJump(*owner, *thing, kFourSteps, {4, 0, 0}, 3, LINEAR);
    CodeAnimation::AnimateRotation(*owner, *thing, kFourSteps, {0, 0, 90}, LINEAR,
                                   {.iterations = 3, .loopType = LoopType::Incremental});
    // Only alpha is given, so the other channels must keep the values of the tint set above.
    CodeAnimation::BlendColor(*owner, *sprite, 0, LINEAR, {.a = 0.25f});
    CodeAnimation::AnimateValue(*owner, [&](float now) { value = now; }, 0, 8, kFourSteps, LINEAR);
    Step(2);
    EXPECT_NEAR(thing->Position().y, 3, 0.01f);
    EXPECT_NEAR(value, 5, 0.01f);
    EXPECT_EQ(sprite->Tint(), (engine::Color{1, 0.5f, 0, 0.25f}));
    Step(20);
    EXPECT_EQ(thing->Position(), Vec3(4, 0, 0));
    // Each iteration adds 90 degrees to the last, so three end at 270.
    EXPECT_NEAR(thing->Angle(), 270, 0.01f);
    EXPECT_EQ(value, 8);
}

}  // namespace
}  // namespace wick
