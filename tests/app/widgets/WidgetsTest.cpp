/*
 * Tries the small widgets one by one, each built from a few lines of YAML on its own canvas. Show
 * returns the object under test, which is always named Widget, and Part fetches a component from a
 * named piece of it. Expected sizes, positions and colours follow from the numbers in the YAML.
 * Animated widgets are also interrupted halfway, since a leftover animation would overwrite the
 * newer value.
 */
#include "app/widgets/AdaptativeGridLayout.h"
#include "app/widgets/ButtonDragBlocker.h"
#include "app/widgets/DirectionalScrollRect.h"
#include "app/widgets/EditButtonRender.h"
#include "app/widgets/ProgressbarRender.h"
#include "app/widgets/SerializableDateTime.h"
#include "engine/effects/Particles.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using engine::Color;
using engine::Element;
using engine::Image;

class WidgetsTest : public GameTest {
protected:
    /// Shows the object, written as one YAML map, in the middle of a canvas.
    Ref<Object> Show(const std::string& yaml) {
        const Ref<Object> canvas = Spawn("{Canvas: {}, children: {Widget: " + yaml + "}}");
        Step();
        return canvas->Child(0);
    }
    template <class T>
    static T& Part(std::string_view name) {
        return *Find(name)->GetComponent<T>();
    }
};

TEST_F(WidgetsTest, TheBarCelebratesOnlyOnArrivingAtExactlyOne) {
    const auto bar = Show("{extends: ui/progress_bar}")->GetComponent<ProgressbarRender>();
    const auto& burst = Part<engine::Particles>("Burst");
    // The value is held at 1, but the bar does not celebrate a target beyond it, even when asked
    // to.
    bar->UpdateValue(1.3f, 0, true);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_FALSE(burst.IsPlaying());

    bar->UpdateValue(0.5f, 1);
    Step(5);
    // Comes five frames into an animation of one second. If that went on, the bar would stand at
    // 0.5 after the wait.
    bar->UpdateValue(0.2f);
    Wait(1);
    EXPECT_EQ(bar->Value(), 0.2f) << "a jump ends the animation before it";

    bar->UpdateValue(1, 0.5f, true);
    Step(5);
    // While the bar is still on its way there must be no burst yet.
    EXPECT_THAT(bar->Value(), testing::AllOf(testing::Gt(0.2f), testing::Lt(1)));
    EXPECT_FALSE(burst.IsPlaying());
    Wait(0.5f);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(WidgetsTest, TheBarTakesItsColourFromTheRamp) {
    const auto bar = Show("{extends: ui/progress_bar, ProgressbarRender: {_colors: ['#FF0000', '#00FF00', '#0000FF']}}")
                         ->GetComponent<ProgressbarRender>();
    const std::pair<float, Color> cases[] = {
        {0.25f, {0.5f, 0.5f, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 1}}, {2, {0, 0, 1}}};
    for (const auto& [progress, color] : cases) {
        bar->UpdateColor(progress);
        EXPECT_EQ(Part<Image>("Fill").Tint(), color) << progress;
    }
}

TEST_F(WidgetsTest, TheEditButtonAnimatesOnlyOnAChange) {
    const auto edit = Show(R"({Image: ui/plates/disc, Toggle: {}, CanvasSkeleton: {rig: cast/mimsy/rig},
        EditButtonRender: {iconSkeleton: ., baseColor: ., activeBaseColor: '#FF0000', onAnimation: Common/win,
                           offAnimation: Common/idle}})")
                          ->GetComponent<EditButtonRender>();
    const auto icon = edit->GetComponent<engine::Puppet>();
    edit->SetActive(true);
    EXPECT_EQ(icon->CurrentName(), "Common/win");
    // With the track emptied, any animation started by the calls below would show up as a name.
    icon->ClearTracks();
    edit->SetActive(true);
    // SetActive has not moved the Toggle, so this tap turns it on. The button is active already,
    // hence no animation plays.
    Tap(*edit);
    Wait(0.5f);
    EXPECT_EQ(icon->CurrentName(), "");
    EXPECT_TRUE(edit->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(edit->GetComponent<Image>()->Tint(), (Color{1, 0, 0}));
}

TEST_F(WidgetsTest, TheSwitchMirrorsItsLayoutAndSurvivesQuickTaps) {
    const Ref<Object> toggle = Show(R"({Element: [300, 120], Image: {}, Toggle: {},
        SwitchToggle: {text: Word, handleIcon: Icon, handleRectTransform: Knob, textActiveColor: '#FF0000'},
        children: {Word: {position: [60, 0], Text: {text: 'Off'}},
                   Knob: {position: [-90, 0], Element: [90, 90], Image: {}, children: {Icon: {Image: ui/glyphs/edit}}}}})");
    // An odd number of taps ends switched on. At 0.1 seconds apart they cut into the movement, so
    // the mirrored places must come from the layout and not from where the parts happen to be.
    for (int tap = 0; tap < 3; ++tap) {
        Tap(*toggle);
        Wait(0.1f);
    }
    Wait(0.5f);
    // Both places are mirrored about the middle: the knob goes from -90 to 90, the word from 60 to
    // -60.
    EXPECT_EQ(Part<Element>("Knob").AnchoredPosition().x, 90);
    EXPECT_EQ(Part<Element>("Word").AnchoredPosition().x, -60);
    EXPECT_EQ(Part<engine::Text>("Word").GetText(), "Edit");
    EXPECT_EQ(Part<engine::Text>("Word").Tint(), (Color{1, 0, 0}));
}

