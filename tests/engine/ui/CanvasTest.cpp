/*
 * Spawns small canvases from text descriptions and compares the poses, sizes, text layout and
 * painted pixels with figures worked out by hand. Most figures rest on a canvas of 1920 by 1080
 * units with its centre at (960, 540) and y pointing up. Checks that follow Spawn without a Step
 * expect the result to hold at once, while the others let frames pass first so that a change can
 * take effect.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace engine {
namespace {

MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 0.02f; }

class CanvasTest : public GameTest {
protected:
    static Element& ElementOf(std::string_view path) { return *Find(path)->GetComponent<Element>(); }
};

TEST_F(CanvasTest, ElementsHoldTheirAnchorsFromCreationAndAtEveryShapeOfScreen) {
    Spawn(R"(
Canvas: {}
children:
  Corner: {position: [-100, -50], Element: {anchor: TopRight, size: 80}}
  Sheet: {Element: {anchor: Fill, size: [-20, -20]}}
)");
    EXPECT_THAT(Find("Corner")->Position(), IsAt(1820, 1030));

    struct Case {
        Vec2i window;
        Vec2 sheet, corner;
    };
    // The canvas never gets smaller than 1920 by 1080 here, it grows along one axis. A 4:3 window
    // gives 1920 by 1440, so the sheet is 1900 by 1420, and the corner at (1820, 1390) is scaled
    // by 1080 / 1440 = 0.75 to (1365, 1042.5). The wide window gives 2520 by 1080 at scale 1.
    for (const Case& each :
         {Case{{1024, 768}, {1900, 1420}, {1365, 1042.5f}}, Case{{2520, 1080}, {2500, 1060}, {2420, 1030}}}) {
        Screen::SetPixels(each.window);
        Step();
        EXPECT_THAT(ElementOf("Sheet").Box().Size(), IsAt(each.sheet.x, each.sheet.y));
        EXPECT_THAT(Find("Corner")->Position(), IsAt(each.corner.x, each.corner.y));
        EXPECT_THAT(ElementOf("Corner").AnchoredPosition(), IsAt(-100, -50));
    }
}

TEST_F(CanvasTest, CameraCanvasLiesInTheWorldAndFallsBackToTheMainCamera) {
    Spawn(R"(
children:
  Canvas:
    Canvas: {mode: Camera, camera: Own}
    children: {Top: {Element: {anchor: Top}}}
  Own: {position: [10, 0], Camera: {halfHeight: 5}}
  Main: {position: [-3, 1], Camera: {halfHeight: 2}}
)");
    // The top edge lies halfHeight above the camera: 0 + 5 for Own, and 1 + 2 = 3 for Main once
    // Own is gone.
    EXPECT_THAT(Find("Top")->Position(), IsAt(10, 5));
    Find("Own")->Destroy();
    Step(2);
    EXPECT_THAT(Find("Top")->Position(), IsAt(-3, 3));
}

TEST_F(CanvasTest, ClonesAndNewParentsKeepThePoseThatWasAskedFor) {
    Spawn(R"(
Canvas: {}
children:
  Small: {Element: [200, 200]}
  Pin: {position: [10, 0], Element: {anchor: Left}}
)");
    const Ref<Object> pin = Find("Pin");
    const Ref<Object> twin = Instantiate(pin, {.parent = Find("Small")});
    // Small spans 860 to 1060 across, so 10 units from its left edge is 870. Under the canvas the
    // same local pose means 10 again.
    EXPECT_THAT(twin->Position(), IsAt(870, 540));
    twin->SetParent(pin->Parent(), Keep::LocalPose);
    EXPECT_THAT(twin->Position(), IsAt(10, 540));
    pin->SetParent(Find("Small"), Keep::WorldPose);
    EXPECT_THAT(pin->Position(), IsAt(10, 540));
    // The world x of 10 is now measured from Small's left edge: 10 - 860 = -850.
    EXPECT_THAT(pin->GetComponent<Element>()->AnchoredPosition(), IsAt(-850, 0));
}

TEST_F(CanvasTest, NestedLayoutsSettleAtOnceAndRunOnlyAfterAChange) {
    Spawn(R"(
Canvas: {}
children:
  List:
    Element: {size: [220, 0], pivot: [0.5, 1]}
    VerticalLayout: {spacing: 10, padding: 10, stretch: true, align: Top}
    SizeFitter: Height
    children:
      Head: {LayoutItem: {height: 40}}
      Grid:
        GridLayout: {cell: 100}
        children: {A: {Element: {}}, B: {Element: {}}, C: {Element: {}}}
)");
    Layout::RebuildNow(*Find("List"));
    // Stretching leaves the grid 220 - 2 * 10 = 200 wide, which is two cells, so three children
    // take two rows. The height is 10 + 40 + 10 + 200 + 10 = 270, and C lies in the first column
    // of the second row.
    EXPECT_EQ(ElementOf("List").Height(), 270);
    EXPECT_THAT(Find("C")->Position(), IsAt(910, 330));

    // Puts A where no layout would, so that a layout pass without a cause would show by moving it
    // back.
    Find("A")->SetLocalPosition(Vec2(7, 7));
    Step(3);
    EXPECT_THAT(Find("A")->LocalPosition(), IsAt(7, 7));

    Find("B")->SetActive(false);
    Step();
    EXPECT_EQ(ElementOf("List").Height(), 170);
    EXPECT_THAT(Find("A")->LocalPosition(), IsAt(-50, 0));
}

TEST_F(CanvasTest, TextWrapsShrinksAndReportsItsLinks) {
    Spawn(R"(
Canvas: {}
children:
  Wrapped: {Element: [300, 60], Text: "Съешь ещё булок"}
  Shrunk: {Element: [300, 60], Text: {text: "Съешь ещё булок", minFontSize: 10}}
  Fitted: {Text: "Съешь ещё булок", SizeFitter: Both}
  Linked: {Element: [600, 60], Text: {text: 'Read <link="privacy">this</link>', align: Right}}
)");
    Step();
    const auto textOf = [](const char* name) { return Find(name)->GetComponent<Text>(); };
    EXPECT_EQ(textOf("Wrapped")->LaidOut().lineCount, 2);
    EXPECT_LE(textOf("Shrunk")->LaidOut().extent.y, 60);
    EXPECT_LE(textOf("Shrunk")->LaidOut().extent.x, 300);
    EXPECT_EQ(textOf("Fitted")->LaidOut().lineCount, 1);
    EXPECT_NEAR(ElementOf("Fitted").Width(), textOf("Fitted")->LaidOut().extent.x, 1);
    // The box reaches from 660 to 1260 and the text is aligned right, so the link, being the last
    // word, ends near 1260.
    EXPECT_EQ(textOf("Linked")->LinkAt({1240, 540}), "privacy");
    EXPECT_EQ(textOf("Linked")->LinkAt({1100, 540}), std::nullopt);
}

TEST_F(CanvasTest, PaintsThroughGroupsClipsAndFills) {
    Screen::SetPixels({192, 108});
    Spawn(R"(
Canvas: {}
children:
  Back: {Image: {color: black}}
  Faded: {position: [-800, 0], Element: 200, CanvasGroup: 0.5, children: {In: {Image: {}}}}
  Window:
    Element: 200
    Clip: {}
    children:
      Cut: {Element: [600, 200], Image: {}}
      Free: {position: [0, 300], Element: 200, Image: {maskable: false}}
  Half: {position: [700, 0], Element: 400, Image: {fillAmount: 0.5, fillFrom: Clockwise}}
)");
    Step();
    const Bitmap picture = Use<Stage>().Capture();
    // One pixel covers ten canvas units, and rows count from the top. Faded is white at half
    // strength over black, hence 128. Window's clip spans columns 86 to 106, so Cut shows at 96
    // but not at 116, while Free shows above the clip. Half is filled on its right side only.
    const std::pair<Vec2i, int> cases[] = {{{16, 54}, 128}, {{96, 54}, 255},  {{116, 54}, 0},
                                           {{96, 24}, 255}, {{176, 54}, 255}, {{156, 54}, 0}};
    for (const auto& [pixel, red] : cases) EXPECT_NEAR(picture.At(pixel.x, pixel.y).r, red, 2) << pixel.x;
}

}  // namespace
}  // namespace engine
