/*
 * Changes wallpapers, floors and whole furniture layouts, and checks them both at once and after
 * the house has been left and entered again. Changes run as routines, so Finish has to wait for
 * each before its result is read. Except where a room index is passed, the room is chosen by where
 * the camera looks, which is why LookAt comes before Apply and Furnish.
 */
#include "app/catalogue/ItemManager.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/save/HousePersistencyData.h"
#include "engine/effects/Mesh.h"
#include "houses/rooms/RoomController.h"
#include "support/HouseTest.h"
#include "support/SaveWatcher.h"

using namespace engine;
using namespace mimsy;
using testing::EndsWith;

namespace {

class Decorating : public HouseTest {
protected:
    // The test content is added before the house is entered. "picnic" is a complete layout with
    // both surfaces and an apple standing on a table; "no_layout" has a prefab without the
    // PremadeItemLayout component, for the case that must be refused.
    Decorating() {
        AddContent("test/layouts", R"(
assets:
  picnic:
    class: ItemsLayoutModelData
    ID: picnic
    Prefab:
      PremadeItemLayout: {_itemsTransorm: Items, _wallSurfaceModelData: houses/surfaces/walls/snow,
                          _floorSurfaceModelData: houses/surfaces/floors/walnut}
      children:
        Items:
          children:
            Table:
              extends: test/plain_items/test_table#Prefab
              position: [2, -2.4]
              children: {Apple: {extends: test/plain_items/test_apple#Prefab, position: [0.3, 1.1]}}
  no_layout: {class: ItemsLayoutModelData, ID: no_layout, Prefab: {name: Nothing}}
)");
        EnterHouse();
    }

    void Finish(const RoutineHandle& change) {
        Await("the change to be done", [&] { return change.IsDone(); });
    }
    void Apply(const std::string& surface) {
        Finish(house->ApplyRoomMaterials(Assets::Load<RoomSurfaceModelData>("houses/surfaces/" + surface), true));
    }
    void Furnish(const std::string& layout) {
        Finish(house->ApplyPremadeLayout(Assets::Load<ItemsLayoutModelData>("test/layouts/" + layout)));
    }
    // Returns the path of the picture, not its bare name, so the tests compare the end of it.
    static std::string PictureOn(const std::string& surface) {
        return Find(surface)->GetComponent<Mesh>()->SharedMaterial()->Picture()->Path();
    }
};

TEST_F(Decorating, AWallpaperAndAFloorGoToTheRoomInViewAndStayThere) {
    const std::string untouched = PictureOn("Room0/BackWall");
    LookAt(10);
    Apply("walls/space");
    Apply("floors/walnut");
    // The first pass looks at the live room, the second at what was loaded from the save after
    // ComeBack.
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* wall : {"Room1/BackWall", "Room1/LeftWall"}) EXPECT_THAT(PictureOn(wall), EndsWith("space"));
        EXPECT_THAT(PictureOn("Room1/Floor"), EndsWith("walnut"));
        EXPECT_EQ(PictureOn("Room0/BackWall"), untouched);
        ComeBack();
    }
}

TEST_F(Decorating, EverySurfaceOfTheCatalogueShows) {
    for (const auto& surface : ItemManager::Instance()->RoomSurfaces()) {
        // This overload names room 0 outright, so the camera plays no part. Each surface simply
        // covers the one before it.
        Finish(house->ApplyRoomMaterials(0, surface, false));
        const bool isWall = surface->Type() == ItemPlacementZoneType::Wall;
        EXPECT_THAT(PictureOn(isWall ? "Room0/RightWall" : "Room0/Floor"), EndsWith(surface->Name()));
        EXPECT_TRUE(surface->Icon());
    }
}

TEST_F(Decorating, ALayoutReplacesOneRoomInOneWrite) {
    Place("test_plant", {0, -2});
    // The basket and the star inside it stand in room 3 and must be gone afterwards. The plant
    // near x = 0 is in another room and must survive.
    PlaceIn(Place("test_basket", {49, -2}), "test_star", {0, 0.3f});
    LookAt(62);  // Mostly garden, which takes no layout.

    // Watching starts after the placing above, so that only the writes of the layout are counted.
    // Furniture, wall and floor have to share a single one.
    SaveWatcher save;
    Furnish("picnic");
    EXPECT_EQ(save.TakeWrites(), 1);
    for (int visit = 0; visit < 2; ++visit) {
        ExpectHouseInOrder();
        EXPECT_EQ(house->GetRoomByIndex(3)->GetItems().size(), 2u);
        // The apple's place is relative to its table: 2 + 0.3 = 2.3 across and -2.4 + 1.1 = -1.3
        // up. The remaining 49.8 of 52.1 is the offset of room 3.
        EXPECT_LT(Distance(TheItem("test_apple")->GetObject().Position(), Vec3(52.1f, -1.3f, 0)), 0.01f);
        EXPECT_TRUE(TheItem("test_plant"));
        EXPECT_THAT(PictureOn("Room3/BackWall"), EndsWith("snow"));
        ComeBack();
    }
}

TEST_F(Decorating, EveryLayoutOfTheGameFurnishesARoomThatComesBack) {
    const auto layouts = Assets::InFolder<ItemsLayoutModelData>("houses/layouts");
    ASSERT_FALSE(layouts.empty());
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i]->Path());
        // The remainder keeps the index below the garden's. With the garden at 4, layouts 0 to 3
        // go to rooms 0 to 3, and layout 4 replaces what room 0 was given.
        const auto room = house->GetRoomByIndex(static_cast<int>(i % BuildingControl::kGardenRoom));
        LookAt(room->GetObject().Position().x);
        Finish(house->ApplyPremadeLayout(layouts[i]));
        EXPECT_FALSE(room->GetItems().empty());
        ExpectHouseInOrder();
    }
    ComeBack();
    ExpectHouseInOrder();
}

TEST_F(Decorating, NothingChangesForABadLayoutOrWithOnlyTheGardenInView) {
    const Item plant = Place("test_plant", {0, -2});
    SaveWatcher save;
    // Even a refused change has to return a routine that ends, or Finish would wait in vain.
    Furnish("no_layout");
    LookAt(67);
    Furnish("picnic");
    Apply("walls/space");
    EXPECT_EQ(save.TakeWrites(), 0);
    EXPECT_TRUE(plant);
    // The one record is the plant's, so neither refused layout left any furniture in the save.
    EXPECT_EQ(Records().size(), 1u);
}

}  // namespace
