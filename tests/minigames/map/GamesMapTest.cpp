/*
 * Plays the map of levels with simulated touches, from a small scene of four points in a scrolling
 * window. The scroller moves the content with the finger, lets it glide after a release and holds
 * it within its range. The map gives figures to the points that carry a reward, draws the paths
 * already reached and scrolls to a level. A last test grows a small map at a tap and shrinks it at
 * a tap on the overlay behind it. Every test starts with the content at y = -10.
 */
#include "app/catalogue/ItemModelData.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/map/GameMapPoint.h"
#include "minigames/map/GamesMap.h"
#include "minigames/map/GamesMapZoom.h"
#include "minigames/map/MapKeepsy.h"
#include "minigames/map/WorldScroller.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

// The order of Items decides who gets what: the first reward point, P1, takes boxed_bear and the
// second, P3, takes the pear. The bear's prefab is the content that SetUp adds from kBear.
constexpr const char* kFigures = R"(
assets:
  figures: {class: ItemSubCategory, ID: figures, Name: figures, Items: [test/map/boxed_bear, items/props/fruit/pear]}
  boxed_bear: {class: ItemModelData, ID: boxed_bear, Prefab: test/map/bear}
)";

/// A figure item as the drawer has it: a shadow, the figure, and the front of its box.
constexpr const char* kBear = R"(
children:
  Shadow: {SpriteRenderer: town/sky}
  Doll: {position: [0.1, 0.2], SpriteRenderer: town/sky}
  Front: {SpriteRenderer: town/sky}
)";

// The doll has no offset of its own here; once a figure is shown, it stands at the offset of the
// item's doll, (0.1, 0.2).
constexpr const char* kKeepsy = R"(
MapKeepsy: {_doll: Doll, _frontBox: Front}
children: {Doll: {SpriteRenderer: {}}, Front: {SpriteRenderer: {}}}
)";

/// The map of levels is in no result sequence yet: it is met here as a result template would hold it. The window
/// runs from y -4 to 4; the content is 20 tall, so its own y may run from -16 up to -4.
constexpr const char* kMap = R"(
children:
  Camera: {Camera: {halfHeight: 5}}
  Top: {position: [0, 4]}
  Bottom: {position: [0, -4]}
  Map:
    BoxCollider: {size: [4, 8]}
    WorldScroller: {_content: Content, _viewportTop: Top, _viewportBottom: Bottom, _contentHeight: 20}
    children:
      Content:
        position: [0, -10]
        GamesMap: {_gamePoints: [P0, P1, P2, P3], _scroller: Map, _keepsysSubCategory: test/map/figures}
        children:
          P0: {position: [0, 1], GameMapPoint: {_assignedPath: P0, _pointRenderer: P0}, SpriteRenderer: town/sky}
          P1: {position: [0, 3], GameMapPoint: {_givesReward: true, _assignedPath: P1, _pointRenderer: P1, _mapKeepsyPrefab: test/map/keepsy}, SpriteRenderer: town/sky}
          P2: {position: [0, 5], GameMapPoint: {_assignedPath: P2, _pointRenderer: P2}, SpriteRenderer: town/sky}
          P3: {position: [0, 7], GameMapPoint: {_givesReward: true, _assignedPath: P3, _pointRenderer: P3}, SpriteRenderer: town/sky}
)";

class GamesMapTest : public GameTest {
protected:
    void SetUp() override {
        // The content goes in before the spawn, since the map names test/map/figures and
        // test/map/keepsy by path.
        AddContent("test/map", kFigures);
        AddContent("test/map/bear", kBear);
        AddContent("test/map/keepsy", kKeepsy);
        root = Spawn(kMap);
        content = root->FindChild("Map")->FindChild("Content");
        scroller = root->FindChild("Map")->GetComponent<WorldScroller>();
        Step();
    }

    /// The window's pixel, from the top left, over a point of the world.
    static Vec2 Pixel(Vec2 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        // The camera's screen point counts y from the bottom and in points, while touches count
        // from the top and in pixels.
        return Vec2(point.x, Screen::kHeight - point.y) * Screen::PixelsPerPoint();
    }
    float ContentY() const { return content->Position().y; }

    Ref<Object> root;
    Ref<Object> content;
    Ref<WorldScroller> scroller;
};

