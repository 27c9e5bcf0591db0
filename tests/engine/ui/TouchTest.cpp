/*
 * Feeds fingers, keys and text to canvases and checks which objects answer, in what order, and how
 * the controls move. A gesture is made by helpers such as Tap, Drag, or Press, Glide and Release,
 * or by InputFeed followed by a Step that lets the engine take it in. Small recording components
 * note the callbacks that reach them. Pixel positions are asked for close to each gesture, because
 * scrolling moves the content.
 */
#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TapRecorder : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public ClickHandler,
                    public HoverHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};

/// Hands its drags on to the scroll view above it.
class DragForwarder : public TapRecorder, public DragHandler {
public:
    // As a drag handler below the scroll view, this object receives the drag in its place, so the
    // list moves only if all three calls are passed on. An ancestor with a ScrollView must exist.
    void OnBeginDrag(const PointerEvent& event) override {
        heard += "begin ";
        GetComponentInAncestors<ScrollView>()->OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override { GetComponentInAncestors<ScrollView>()->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override {
        heard += "end ";
        GetComponentInAncestors<ScrollView>()->OnEndDrag(event);
    }
};

class PressCounter : public Component, public PressListener {
public:
    void OnColliderPress() override { ++presses; }

    int presses = 0;
};

// The list shows 600 units of a content 3000 high. Entry covers 300 to 500 below the top and is in
// view, whereas Hidden covers 620 to 820 and lies wholly outside the clip. Entry has no image of
// its own, so touches reach it through its child Face.
constexpr const char* kList = R"(
Canvas: {}
children:
  List:
    Element: [400, 600]
    Clip: {}
    ScrollView: Content
    children:
      Content:
        Element: {anchor: TopEdge, size: [0, 3000], pivot: [0.5, 1]}
        children:
          Entry: {position: [0, -400], Element: {anchor: Top, size: 200}, children: {Face: {Image: {}}}}
          Hidden: {position: [0, -720], Element: {anchor: Top, size: 200}, Image: {}}
)";

class CanvasTouchTest : public GameTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 screenPoint) {
        std::vector<std::string> names;
        for (const Ref<Object>& hit : EventSystem::Raycast(screenPoint)) names.push_back(hit->Name());
        return names;
    }
    // Flips y, so a positive y moves the finger up the screen and scrolls the list towards its
    // end.
    static Vec2 Points(float x, float y) { return Vec2(x, -y) * Screen::PixelsPerPoint(); }
};

TEST_F(CanvasTouchTest, RaycastListsWhatTakesTouchesTopmostFirst) {
    Spawn(R"(
children:
  Camera: {Camera: {}}
  Overlay: {Canvas: {order: -5}, children: {Clear: {Image: {color: clear}}, Label: {Text: Hello}}}
  Popup: {Canvas: {mode: Camera, layer: PopUps}, children: {Sheet: {Image: {}, children: {Icon: {Image: {}}}}}}
  Hud:
    Canvas: {mode: Camera, layer: UI, order: 9}
    children:
      Bin: {Image: {}}
      Shrunk: {scale: 0, Image: {}}
      Ghost: {CanvasGroup: {takesTouches: false}, children: {In: {Image: {}}}}
)");
    // The overlay comes before the camera canvases in spite of its order of -5, and the PopUps
    // layer comes before UI in spite of Hud's order of 9. Within a canvas a child precedes its
    // parent. The label, the image scaled to nothing and the group that takes no touches are left
    // out, but a clear image counts.
    EXPECT_THAT(NamesAt({960, 540}), ElementsAre("Clear", "Icon", "Sheet", "Bin"));
}

TEST_F(CanvasTouchTest, ClipsCutTouchesAndAFingerIsOverUiFromItsFirstFrame) {
    Spawn(kList);
    EXPECT_THAT(NamesAt(Find("Hidden")->Position()), ElementsAre());
    InputFeed::Down(0, {960, 540});
    Step();
    EXPECT_TRUE(Input::IsOverUi());
}

