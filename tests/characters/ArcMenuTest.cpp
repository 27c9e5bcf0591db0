/*
 * Drives the arc menu in a small scene and checks its geometry and its timing. The arc gives a
 * path of points from its right end over the top to the left, the menu spreads button angles
 * between the paddings, and each button stops at the path point nearest to its angle. Opening,
 * dealing out and closing take time, so the tests wait for a callback, for buttons or for
 * stillness before they measure.
 */
#include <ranges>
#include "characters/expressions/CharacterMenuSO.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/arc/ArcRenderer.h"
#include "characters/expressions/arc/ExpressionsMenuRender.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using engine::Vec3;

/// The arc menu on its own, with the faces as its entries: nothing in the game opens it.
class ArcMenuTest : public GameTest {
protected:
    // The menu's fields refer to the children by name or path, so renaming a child means changing
    // its field too.
    ArcMenuTest() {
        Spawn(R"(
name: ArcMenu
ExpressionsMenuRender:
  buttonPrefab: characters/expressions/entry
  arcRenderer: Arc
  leftArrow: Left
  rightArrow: Right
  buttonCanvas: Buttons
  tabsTransform: Buttons/Tabs
  navigationTabPrefab:
    Element: [200, 90]
    Image: ui/wide_button@sky
    Button: {}
    ButtonRender: {text: Label}
    children: {Label: {Text: {fontSize: 40}}}
  paddingRight: 20
  paddingLeft: 20
  spawnAnimationDuration: 0.5
  openAnimationDuration: 0.5
children:
  Arc: {ArcRenderer: {radius: 3, thickness: 0.3}}
  Buttons:
    scale: 0.01
    Element: [800, 500]
    Canvas: {mode: World, layer: UI}
    children:
      Tabs: {position: [0, 200], HorizontalLayout: {}}
      Left: {position: [-350, 0], extends: ui/buttons/round, with: {glyph: previous}}
      Right: {position: [350, 0], extends: ui/buttons/round, with: {glyph: next}}
)");
        menu = Find<ExpressionsMenuRender>();
        arc = Find<ArcRenderer>();
        categories = engine::Assets::Load<CharacterMenuSO>("characters/expressions/menus/mimsy");
        menu->Initialize(engine::Camera::Main(), *categories, [this](int index) { chosen = index; });
    }

    ExpressionsMenuRender::Entries Faces(int count) const {
        // The count must be no larger than the number of faces in the first category.
        const auto& all = categories->categories[0].menuOptions;
        return {all.begin(), all.begin() + count};
    }
    /// Where a button lies, in the space of the arc.
    Vec3 OnArc(const ExpressionButtonRender& button) const {
        return arc->GetObject().PointToLocal(button.GetObject().Position());
    }

    Ref<ExpressionsMenuRender> menu;
    Ref<ArcRenderer> arc;
    Ref<CharacterMenuSO> categories;
    int chosen = -1;
};

TEST_F(ArcMenuTest, TheArcKeepsItsValuesInRangeAndDrawsItsPoints) {
    // Values out of range are pulled to the nearest limit: at least 2 points, at most 360 degrees,
    // a radius of at least 0.1.
    arc->SetPointCount(1);
    EXPECT_EQ(arc->PointCount(), 2);
    EXPECT_EQ(arc->Path().size(), 2U);
    arc->SetAngle(400);
    EXPECT_EQ(arc->Angle(), 360);
    arc->SetRadius(0);
    EXPECT_FLOAT_EQ(arc->Radius(), 0.1f);

    arc->SetRadius(2);
    arc->SetAngle(180);
    // Three points over 180 degrees lie at 0, 90 and 180 degrees, that is at (2, 0), (0, 2) and
    // (-2, 0).
    arc->SetPointCount(3);
    const auto path = arc->Path();
    ASSERT_EQ(path.size(), 3U);
    EXPECT_NEAR(path[0].x, 2, 1e-4f) << "from the right";
    EXPECT_NEAR(path[1].y, 2, 1e-4f) << "over the top";
    EXPECT_NEAR(path[2].x, -2, 1e-4f) << "to the left";
}