TEST_F(GamesMapTest, ATapIsNoDragAndAPressOutsideMovesNothing) {
    Tap(Pixel({0, 0}));
    EXPECT_FALSE(scroller->IsDragging());
    EXPECT_EQ(scroller->Velocity(), 0);
    // The map's collider is 4 wide about x = 0, so a press at x = 5 misses it.
    Drag(Pixel({5, 0}), Pixel({5, 3}));
    EXPECT_EQ(ContentY(), -10);
}

TEST_F(GamesMapTest, AGlideSlowsEveryFrameAndStopsWithoutTurningBack) {
    Press(Pixel({0, -2}));
    // Three units in 5 frames is 0.6 a frame, and it takes the content from -10 to -7.
    Glide(Pixel({0, 1}), 5);
    EXPECT_NEAR(ContentY(), -7, 0.05f) << "the content follows the finger";
    Release();
    float last = ContentY();
    float speed = scroller->Velocity();
    EXPECT_GT(speed, 0.3f) << "it glides on at about the finger's speed of 0.6 a frame";
    EXPECT_LT(speed, 0.6f);
    int frames = 0;
    // The limit of 100 only keeps a glide that never ends from hanging the test.
    while (scroller->Velocity() != 0 && frames++ < 100) {
        Step();
        EXPECT_GE(ContentY(), last) << "a glide never turns back";
        // The last slowing is left out, as it may be less than a full 0.07 when the speed comes
        // down to 0.
        if (scroller->Velocity() != 0) EXPECT_NEAR(speed - scroller->Velocity(), 0.07f, 1e-4f);
        last = ContentY();
        speed = scroller->Velocity();
    }
    // Less than 0.6, lowered by 0.07 a frame, is used up in 9 frames at most.
    EXPECT_LT(frames, 10);
    EXPECT_GT(ContentY(), -7);
}

TEST_F(GamesMapTest, DraggingPastTheEdgeParksTheContentThereWithoutAGlide) {
    Press(Pixel({0, -3}));
    // Seven units from -10 would lead to -3, one past the upper end of the range at -4.
    Glide(Pixel({0, 4}), 7);
    EXPECT_EQ(ContentY(), -4) << "its top stops at the window's bottom";
    Release();
    EXPECT_EQ(scroller->Velocity(), 0);
    // The pointer moves here with nothing pressed, so the content must stay where it is.
    Glide(Pixel({0, 3}), 2);
    EXPECT_EQ(ContentY(), -4);

    Press(Pixel({0, 3}));
    Glide(Pixel({0, 2}), 2);
    // One unit down from -4 gives -5: the unit dragged past the edge before is not owed first.
    EXPECT_NEAR(ContentY(), -5, 0.01f) << "the next drag goes on from where the finger is";
    Release();
}

TEST_F(GamesMapTest, TheMapShowsEveryLevelReachedAndHandsFiguresOutInOrder) {
    auto& map = *content->GetComponent<GamesMap>();
    map.SetUpKeepsys();
    EXPECT_EQ(map.GetGameMapPoint(1)->KeepsyData()->Name(), "boxed_bear");
    EXPECT_EQ(map.GetGameMapPoint(3)->KeepsyData()->Name(), "pear");
    // P0 gives no reward, so it gets no figure and uses up no place in the list.
    EXPECT_FALSE(map.GetGameMapPoint(0)->KeepsyData());
    EXPECT_FALSE(map.GetGameMapPoint(4)) << "one past the last point is none";

    map.SetUpMap(0);
    for (const Ref<GameMapPoint>& point : map.GamePoints()) {
        EXPECT_EQ(point->GetComponent<SpriteRenderer>()->Tint().a, 1) << "every path is drawn";
    }
    Step(5);
    EXPECT_FALSE(map.GetGameMapPoint(1)->KeepsyReward()) << "a figure already won is not shown to win";
    // SetUpMap has already scrolled to the last point, which is why a level out of range must
    // bring the content back to this very height.
    const float atLast = ContentY();
    map.ScrollToLevel(2);
    EXPECT_GT(ContentY(), atLast - 2.01f);
    map.ScrollToLevel(50);
    EXPECT_EQ(ContentY(), atLast) << "a level past the last point scrolls to the last";
}

