/*
 * Checks three authoring helpers on hand-built objects: arrows drawn between items that broadcast
 * and hear events, a per-class visibility record, and a watcher that logs scale changes. Objects
 * are spawned from inline descriptions and stepped frame by frame, since the arrows and the scale
 * watcher pick up changes as frames pass. The arrow lists refresh only while the shared editor
 * option is on, so a test sets it before spawning and the fixture clears it afterwards. The
 * visibility record is driven by direct calls and needs no frames.
 */
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/ui/Image.h"
#include "houses/actions/ActionsListener.h"
#include "houses/views/ViewInputHandler.h"
#include "items/devaids/ComponentVisibilityToggle.h"
#include "items/devaids/ScaleWatcher.h"
#include "items/devaids/SceneEventsDebugger.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEvents = R"(
assets:
  spell: {class: ActionEvent}
  song: {class: ActionEvent}
)";

/// Authors' aids: nothing in play makes them, so they are met here on hand-built objects.
class DevAidsTest : public GameTest {
protected:
    void SetUp() override { AddContent("test/dev", kEvents); }
    // The run options are shared by the whole process, so an editor flag left on would carry over
    // into the next test.
    void TearDown() override { RunOptions::Current().editor = false; }

    // Looks at the red channel alone: exactly 1 reads as red and anything else as blue, so it
    // tells apart just these two colours.
    static std::vector<std::string> Colours(const std::vector<WiringArrow>& arrows) {
        std::vector<std::string> colours;
        for (const WiringArrow& arrow : arrows) colours.push_back(arrow.color.r == 1 ? "red" : "blue");
        return colours;
    }
};

// The wand sends two events on dropping. The song reaches nobody and gives no arrow. The spell is
// heard by the hat with two actions, which gives two arrows, and by the cap, which gives none
// while the hat comes before it.
TEST_F(DevAidsTest, WiringArrowsRunToTheFirstHearerOnceForEachOfItsReactions) {
    RunOptions::Current().editor = true;
    const Ref<Object> house = Spawn(R"(
SceneEventsDebugger: {itemsParent: Items}
children:
  Items:
    children:
      Wand:
        position: [-2, 0]
        SortingGroup: {}
        ViewInputHandler: {}
        ActionsBroadcaster:
          _interactions:
            - {ActionEvent: test/dev/spell, TriggerAction: OnDropping}
            - {ActionEvent: test/dev/song, TriggerAction: OnDropping}
      Hat:
        position: [3, 1]
        ActionsListener:
          _actions:
            - {ActionEvent: test/dev/spell, ActionTiming: OnDrop}
            - {ActionEvent: test/dev/spell, ActionTiming: [OnActivatorPress, OnSecondaryEvent]}
      Cap:
        position: [5, 1]
        ActionsListener:
          _actions: [{ActionEvent: test/dev/spell, ActionTiming: OnDrop}])");
    Step();
    auto& debugger = *house->GetComponent<SceneEventsDebugger>();
    const std::vector<WiringArrow> arrows = debugger.Arrows();
    EXPECT_THAT(Colours(arrows), ElementsAre("blue", "red")) << "the song has no hearer, the spell two reactions";
    for (const WiringArrow& arrow : arrows) {
        EXPECT_EQ(Vec2(arrow.from), Vec2(-2, 0));
        EXPECT_EQ(Vec2(arrow.to), Vec2(3, 1)) << "the cap hears the spell too, but the hat is first";
    }

    house->FindChild("Items")->FindChild("Hat")->SetActive(false);
    Step();
    // With the hat hidden the cap becomes the first hearer, and its single action gives a single
    // arrow.
    ASSERT_EQ(debugger.Arrows().size(), 1u) << "a hidden item is left out at the next frame";
    EXPECT_EQ(Vec2(debugger.Arrows()[0].to), Vec2(5, 1));

    RunOptions::Current().editor = false;
    house->FindChild("Items")->FindChild("Hat")->SetActive(true);
    Step();
    // The hat is active again, so a refresh would bring the count back to two. It stays at one
    // because the editor flag was cleared before the step.
    EXPECT_EQ(debugger.Arrows().size(), 1u) << "in play the lists stand still";
}