TEST_F(ArcMenuTest, ButtonsShareTheArcBetweenItsPaddingsAndTravelToTheNearestPointOfIt) {
    // From 20 to 180 - 20 = 160 there are 140 degrees, which five buttons split into four steps of
    // 35.
    EXPECT_EQ(menu->ButtonAngles(5), (std::vector<float>{20, 55, 90, 125, 160}));
    EXPECT_EQ(menu->ButtonAngles(1), std::vector<float>{90}) << "a lone button takes the middle";

    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // The point nearest to (1.4, 1) is the one at x = 1, so the path runs from the start up to it;
    // reversed, it runs from the far end at 3 back to it. At 1.5 the points 1 and 2 are equally
    // near and the earlier one wins.
    EXPECT_EQ(ExpressionsMenuRender::ExtractPathPoints(points, {1.4f, 1, 0}, false),
              (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(ExpressionsMenuRender::ExtractPathPoints(points, {1.4f, 1, 0}, true),
              (std::vector<Vec3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(ExpressionsMenuRender::ExtractPathPoints(points, {1.5f, 0, 0}, false).size(), 2U)
        << "the first of equals";
}

TEST_F(ArcMenuTest, OpeningSweepsTheArcAndDealsOutAButtonForEachEntry) {
    ASSERT_EQ(menu->Tabs().size(), 3U) << "faces, moves and clothes";
    bool opened = false;
    menu->Open(Faces(5), {}, [&] { opened = true; });
    Step();
    EXPECT_LT(arc->Angle(), 180) << "it sweeps open";
    Await("the menu to open", [&] { return opened; });
    EXPECT_FLOAT_EQ(arc->Angle(), 180);
    EXPECT_FLOAT_EQ(arc->StartOffset(), 90);
    ASSERT_EQ(menu->Buttons().size(), 5U);
    // The callback of the opening comes before the buttons have reached their places, so their
    // angles can be measured only once all is still.
    Await("the buttons to arrive", [&] { return IsStill(menu->GetObject()); });
    // Twenty points leave 19 gaps of about 9.47 degrees, so a button may stop up to half a gap,
    // about 4.74 degrees, away from its angle.
    const float step = 180.0f / 19;
    // Dealt out from the left end, the last entry first.
    const std::vector<float> angles{160, 125, 90, 55, 20};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float angle = angles[i];
        const Vec3 place = OnArc(*menu->Buttons()[i]);
        const float reached = engine::Degrees(std::atan2(place.y, place.x));
        EXPECT_NEAR(reached, angle, step / 2 + 0.01f) << "at the arc's point nearest to " << angle;
        EXPECT_NEAR(glm::length(Vec3(place.x, place.y, 0)), 3, 0.05f);
    }

    // The tabs bear the titles of the categories.
    EXPECT_EQ(menu->Tabs()[1]->GetComponentInDescendants<engine::Text>()->GetText(), "Moves");
    EXPECT_EQ(menu->Tabs()[2]->GetComponentInDescendants<engine::Text>()->GetText(), "Clothes");
    menu->Tabs()[1]->Button()->onClick.Raise();
    Wait(0.4f);
    EXPECT_EQ(chosen, 1);
}

TEST_F(ArcMenuTest, ASecondChangeOfEntriesReplacesTheFirstAndAClosingMenuStillGoes) {
    menu->Open(Faces(3), {}, {});
    Await("the menu to open", [&] { return menu->Buttons().size() == 3; });
    menu->UpdateEntries(Faces(4), {}, false);
    menu->UpdateEntries(Faces(5), {}, true);
    Await("the new buttons", [&] { return !menu->Buttons().empty(); });
    // Gives the replaced change time to show itself: had it still dealt out its four buttons, the
    // count would not be 5.
    Wait(1);
    EXPECT_EQ(menu->Buttons().size(), 5U) << "only the last change deals out buttons";

    bool closed = false;
    menu->Close([&] { closed = true; });
    // Changes that come while the menu is closing must not keep it alive. The reference turns
    // false once the menu is gone.
    menu->UpdateEntries(Faces(2), {}, false);
    menu->UpdateEntries(Faces(2), {}, false);
    Await("the closing menu to go", [&] { return closed && !menu; });
}

TEST_F(ArcMenuTest, WithoutRoomBetweenThePaddingsThereAreNoButtons) {
    // The paddings take 20 + 20 = 40 degrees, more than the 30 that the arc has.
    arc->SetAngle(30);
    menu->GenerateButtons(Faces(3), {}, false);
    EXPECT_TRUE(menu->Buttons().empty());
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Padding values are too large!")));
}

}  // namespace
}  // namespace mimsy