TEST_F(GamesMapTest, APointStillToReachShowsItsFigureBoxedAndCheersWhenReached) {
    auto& map = *content->GetComponent<GamesMap>();
    // Level 1 is the one still to be reached: the path of point 0 is drawn, and that of point 1 is
    // clear until then.
    map.PrepareMap(1);
    EXPECT_EQ(map.GetGameMapPoint(0)->GetComponent<SpriteRenderer>()->Tint().a, 1);
    EXPECT_EQ(map.GetGameMapPoint(1)->GetComponent<SpriteRenderer>()->Tint().a, 0);
    EXPECT_EQ(map.GetGameMapPoint(3)->KeepsyData()->Name(), "pear") << "the second reward point takes the second";
    // The boxed figure is looked for only after some frames, not straight after PrepareMap.
    Step(5);
    const Ref<MapKeepsy> bear = map.GetGameMapPoint(1)->KeepsyReward();
    ASSERT_TRUE(bear);
    EXPECT_EQ(Vec2(bear->GetObject().Position()), Vec2(map.GetGameMapPoint(1)->GetObject().Position()));
    EXPECT_EQ(Vec2(bear->GetObject().FindChild("Doll")->LocalPosition()), Vec2(0.1f, 0.2f));
    // The bear is spawned only to copy its looks onto the map's own figure, and must not stay in
    // the scene.
    EXPECT_FALSE(Find("bear")) << "the item it was taken from is gone";

    // The result tells whether a figure was given, so it is false both for a point without one and
    // for an index past the last point.
    EXPECT_TRUE(map.LevelAchieved(1)) << "it gives a figure";
    EXPECT_FALSE(map.LevelAchieved(0)) << "a point without a figure celebrates without one";
    EXPECT_FALSE(map.LevelAchieved(4));
    Wait(1.5f);
    EXPECT_GT(bear->GetObject().LocalScale().x, 1.4f) << "the figure comes forward";
}

TEST_F(GamesMapTest, TheSmallMapGrowsAtATapAndShrinksAtTheVeil) {
    // At a scale of 0.4 the small map's collider covers 1.2 units about (5, 2), clear of the
    // fixture's own map, which ends at x = 2. The overlay spans 20 by 12 and calls StartZoomOut on
    // Small when it is clicked.
    const Ref<Object> zoomed = Spawn(R"(
children:
  Overlay: {BoxCollider: {size: [20, 12]}, MapOverlay: {_onClick: [{GamesMapZoom.StartZoomOut: [], on: Small}]}}
  Small:
    position: [5, 2]
    scale: 0.4
    GamesMapZoom: {_mapOverlay: Overlay, _scrollCollider: Scroll, _tapCollider: Small, _overlayCollider: Overlay, _smallMapFrame: SmallFrame, _bigMapFrame: BigFrame}
    BoxCollider: {size: [3, 3]}
    children:
      Scroll: {BoxCollider: {size: [3, 3]}}
      SmallFrame: {}
      BigFrame: {}
)");
    const Ref<Object> small = zoomed->FindChild("Small");
    auto& zoom = *small->GetComponent<GamesMapZoom>();
    Step();
    EXPECT_FALSE(zoomed->FindChild("Overlay")->IsActive());

    Tap(Pixel({5, 2}));
    EXPECT_TRUE(zoomed->FindChild("Overlay")->IsActive());
    EXPECT_FALSE(small->GetComponent<Collider>()->IsEnabled()) << "no touch while it grows";
    // The extra 0.05 s makes sure the zoom has ended before its result is read.
    Wait(GamesMapZoom::kZoomTime + 0.05f);
    EXPECT_TRUE(zoom.IsZoomedIn());
    EXPECT_NEAR(small->LocalScale().x, 0.95f, 1e-4f);
    EXPECT_TRUE(small->FindChild("BigFrame")->IsActive());

    // This point lies outside the fixture's map but on the overlay, so the tap counts as a click
    // on the overlay.
    Tap(Pixel({-6, -3}));
    Wait(GamesMapZoom::kZoomTime + 0.05f);
    EXPECT_FALSE(zoom.IsZoomedIn());
    // The place must be exactly the one it started from, so that zooming again and again does not
    // shift the small map.
    EXPECT_EQ(Vec2(small->Position()), Vec2(5, 2));
    EXPECT_FALSE(zoomed->FindChild("Overlay")->IsActive());
    EXPECT_TRUE(small->GetComponent<Collider>()->IsEnabled());
}

}  // namespace
}  // namespace mimsy
