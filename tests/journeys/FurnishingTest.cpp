/*
 * Checks that furniture can be put down, saved and restored, and that the furnished houses start
 * out with everything in a possible place. The first test spawns each catalogue entry, places it
 * by hand and destroys only its object, so the reload must rebuild the lot from the records. The
 * second opens four houses and tests each item by where it is: a stored one against its
 * container's surface, a free one against the hook or the placement zones.
 */
#include <map>

#include "app/catalogue/ItemManager.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PlacementZone.h"
#include "houses/spawning/ItemGeneratorManager.h"
#include "houses/storage/Surface.h"
#include "items/hanging/HangableItemBase.h"
#include "support/HouseTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr Vec2 kFloorSpot{2, -3};
constexpr Vec2 kWallSpot{2, 0.5f};
constexpr float kTolerance = 0.02f;

class FurnishingTest : public HouseTest {
protected:
    Item Spawn(const Ref<ItemModelData>& kind) {
        // The callback shares ownership of this holder, so it can still write to it safely if the
        // item arrives after the wait has given up and Spawn has returned.
        const auto spawned = std::make_shared<Item>();
        ItemGeneratorManager::GenerateItem(Vec3(kFloorSpot, 0), 0, house, kind, [spawned](Item it) { *spawned = it; });
        Await("the item to be made", [&] { return static_cast<bool>(*spawned); });
        Step();
        return *spawned;
    }
};

// Needs an item with a parent. Sideways the item may be up to half the surface's width from its
// middle: with xPosition 0.5 and width 2, offsets from -0.5 to 1.5 pass. Height counts only when
// the surface is not water.
bool LiesOnItsContainer(const ItemView& item) {
    const Object& container = *item.GetObject().Parent();
    const Surface* surface = item.GetItemDropHandler()->CurrentSurface();
    const Vec3 offset = item.GetObject().Position() - container.Position();
    return surface && std::abs(offset.x - surface->xPosition) <= surface->width / 2 &&
           (surface->IsWater || std::abs(offset.y - surface->yPosition) < kTolerance);
}

/// Whether it hangs on the hook of its parent.
bool HangsOnItsHook(const ItemView& item) {
    const auto hanger = item.GetComponent<HangableItemBase>();
    return hanger && hanger->IsHung() && hanger->AnchorPoint() == item.GetObject().Parent();
}

/// Whether a child could have put it where it is.
bool StandsInAFreeSpot(const ItemView& item) {
    // An item without a placement type has no zone to match, and a hung one is held by its hook,
    // so both pass before the zones are searched.
    if (item.GetPlacementType() == ItemPlacementZoneType::Undefined || HangsOnItsHook(item)) return true;
    return std::ranges::any_of(Scenes::FindAll<PlacementZone>(), [&](const Ref<PlacementZone>& zone) {
        return zone->GetPlacementType() == item.GetPlacementType() && item.DropHandler()->IsValidZone(*zone);
    });
}

TEST_F(FurnishingTest, EveryEntryCanBeSpawnedPlacedAndRestored) {
    EnterHouse();
    SetDesignMode(true);
    std::map<std::string, Vec2> placed;
    for (const auto& kind : ItemManager::Instance()->ItemModels()) {
        SCOPED_TRACE(kind->ID);
        const Item item = Spawn(kind);
        ASSERT_TRUE(item);
        // Items are spawned at the floor spot, so a wall item has to be moved before the drop is
        // tried.
        if (item->GetPlacementType() == ItemPlacementZoneType::Wall) item->GetObject().SetPosition(kWallSpot);
        PickUp(*item);
        EXPECT_TRUE(item->DropHandler()->CanBePlaced());
        LetGo();
        ASSERT_TRUE(item);
        // Emplace refuses an id that is already there, which shows up duplicates; the stored
        // position is what the restored item is compared with.
        EXPECT_TRUE(placed.emplace(kind->ID, item->GetObject().Position()).second) << "two entries share the id";
        Destroy(&item->GetObject());  // This frees the spot and leaves the record.
    }

    ComeBack();
    ExpectHouseInOrder();
    const auto restored = Scenes::FindAll<ItemView>();
    ASSERT_EQ(restored.size(), placed.size());
    for (const Item& item : restored) {
        const std::string& id = item->ItemModelData()->ID;
        EXPECT_LT(Distance(Vec2(item->GetObject().Position()), placed.at(id)), kTolerance) << id;
    }
}

TEST_F(FurnishingTest, NothingFloatsOrJamsInTheFurnishedHouses) {
    EnterHouse();
    for (const char* scene : {"03.0 User House", "03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"}) {
        Open(scene);
        // The fixture's house must be set again after each Open, or the wait would look at the
        // building of the scene just left.
        house = Find<BuildingControl>();
        Await("the house to be furnished", [this] { return house->IsReady(); });
        ExpectHouseInOrder();
        for (const Item& item : Scenes::FindAll<ItemView>()) {
            const bool isStored = static_cast<bool>(item->GetObject().Parent()->GetComponent<ItemView>());
            EXPECT_TRUE(isStored ? LiesOnItsContainer(*item) : StandsInAFreeSpot(*item))
                << scene << ": " << item->Label();
        }
    }
}

}  // namespace
