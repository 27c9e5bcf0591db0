/*
 * Drives scene changes through a spawned main object and three tiny scenes made on the spot.
 * Requests pass through SceneControl, which takes one at a time, covers the view and blocks input
 * while it works. The tests tell the moment a scene becomes active from the later moment when the
 * whole transition is over.
 */
#include "app/scenes/SceneControl.h"

#include "app/scenes/SceneNames.h"
#include "app/startup/Main.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace testing;
using engine::Scenes;

class SceneControlTest : public GameTest {
protected:
    SceneControlTest() {
        for (const std::string name : {"A", "B", "C"}) AddContent("test/" + name, "scene: " + name);
        Spawn("extends: boot/main");
        control = SceneControl::Instance();
        Open("A");
    }

    void Load(const std::string& scene, bool store = false, bool blockSignal = false) {
        control->LoadScreen(scene, store, blockSignal, Characters::MIMSY);
    }
    // Returns as soon as the scene is active, when the transition may still be running. Use
    // WaitForScene where the cover has to be gone.
    bool Arrives(const std::string& scene) {
        return WaitUntil([&] { return Scenes::Active()->Name() == scene; });
    }
    static bool IsInputBlocked() { return engine::Input::IsPointOverUi({10, 10}); }

    Ref<SceneControl> control;
};

TEST_F(SceneControlTest, SecondTapFromTheOldSceneIsDroppedAndKeepsTheWayBack) {
    int loads = 0;
    control->OnLoadScene.Subscribe(*control, [&] { ++loads; });
    Load("B", true);
    Step();
    EXPECT_TRUE(IsInputBlocked());
    // Both requests come while B is still on its way. Were either accepted, the load count would
    // pass 1 or A would leave the stack.
    Load("C");
    control->LoadPreviousScene(Characters::NONE);

    ASSERT_TRUE(WaitForScene("B"));
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(control->SceneStack().Names(), ElementsAre("A"));
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(SceneControlTest, RequestOfTheArrivingSceneRunsAfterwards) {
    Load("B", true);
    ASSERT_TRUE(Arrives("B"));
    // The old scene is gone by now, so this request is kept until the running transition ends, not
    // dropped.
    control->LoadPreviousScene(Characters::NONE);
    EXPECT_TRUE(WaitForScene("A"));
}

TEST_F(SceneControlTest, BackLeadsToTheSceneStoredLastAndFinallyToTheTitle) {
    // Starting from A, the loads store A, B and A again. Going back gives A, B and then the title,
    // so a scene stored twice counts only at its latest place.
    for (const std::string scene : {"B", "A", "C"}) {
        Load(scene, true);
        ASSERT_TRUE(WaitForScene(scene));
    }
    for (const std::string scene : {"A", "B", scenes::kTitle}) {
        control->LoadPreviousScene(Characters::NONE);
        ASSERT_TRUE(WaitForScene(scene));
    }
}

TEST_F(SceneControlTest, BlockedLoadStaysCoveredUntilTheSignalWhoseCompletionComesLast) {
    Load("B", false, true);
    ASSERT_TRUE(Arrives("B"));
    Wait(5);
    EXPECT_TRUE(control->IsLoading());

    int completions = 0;
    // The completion waits for the cover to leave: it has not run two frames later, but has once
    // loading is over.
    control->SignalReady(*control, [&] { ++completions; });
    Step(2);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(WaitForScene("B"));
    EXPECT_EQ(completions, 1);

    // With no load in progress the completion runs at once, within the call.
    control->SignalReady(*control, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneControlTest, FadeReplacesTheSceneAndAMissingOneLeavesTheGamePlayable) {
    control->LoadSceneWithFade("B");
    control->LoadSceneWithFade("C");
    ASSERT_TRUE(WaitForScene("B"));
    EXPECT_FALSE(Scenes::Find("A"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("SceneControl ya está en una transición.")));

    // The failed load must leave B in place and give input back.
    control->LoadSceneWithFade("Nowhere");
    ASSERT_TRUE(WaitForScene("B"));
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("No se pudo cargar la escena 'Nowhere'.")));
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(SceneControlTest, SecondMainObjectRemovesItself) {
    const Ref<Main> first = Main::Get;
    const Ref<Object> second = Spawn("extends: boot/main");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Main::Get, first);
    EXPECT_EQ(SceneControl::Instance(), control);
}

}  // namespace
}  // namespace mimsy