TEST_F(DevAidsTest, AnArrowHeadIsFourStrokesBackFromItsTip) {
    const WiringArrow arrow{{0, 0, 0}, {2, 0, 0}, {}};
    // Stroke 0 is the shaft; the remaining strokes make up the head and start at the tip.
    const auto strokes = arrow.Strokes();
    EXPECT_EQ(strokes[0].to, Vec3(2, 0, 0));
    for (std::size_t index = 1; index < strokes.size(); ++index) {
        EXPECT_EQ(strokes[index].from, Vec3(2, 0, 0));
        EXPECT_NEAR(Distance(strokes[index].from, strokes[index].to), 0.25f, 1e-5f);
        // The head strokes are 0.25 long, so along the shaft they reach back to 2 - 0.25 * cos
        // 20°, about 1.765.
        EXPECT_NEAR(strokes[index].to.x, 2 - 0.25f * std::cos(glm::radians(20.f)), 1e-5f) << "turned by 20 degrees";
    }
    EXPECT_NEAR(strokes[3].to.y, -strokes[4].to.y, 1e-5f) << "one either way in the plane of the screen";
    // The mirror check alone would also pass with both ends at zero. The sideways reach should be
    // 0.25 * sin 20°, about 0.086, well over this limit.
    EXPECT_GT(std::abs(strokes[3].to.y), 0.05f);

    // Start and end coincide, so there is no direction to turn the head strokes from. They must
    // collapse onto the point and not yield invalid numbers.
    const WiringArrow still{{1, 1, 0}, {1, 1, 0}, {}};
    for (const Stroke& stroke : still.Strokes()) EXPECT_EQ(stroke.to, Vec3(1, 1, 0)) << "no length, no head";
}

TEST_F(DevAidsTest, VisibilityIsRecordedOncePerKindAndShownUnlessHidden) {
    const Ref<Object> object = Spawn("{ComponentVisibilityToggle: {}, Image: {}, ActionsListener: {}}");
    auto& toggle = *object->GetComponent<ComponentVisibilityToggle>();
    const ClassInfo& image = ClassOf<Image>();
    const ClassInfo& listener = ClassOf<ActionsListener>();
    EXPECT_TRUE(toggle.IsVisible(image)) << "a kind never recorded is shown";

    // Hiding a class before any sync records it at once. That is why the listener comes first in
    // the entries, although the object names the image before it.
    toggle.SetVisible(listener, false);
    const auto components = object->GetComponents<Component>();
    toggle.SyncWithComponents(components);
    // The repeated sync must add nothing: two entries remain, and the toggle's own class is not
    // among them.
    toggle.SyncWithComponents(components);
    std::vector<std::pair<std::string, bool>> entries;
    for (const VisibilityEntry& entry : toggle.GetVisibilityEntries())
        entries.emplace_back(entry.typeName, entry.visible);
    EXPECT_THAT(entries, ElementsAre(std::pair(listener.name, false), std::pair(image.name, true)));
    EXPECT_FALSE(toggle.IsVisible(listener)) << "a sync keeps what was hidden";

    toggle.SetVisible(listener, true);
    EXPECT_TRUE(toggle.IsVisible(listener));
    EXPECT_EQ(toggle.GetVisibilityEntries().size(), 2u);
}

TEST_F(DevAidsTest, AScaleWatcherTellsEachChangeAndACollapseWithItsCalls) {
    const Ref<Object> object = Spawn("{name: Shrinker, scale: [2, 2, 1], ScaleWatcher: {}}");
    Step(2);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty()) << "its first scale is no change";

    // A millionth on one axis stays within the watcher's tolerance and must not be logged.
    object->SetLocalScale(Vec3(2, 2.000001f, 1));
    Step();
    object->SetLocalScale(Vec3(1, 1, 1));
    // The second frame shows that an unchanged scale of 1 is not reported again.
    Step(2);
    // Zero is a change like the one before, giving the second tagged line, but it also raises a
    // problem carrying a call stack.
    object->SetLocalScale(Vec3(0, 0, 0));
    Step();
    std::vector<std::string> warnings;
    for (const std::string& line : Logged()) {
        if (line.find("[ScaleWatcher]") != std::string::npos) warnings.push_back(line);
    }
    ASSERT_EQ(warnings.size(), 2u) << "a rounding is no change, and a scale that stays is told once";
    EXPECT_THAT(warnings[0], HasSubstr("Escala cambiada a (1.00, 1.00, 1.00) en Shrinker"));
    const std::vector<std::string> problems = TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("ESCALA 0 DETECTADA. STACKTRACE:\n"));
    // The heading ends in one line break itself, so more than three breaks means that several
    // stack lines follow it.
    EXPECT_GT(std::ranges::count(problems[0], '\n'), 3) << "the calls that led there follow, a line each";
}

}  // namespace
}  // namespace mimsy
