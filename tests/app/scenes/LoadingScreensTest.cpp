/*
 * Checks that every character's loading screen hides the scene change and then goes away by
 * itself. The first test reloads the workshop once per character and follows a single screen, from
 * its appearance to its destruction; the second compares the clip lengths of the title transition
 * without loading anything. Both rely on the same helper.
 */
#include "app/cast/Characters.h"
#include "app/scenes/SceneControl.h"
#include "engine/animator/Animator.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using engine::Animator;

class LoadingScreensTest : public GameTest {
protected:
    LoadingScreensTest() {
        Boot();
        Open("Kit Workshop");
    }

    /// Otherwise the scenes would change in plain view, or the screen would vanish in the middle of its exit.
    static void ExpectRestsAsLongAsWhatFollows(const Animator& screen, const char* exit) {
        EXPECT_FLOAT_EQ(screen.LengthOf("Open"), screen.LengthOf("Show"));
        EXPECT_FLOAT_EQ(screen.LengthOf("Closed"), screen.LengthOf(exit));
    }
};

TEST_F(LoadingScreensTest, EveryoneHasAShortOneOfTheirOwnThatCoversTheChange) {
    std::set<std::string> names;
    for (const Characters character : engine::AllValues<Characters>()) {
        SCOPED_TRACE(engine::NameOf(character));
        // The scene is reloaded under its own name, so only this reference, which turns false when
        // the old scene goes, tells the change.
        const Ref<engine::Scene> left = engine::Scenes::Active();
        const float start = engine::Time::Now();
        SceneControl::Instance()->LoadScreen("Kit Workshop", false, false, character);
        const Ref<Animator> screen = Find("Covers")->GetComponentInDescendants<Animator>();
        names.insert(screen->GetObject().Name());
        ExpectRestsAsLongAsWhatFollows(*screen, "Break");

        ASSERT_TRUE(WaitUntil([&] { return !left; }));
        EXPECT_TRUE(screen->GetObject().FindChild("Backdrop")->IsActive());
        ASSERT_TRUE(WaitUntil([&] { return !screen; }));
        EXPECT_LT(engine::Time::Now() - start, 1.6f);
    }
    // A name used by two characters would be stored once and leave the set too small.
    EXPECT_EQ(names.size(), engine::AllValues<Characters>().size());
}

TEST_F(LoadingScreensTest, TheCurtainsRestAsLongAsTheyMove) {
    ExpectRestsAsLongAsWhatFollows(*Spawn("extends: boot/title_transition")->GetComponent<Animator>(), "Hide");
}

}  // namespace
}  // namespace mimsy
