/*
 * Plays the drawer by touch, from opening it to dropping an item in the house. A journey usually
 * runs ShowTab, then ScrollTo, then Pull and DropAt, each of which relies on the state that the
 * one before it left. Taps wait until the target can be touched, and end by waiting for the drawer
 * to be still, so that the next step does not aim at something that is sliding.
 */
#include "support/DrawerTest.h"

#include "app/catalogue/ItemCategory.h"
#include "app/tips/HandView.h"
#include "engine/core/Screen.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "houses/drawer/InventoryEntryView.h"
#include "houses/views/InteractiveView.h"
#include "houses/views/ViewInputHandler.h"

using namespace engine;
using namespace mimsy;

void DrawerTest::AwaitDrawer() {
    Await("the drawer to be still", [] {
        // Inactive parts are passed over, since a tween on them would hold up the wait for nothing
        // to be seen.
        return std::ranges::all_of(Find("Hud")->Children(), [](const Ref<Object>& part) {
            return !part->IsActive() || part->GetComponentInDescendants<HandView>() || IsStill(*part);
        });
    });
}

void DrawerTest::TapWhenWithinReach(const Object& button, std::string_view what, const std::function<bool()>& isDone) {
    Await(Format("{} within reach", button.Path()), [&] { return IsWithinReach(button); });
    Tap(button);
    Await(what, isDone);
    AwaitDrawer();
}

// The tab of this id must be shown already, because the tile is looked up and dereferenced before
// each swipe. After the last swipe it returns without a failure of its own, so an unreachable tile
// shows up in the step that follows.
void DrawerTest::ScrollTo(const std::string& id) {
    constexpr int kMostSwipes = 20;
    const auto scrolled = [] { return Find("Panel/List")->GetComponent<ScrollView>()->Content().AnchoredPosition().y; };
    for (int swipe = 0; swipe < kMostSwipes && !IsWithinReach(*Tile(id)); ++swipe) {
        const Vec2 from = PixelOf(*Find("Panel/List"));
        Press(from);
        // Pixels count from the top, so minus 200 moves the finger up and brings lower tiles into
        // view.
        Glide(from + Vec2(0, -200));
        // The rest is what stops it from coasting on.
        Wait(0.2f);
        Release();
        float last = scrolled();
        Await("the list to stop", [&] { return std::exchange(last, scrolled()) == scrolled(); });
    }
}

void DrawerTest::TapEditButton() {
    // Read before the tap, which flips it; the wait then looks for the opposite value.
    const bool wasActive = Drawer().EditActive();
    Tap(*Find("Hud/EditButton"));
    Await(wasActive ? "the drawer to go" : "the drawer to come",
          [wasActive] { return Drawer().EditActive() != wasActive; });
    AwaitDrawer();
}

void DrawerTest::ShowTab(const std::string& subCategory) {
    if (!Drawer().EditActive()) TapEditButton();
    if (!Drawer().IsOpen())
        TapWhenWithinReach(*Find("ToggleButton"), "the drawer to open", [] { return Drawer().IsOpen(); });

    for (int category = 0; category < std::ssize(Drawer().ItemCategories()); ++category) {
        const auto& tabs = Drawer().ItemCategories()[category]->SubCategories;
        const auto tab = std::ranges::find(tabs, subCategory, [](const auto& each) { return each->ID; });
        // The id is sought in the categories one by one, and those without it are not tapped. Its
        // position among the tabs is also the index of the child to tap, so the buttons must stand
        // in the order of the model.
        if (tab == tabs.end()) continue;
        const int index = static_cast<int>(tab - tabs.begin());
        if (Drawer().CategoryIndex() != category) {
            TapWhenWithinReach(*Find("Categories")->Child(category), "the category",
                               [&] { return Drawer().CategoryIndex() == category; });
        }
        // Asked after the category has changed, because the tab that is then selected may already
        // be the right one.
        if (Drawer().SubCategoryIndex() != index) {
            TapWhenWithinReach(*Find("SubCategories")->Child(index), "the tab",
                               [&] { return Drawer().SubCategoryIndex() == index; });
        }
    }
    // An id that no category has leads to no tap and is caught here.
    ASSERT_EQ(Drawer().SelectedSubCategory().ID, subCategory);
}

std::vector<Ref<Object>> DrawerTest::Tiles() {
    std::vector<Ref<Object>> tiles;
    for (const auto& tile : Find("Sections")->GetComponentsInDescendants<InventoryEntryView>()) {
        tiles.push_back(&tile->GetObject());
    }
    return tiles;
}

void DrawerTest::Pull(const Object& tile) {
    Await(Format("{} within reach", tile.Path()), [&] { return IsWithinReach(tile); });
    const Vec2 start = PixelOf(tile);
    Press(start);
    // The finger goes 200 pixels to the left and is still down afterwards; DropAt lifts it.
    Glide(start - Vec2(200, 0));
}

void DrawerTest::DropAt(Vec2 position) {
    Glide(drive::WorldToPixel(position));
    // Rests before it lifts, so that nothing is thrown.
    Wait(0.3f);
    // The held view must be found before the release, as dragging is what marks it. If nothing is
    // held, the wait below passes at once.
    const auto views = Scenes::FindAll<InteractiveView>();
    const auto held = std::ranges::find_if(views, [](const auto& view) { return view->InputHandler()->IsDragging(); });
    const Ref<InteractiveView> dropped = held == views.end() ? nullptr : *held;
    Release();
    Await("what was dropped to come to rest", [&] { return !dropped || IsStill(dropped->GetObject()); });
    AwaitSettled();
    AwaitDrawer();
}

bool DrawerTest::IsWithinReach(const Object& object) {
    // The centre of the box stands for the whole object, which needs an Element. A hit on a
    // descendant counts, but anything else in front means out of reach, and so does a centre
    // beyond the right edge of the screen.
    const Vec2 point = object.GetComponent<Element>()->ScreenBox().Center();
    const auto hits = EventSystem::Raycast(point);
    return point.x < Screen::Width() && !hits.empty() && hits.front()->IsWithin(object);
}
