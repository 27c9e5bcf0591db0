#include "support/DrawerTest.h"

#include "app/catalogue/ItemCategory.h"
#include "engine/core/Screen.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "houses/drawer/InventoryEntryView.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr float kSettleSeconds = 1.2f;

}  // namespace

void DrawerTest::TapEditButton() {
    Tap(*Find("Hud/EditButton"));
    Wait(kSettleSeconds);
}

void DrawerTest::ShowTab(const std::string& subCategory) {
    const auto tapAndWait = [this](const Object& button) {
        Tap(button);
        Wait(kSettleSeconds);
    };
    if (!Drawer().EditActive()) TapEditButton();
    if (!Drawer().IsOpen()) tapAndWait(*Find("ToggleButton"));

    for (int category = 0; category < std::ssize(Drawer().ItemCategories()); ++category) {
        const auto& tabs = Drawer().ItemCategories()[category]->SubCategories;
        const auto tab = std::ranges::find(tabs, subCategory, [](const auto& each) { return each->ID; });
        if (tab == tabs.end()) continue;
        const int index = static_cast<int>(tab - tabs.begin());
        if (Drawer().CategoryIndex() != category) tapAndWait(*Find("Categories")->Child(category));
        if (Drawer().SubCategoryIndex() != index) tapAndWait(*Find("SubCategories")->Child(index));
    }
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
    const Vec2 start = PixelOf(tile);
    Press(start);
    Glide(start - Vec2(200, 0));
}

void DrawerTest::DropAt(Vec2 position) {
    Glide(drive::WorldToPixel(position));
    Wait(0.3f);
    Release();
    Wait(kSettleSeconds);
}

bool DrawerTest::IsWithinReach(const Object& object) {
    const Vec2 point = object.GetComponent<Element>()->ScreenBox().Center();
    const auto hits = EventSystem::Raycast(point);
    return point.x < Screen::Width() && !hits.empty() && hits.front()->IsWithin(object);
}