TEST_F(WidgetsTest, SpritesWrapIntoRows) {
    const Ref<Object> grid =
        Show(R"({Element: [500, 10], SpriteGridInstantiator: {container: ., imagePrefab: {Image: {}},
        sprites: [{sprite: icons/star, scale: 2}, {sprite: ~}, {sprite: icons/star, scale: 2}, {sprite: icons/star, scale: 2}]}})");
    std::vector<Vec2> corners;
    for (const Ref<Object>& image : grid->Children()) corners.push_back(Element::Of(*image).AnchoredPosition());
    // Each image is 200 wide with a gap of 10. A third in the first row would reach 420 + 200 =
    // 620, past the width of 500, so it starts a new row 210 lower.
    EXPECT_THAT(corners, testing::ElementsAre(Vec2(0, 0), Vec2(210, 0), Vec2(0, -210)));
    // The empty entry makes no image but keeps its number, so the second image is named after
    // index 2.
    EXPECT_EQ(grid->Child(1)->Name(), "Img_2_star");
    // Only the height is fitted: two rows of 200 and one gap of 10 make 410.
    EXPECT_EQ(Element::Of(*grid).Box().Size(), Vec2(500, 410));
}

TEST_F(WidgetsTest, RowsGrowRoundTheirContent) {
    const auto grid = Show("{Element: [600, 0], AdaptativeGridLayout: {rowSpacing: 20, verticalSpacing: 30}}")
                          ->GetComponent<AdaptativeGridLayout>();
    for (const int cells : {3, 1}) {
        const Ref<Object> row = grid->AddRow();
        for (int cell = 0; cell < cells; ++cell) Element::Of(*Object::Create("Cell", row)).SetSize({100, 100});
    }
    Step();
    // Three cells of 100 and two gaps of 20.
    EXPECT_EQ(Part<Element>("Row 0").Width(), 340);
    // Two rows of 100 with 30 between them make 230, while the width stays as given.
    EXPECT_EQ(grid->GetComponent<Element>()->Box().Size(), Vec2(600, 230));
}

TEST_F(WidgetsTest, ADragScrollsTheViewOfItsOwnDirectionUnlessABlockerTakesIt) {
    const Ref<Object> list =
        Show(R"({Element: [900, 900], ScrollView: {content: Strip, axis: Horizontal, inertia: false},
        children: {Strip: {Element: [3000, 900], children: {
            Column: {Element: [900, 900], DirectionalScrollRect: {content: Page, partnerScrollRect: Widget, inertia: false},
                     children: {Page: {Element: [900, 3000], children: {
                         Entry: {position: [0, -250], Image: ui/plates/tile, ButtonDragBlocker: {}}}}}}}}}})");
    const auto offsets = [] { return Vec2(Find("Strip")->LocalPosition().x, Find("Page")->LocalPosition().y); };
    const Vec2 middle = PixelOf(*list);

    int drags = 0;
    Part<ButtonDragBlocker>("Entry").OnEndDragAction.Subscribe(*list, [&](const engine::PointerEvent&) { ++drags; });
    // The blocker keeps this drag to itself: its own event fires once and neither view moves.
    Drag(PixelOf(*Find("Entry")), middle);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(offsets(), Vec2(0, 0));

    // More sideways than upright, so the whole drag goes to the strip and its 40 pixels of height
    // are ignored.
    Drag(middle, middle + Vec2(100, 40));
    const float sideways = offsets().x;
    EXPECT_GT(sideways, 100);
    EXPECT_EQ(offsets().y, 0);
    // Now the upright part is larger: the page scrolls and the strip stays exactly where it was.
    Drag(middle, middle + Vec2(40, -100));
    EXPECT_EQ(offsets().x, sideways);
    EXPECT_GT(offsets().y, 100);
}

TEST(SerializableDateTimeTest, KeepsAllSixPartsAndPrintsThemPadded) {
    // All six parts differ, so two of them swapped would show, and those below ten need a leading
    // zero.
    const engine::DateTime time(2025, 3, 5, 14, 7, 9);
    SerializableDateTime record;
    record.FromDateTime(time);
    EXPECT_EQ(record.ToString(), "2025-03-05 14:07:09");
    EXPECT_EQ(record.ToDateTime(), time);
}

}  // namespace
}  // namespace mimsy
