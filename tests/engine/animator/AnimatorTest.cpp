/*
 * Runs small animators built from YAML and reads back what they did to the objects below them. The
 * tests set a trigger or play a state, let game time pass, then compare transforms, active flags
 * or alpha with values worked out from the keys and the rest pose. Most share the template and the
 * fixture's animator and box; the canvas and mistake tests spawn content of their own.
 */
#include "engine/animator/Animator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"
#include "support/GameTest.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Animated scales multiply the rest value and positions add to it. Box rests at scale 2 and x 1,
// so the end of Grow, with keys 3 and 4, shows scale 6 and x 5. Changing a key or the rest pose
// changes the numbers expected below.
constexpr const char* kTemplate = R"(
Animator:
  states:
    Idle: {length: 1.5, loop: true}
    Grow: {Box.scale: "0 1, .5 3 linear", Box.x: "0 0, .5 4 linear", Star.active: .25 on, next: Big}
    Big: {Box.scale: 3, Box.x: 4, Star.active: on}
    Shrink: {reverse: Grow, events: .5 gone}
  triggers: {Break: Shrink}
  onEvent: {gone: [{Object.SetActive: [false]}]}
children:
  Box: {position: [1, 0], scale: 2, children: {Star: {active: false}}}
)";

class AnimatorTest : public GameTest {
protected:
    Ref<Animator> animator = Spawn(kTemplate)->GetComponent<Animator>();
    Ref<Object> box = animator->GetObject().Child(0);
};

TEST_F(AnimatorTest, ATriggerAppliesAtTheNextEvaluationAndItsStateLeadsOn) {
    animator->SetTrigger("Grow");
    // Still the length of Idle: the trigger waits for the next evaluation.
    EXPECT_EQ(animator->StateLength(), 1.5f);
    Wait(0.25f);
    EXPECT_EQ(animator->StateLength(), 0.5f);
    // Halfway between the keys 1 and 3 the factor is 2, and the rest scale of 2 makes it 4.
    EXPECT_NEAR(box->LocalScale().x, 4, 0.01f);
    EXPECT_TRUE(WaitUntil([&] { return animator->NormalizedTime() >= 1; }));
    EXPECT_EQ(animator->StateName(), "Grow");
    // The finished state stays current until one more evaluation follows `next`.
    Step();
    EXPECT_EQ(animator->StateName(), "Big");
    EXPECT_EQ(box->LocalPosition().x, 5);
}

TEST_F(AnimatorTest, RebindingRestoresWhatWasAnimatedInAClone) {
    animator->Play("Big");
    Step();
    const Ref<Animator> clone = Instantiate(animator);
    clone->SetTrigger("Grow");
    // Undoes the pose copied from Big and also drops the pending trigger, which is why the clone
    // is in Idle after the step below.
    clone->Rebind();
    const Ref<Object> clonedBox = clone->GetObject().Child(0);
    EXPECT_EQ(clonedBox->LocalScale().x, 2);
    EXPECT_EQ(clonedBox->LocalPosition().x, 1);
    EXPECT_FALSE(clonedBox->Child(0)->IsActiveSelf());
    EXPECT_TRUE(box->Child(0)->IsActiveSelf());
    Step();
    EXPECT_EQ(clone->StateName(), "Idle");
}

TEST_F(AnimatorTest, AMoveByOtherCodeBecomesTheRest) {
    Step();
    box->SetLocalPosition(Vec2(10, 0));
    Step();
    animator->SetTrigger("Grow");
    Wait(1);
    // The new rest of 10 plus the last key of Grow, 4. Without adopting the move it would be 1 + 4
    // = 5.
    EXPECT_EQ(box->LocalPosition().x, 14);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingStartsOver) {
    animator->SetTrigger("Break");
    Wait(0.25f);
    animator->SetEnabled(false);
    Wait(1);
    // Shrink runs Grow backwards, so after 0.25 s the offset is 2 on a rest of 1. The second spent
    // disabled adds nothing.
    EXPECT_NEAR(box->LocalPosition().x, 3, 0.01f);
    animator->SetEnabled(true);
    // Takes the state from 0.25 s past the event at 0.5 s, whose action deactivates the animator's
    // own object.
    Wait(0.3f);
    ASSERT_FALSE(animator->GetObject().IsActive());
    animator->GetObject().SetActive(true);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ItMovesAndFadesCanvasElements) {
    const Ref<Object> canvas = Spawn(R"(
Canvas: {}
Animator: {states: {Away: {Panel.y: .5 -100, Panel.alpha: .5 .25}}}
children:
  Panel: {position: [0, -20], Element: {anchor: Top}, CanvasGroup: {}}
)");
    Wait(1);
    // The rest of -20 plus the key of -100.
    EXPECT_NEAR(canvas->Child(0)->GetComponent<Element>()->AnchoredPosition().y, -120, 0.01f);
    EXPECT_EQ(canvas->Child(0)->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
}

TEST_F(AnimatorTest, MistakesInContentNameTheirLineAndAHint) {
    // The animator is on the second line of the spawned text, hence the ".yaml:2" expected with
    // each hint.
    const std::pair<std::string, std::string> cases[] = {{"{states: {A: {Boxx.x: 1}}}", "'Box'"},
                                                         {"{states: {Idle: {next: Idel}}}", "'Idle'"},
                                                         {"{states: {A: {Box.active: yes}}}", "on nor off"},
                                                         {"{states: {A: {events: 1 pop}}, onEvent: {pip: []}}", "pop"}};
    for (const auto& [yaml, hint] : cases) {
        EXPECT_THAT([&] { Spawn("children: {Box: {}}\nAnimator: " + yaml); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:2"), HasSubstr(hint))));
    }
}

}  // namespace
