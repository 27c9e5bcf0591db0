/*
 * Pins the order in which components hear their hooks, and what becomes of objects, scenes and
 * poses when code steps in halfway. Tests spawn content from YAML, let frames pass with Step, and
 * compare the trace that all probes share. Reactions put into Probe::on call back into the engine
 * from inside a hook. Because the trace is shared, it has to be emptied before the part that a
 * test measures.
 */
#include "engine/scene/Probe.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LifecycleTest : GameTest {
    // The trace is a global that outlives each test, so whatever an earlier one left is thrown
    // away.
    LifecycleTest() { Probe::Take(); }

    std::string TraceOfFrame() {
        Probe::Take();
        Step();
        return Probe::Take();
    }
};

TEST_F(LifecycleTest, HooksFollowExecutionOrderThenCreationOrder) {
    Spawn(
        "{name: a, Probe: {}, children: {b: {Probe: {enabled: false}}, c: {EarlyProbe: {}}, d: {active: false, Probe: "
        "{}}}}");
    // EarlyProbe has execution order -1, so c goes before its parent. The disabled b is created
    // but not enabled, and the inactive d hears nothing yet.
    EXPECT_EQ(Probe::Take(), "c.create c.enable a.create a.enable b.create");
    EXPECT_EQ(TraceOfFrame(), "c.start a.start c.update a.update");

    Find("a")->FindChild("d")->SetActive(true);
    Find("b")->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(Probe::Take(), "d.create d.enable b.enable");
    // d was enabled first, yet b starts first, because creation decides the order. Both starts
    // come before the first update of the frame.
    EXPECT_EQ(TraceOfFrame(), "b.start d.start c.update a.update b.update d.update");

    Find("a")->SetActive(false);
    // A disable hook put off until the frame would show up here, as the trace is emptied just
    // before the step.
    EXPECT_EQ(TraceOfFrame(), "");
}

TEST_F(LifecycleTest, AnObjectMayDeactivateItselfInsideItsCreationHook) {
    (*Probe::on)["a.create"] = [](Probe& probe) { probe.GetObject().SetActive(false); };
    const Ref<Object> a = Spawn("{name: a, Probe: {}, children: {b: {Probe: {}}}}");
    EXPECT_EQ(Probe::Take(), "a.create");
    a->SetActive(true);
    // The create hook of a does not run twice. Its child b was held back by the deactivation and
    // is created only now.
    EXPECT_EQ(Probe::Take(), "a.enable b.create b.enable");
}

TEST_F(LifecycleTest, DestructionFromACallbackWaitsForTheEndOfTheFrameAndTakesChildren) {
    const Ref<Object> a = Spawn("{name: a, Probe: {}, children: {b: {Probe: {}}, never: {active: false, Probe: {}}}}");
    const Ref<Probe> b = Find("b")->GetComponent<Probe>();
    const Ref<Object> c = Spawn("{name: c, Probe: {}}");
    Step();
    (*Probe::on)["a.update"] = [&](Probe&) { a->Destroy(), a->Destroy(), b->DestroyComponent(), Destroy({}); };
    (*Probe::on)["b.destroy"] = [&](Probe&) { c->GetComponent<Probe>()->DestroyComponent(); };

    // Although a is destroyed twice and b's component is also destroyed by itself, each probe
    // hears its end once. c still gets its update, and its own end, asked for in b's destroy hook,
    // follows in the same frame. The child that was not active has no hooks to hear.
    EXPECT_EQ(TraceOfFrame(), "a.update b.update c.update a.disable b.disable a.destroy b.destroy c.disable c.destroy");
    EXPECT_FALSE(a || b || c->GetComponent<Probe>());
    Object::Create("takes the freed slot");
    // The old reference must stay empty after a new object is made, so using it throws instead of
    // reaching something else.
    EXPECT_THROW(b->Note("late"), EmptyRefError);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    Spawn("{name: a, children: {b: {Probe: {}}, c: {Probe: {}}}}");
    (*Probe::on)["b.start"] = [](Probe& probe) { probe.partner->Note("x"); };
    // `partner` is empty, so the start hook of b throws. c still starts, and b itself gets its
    // update in the same frame.
    EXPECT_EQ(TraceOfFrame(), "b.start c.start b.update c.update");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("a/b:Probe")));
}

TEST_F(LifecycleTest, SceneLoadsReplaceAddAndHold) {
    AddContent("test/scenes", R"(assets:
  one: {scene: One, children: {old: {Probe: {}}, kept: {Probe: {}}}}
  two: {scene: Two, children: {new: {Probe: {}}}})");
    Scenes::Load("One");
    Step();
    Scenes::KeepAcrossLoads(*Find("kept"));

    const SceneLoad held = Scenes::Load("Two", LoadMode::Single, Activation::Held);
    Step(3);
    // A held load stays at kReady however many frames pass, until Activate lets the next frame
    // swap the scenes.
    EXPECT_EQ(held.Progress(), SceneLoad::kReady);
    held.Activate();
    // The old scene is gone before the new one is created. `kept` goes on updating without a
    // second start.
    EXPECT_EQ(TraceOfFrame(), "old.disable old.destroy new.create new.enable new.start kept.update new.update");
    EXPECT_TRUE(held.IsDone());

    Scenes::Load("One", LoadMode::Additive);
    const SceneLoad missing = Scenes::Load("Twoo");
    Step();
    EXPECT_TRUE(Find("old") && Find("new") && missing.IsDone());
    // The failed load counts as done and the additive one does not take over, so new objects still
    // go to Two.
    EXPECT_EQ(Object::Create("orphan")->GetScene()->Name(), "Two");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Did you mean 'Two'?")));

    Probe::Take();
    Restart();
    const std::string ending = Probe::Take();
    // The last quit must precede the first destroy. Without any quit, rfind returns npos, the
    // largest value, and the check fails.
    EXPECT_LT(ending.rfind(".quit"), ending.find(".destroy"));
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseThroughMirrorsAndFlatScales) {
    Spawn(R"(children:
  mirrored: {position: [1, 2], rotation: 30, scale: [-2, 2, 0]}
  flat: {scale: 0}
  thing: {position: [3, 4], rotation: 50, children: {inner: {position: [1, 0]}}})");
    const Ref<Object> thing = Find("thing");
    // World position before any reparenting, about (3.64, 4.77): one unit from (3, 4) at 50
    // degrees.
    const Vec3 inner = Find("inner")->Position();

    thing->SetParent(Find("mirrored"));
    EXPECT_LT(Distance(Find("inner")->Position(), inner), 1e-4f);
    EXPECT_NEAR(thing->Angle(), 50, 1e-3f);

    thing->SetParent(Find("flat"));
    thing->SetParent({});
    // A scale of 0 cannot be divided out, so passing through such a parent must leave finite
    // numbers and a height that is not zero.
    EXPECT_TRUE(std::isfinite(Length(thing->Position()) + Length(thing->LocalScale())));
    EXPECT_NE(thing->LocalScale().y, 0);

    thing->SetParent(Find("inner"));
    // `inner` is a child of `thing`, so the move is refused and logged, and `thing` stays without
    // a parent.
    EXPECT_FALSE(thing->Parent());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("inside itself")));

    thing->SetLocalEuler({20, -90, -10});
    // Angles read back between 0 and 360: -90 becomes 270 and -10 becomes 350.
    EXPECT_LT(Distance(thing->LocalEuler(), {20, 270, 350}), 1e-2f);
}

}  // namespace
}  // namespace engine