TEST_F(CanvasTouchTest, AClearImageOnAWorldCanvasShieldsTheColliderBehindIt) {
    Spawn(R"(
children:
  Camera: {Camera: {}}
  Toy: {position: [2, 1], BoxCollider: {size: [1, 1]}}
  Shield: {position: [2, 1], scale: 0.01, Canvas: World, Element: 120, Image: {color: clear}}
)");
    const auto counter = Find("Toy")->AddComponent<PressCounter>();
    Tap(*counter);
    EXPECT_EQ(counter->presses, 0);
    // The shield is 120 * 0.01 = 1.2 units wide and covered the toy. Around x = 3 it begins at
    // 2.4, so a tap on the toy's centre at x = 2 passes it.
    Find("Shield")->SetPosition(Vec2(3, 1));
    Tap(*counter);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(CanvasTouchTest, ADragThatTheListTakesIsNoClick) {
    Spawn(kList);
    const auto recorder = Find("Entry")->AddComponent<TapRecorder>();
    const Vec2 start = PixelOf(*recorder);
    // Five points are too short for a drag and still make a click. With 80 points the list takes
    // the drag, and the click is dropped.
    Drag(start, start + Points(0, 5));
    EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down up click exit ");
    Drag(start, start + Points(0, 80));
    EXPECT_EQ(recorder->heard, "enter down up exit ");
    EXPECT_GT(Find<ScrollView>()->Progress(), 0);
}

TEST_F(CanvasTouchTest, AnElementForwardsItsDragAndMayVanishInTheMiddleOfIt) {
    Spawn(kList);
    const auto forwarder = Find("Entry")->AddComponent<DragForwarder>();
    Drag(PixelOf(*forwarder), PixelOf(*forwarder) + Points(0, 80));
    // The click stays here, unlike in the test above, because the drag belongs to the pressed
    // element itself and not to the list.
    EXPECT_EQ(forwarder->heard, "enter down begin up click end exit ");

    Press(PixelOf(*forwarder));
    Glide(PixelOf(*forwarder) + Points(0, 80));
    EXPECT_TRUE(Find<ScrollView>()->IsDragging());
    // From here on nothing can forward the end of the drag, yet the list must not stay in its
    // dragging state.
    forwarder->GetObject().Destroy();
    Release();
    Step(2);
    EXPECT_FALSE(Find<ScrollView>()->IsDragging());
}

TEST_F(CanvasTouchTest, AListGlidesOnAndSpringsBackFromBeyondItsEnd) {
    Spawn(kList);
    const auto list = Find<ScrollView>();
    const Vec2 middle = PixelOf(*list);
    Press(middle);
    // Pulls the content down past its start, from where it must spring back to exactly 0.
    Glide(middle + Points(0, -200));
    EXPECT_LT(list->Content().AnchoredPosition().y, -50);
    EXPECT_GT(list->Content().AnchoredPosition().y, -150);
    Release();
    Wait(1.5f);
    EXPECT_EQ(list->Content().AnchoredPosition().y, 0);

    Drag(middle, middle + Points(0, 200), 10);
    Wait(4);
    EXPECT_GT(list->Content().AnchoredPosition().y, 350);
    EXPECT_EQ(list->Velocity(), 0);
}

TEST_F(CanvasTouchTest, AButtonIgnoresLockedGroupsCancelledTouchesAndReleasesElsewhere) {
    Spawn("{Canvas: {}, CanvasGroup: {}, children: {Go: {Element: 200, Image: {}, Button: {}}}}");
    const auto button = Find<Button>();
    int clicks = 0;
    button->onClick.Subscribe(*button, [&] { ++clicks; });
    Tap(*button);
    EXPECT_EQ(clicks, 1);

    // The button reaches 100 units from its centre, so this release falls outside it. None of the
    // three gestures from here on may add to the count, which is why one check at the end is
    // enough.
    Drag(PixelOf(*button), PixelOf(*button) + Points(300, 0));
    Press(PixelOf(*button));
    InputFeed::CancelAll();
    Step(2);
    EXPECT_FALSE(button->IsPressed());
    Find<CanvasGroup>()->SetInteractable(false);
    Tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTouchTest, TheWorkshopsControlsAnswerAFinger) {
    Open("UI Workshop");
    Tap(*Find<Toggle>());
    EXPECT_FALSE(Find<Toggle>()->IsOn());
    EXPECT_FALSE(Find("Lit"));

    Drag(PixelOf(*Find("Knob")), PixelOf(*Find("Area")));
    EXPECT_NEAR(Find<Slider>()->Value(), 0.5f, 0.01f);
    EXPECT_NEAR(Find("Area/Fill")->GetComponent<Element>()->Width(), 330, 5);

    const auto input = Find<TextInput>();
    Tap(*input);
    InputFeed::Text("Мимси и друзья");
    Step();
    InputFeed::Key("Backspace", true);
    Step();
    // These Cyrillic letters take two bytes each in UTF-8, so deleting has to go by whole letters.
    EXPECT_EQ(input->GetText(), "Мимси и дру");
    Tap(*Find("Back"));
    EXPECT_FALSE(input->IsFocused());
}

TEST_F(CanvasTouchTest, ASnapListRestsOnAPanelAndWrapsOnlyWhenEndless) {
    Open("UI Workshop");
    const auto list = Find<SnapList>();
    const Vec2 middle = PixelOf(*list);
    Drag(middle, middle + Points(200, 0), 60);
    Wait(1.5f);
    // Dragging to the right from the first panel wraps round to the last of six, whose index is 5.
    EXPECT_EQ(list->SelectedPanel(), 5);
    EXPECT_NEAR(PixelOf(*Find("Six")).x, middle.x, 0.5f);

    list->GoToPanel(0);
    Step(2);
    EXPECT_LT(list->Velocity(), 0) << "the short way is onwards";

    // Setup follows so that the list is arranged anew without wrapping. The drag that led from the
    // first panel to the last before now has to end where it began.
    list->SetEndless(false);
    list->Setup();
    Drag(middle, middle + Points(400, 0));
    EXPECT_EQ(list->SelectedPanel(), 0);
    list->GoToPanel(5);
    // Removes the very panel the list is heading for, so it must come to rest on the new last one,
    // index 4.
    list->RemoveFromBack();
    EXPECT_EQ(list->PanelCount(), 5);
    Wait(1.5f);
    EXPECT_NEAR(PixelOf(*Find("Five")).x, middle.x, 0.5f);
}

}  // namespace
}  // namespace engine
