/*
 * Drives items with a finger through a house and checks where they come to rest, what contains
 * them, which room they belong to and what is saved. SetUp enters the house in design mode. A test
 * then places items, moves them with Carry, or with PickUp, HoldAt and LetGo where the path
 * matters, and reads back positions and containers. Several tests end by reloading the house and
 * comparing it with what stood there before; after that they look items up again with TheItem
 * instead of using the handles they held.
 */
#include "engine/render/Camera.h"
#include "houses/dropping/ITrash.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PlacementZone.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

// An x inside room 1. Half of it, 8.3, serves below as the border between the two rooms.
constexpr float kNextRoomX = 16.6f;

// A drop target whose answer the test chooses through isHungry. The result of OnItemDropped tells
// whether it took the item, so both outcomes can be tried with the same drop.
class PickyTrash : public Component, public ITrash {
public:
    void OnHoverEnter(ItemView&) override { isHovered = true; }
    void OnHoverExit(ItemView&, bool) override { isHovered = false; }
    bool OnItemDropped(ItemView& item) override {
        // Accepting destroys the item, which turns the test's Item handle false. Refusing leaves
        // it untouched, so it has to land as if nothing had been there.
        if (isHungry) item.GetObject().Destroy();
        return isHungry;
    }

    bool isHovered = false;
    bool isHungry = false;
};

/// Where things end up when they are let go, and whether they are still there at the next visit.
class DroppingTest : public HouseTest {
protected:
    void SetUp() override {
        EnterHouse();
        SetDesignMode(true);
    }

    static Vec2 Where(const Item& item) { return item->GetObject().Position(); }

    /// Brings what finger 0 holds to a point beyond the screen.
    void Travel(Vec2 to) {
        // The view moves first, so that the target is on the screen by the time the finger is sent
        // to it.
        LookAt(to.x);
        HoldAt(to);
    }
    // Notes positions by GUID, reloads the house and compares them to within 0.001. The record
    // count is checked too, so an item that was lost or saved twice fails even if the others are
    // in place.
    void ExpectAllBackAfterARestart() {
        ExpectHouseInOrder();
        std::map<std::string, Vec2> places;
        for (const Item& item : Scenes::FindAll<ItemView>()) places[item->UniqueSceneGUID()] = Where(item);
        ComeBack();
        ExpectHouseInOrder();
        EXPECT_EQ(Records().size(), places.size());
        for (const auto& [guid, place] : places) EXPECT_LT(Distance(Where(house->FindItemByGUID(guid)), place), 1e-3f);
    }
};

// Runs a table of drops. An item must keep the x at which it was let go, to within 0.03, and end
// at a height between lowest and highest.
TEST_F(DroppingTest, EachKindOfItemFindsItsPlace) {
    struct Case {
        const char* id;
        Vec2 start;
        Vec2 release;
        float lowest;
        float highest;
    };
    const float ceiling = house->MainCamera()->HalfHeight();
    // For example, the apple is let go at y 2 and has to come down to between -1.4 and -0.7, while
    // the first balloon is let go at 0.7 and has to rise to about 1.7. Equal bounds, as for the
    // lamp at the ceiling, ask for one exact height.
    const Case cases[] = {
        {"test_rug", {-3, -3}, {3, -3}, -3.13f, -3.07f},        {"test_plant", {-3, -2.8f}, {3, -2.8f}, -2.93f, -2.87f},
        {"test_apple", {-3, -2.5f}, {0, 2}, -1.4f, -0.7f},      {"test_picture", {-3, 1}, {1, 0.5f}, 0.37f, 0.43f},
        {"test_balloon", {-3, 0.5f}, {-5, 0.7f}, 1.67f, 1.73f}, {"test_balloon", {-3, 0.5f}, {-1, 1.5f}, 2, 2},
        {"test_balloon", {-3, 0.5f}, {5, -2.5f}, 0.4f, 2},      {"test_lamp", {-3, ceiling}, {3, 0}, ceiling, ceiling},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        // Nothing removes the item at the end of a pass, so the restart check after the loop
        // covers the items of the earlier cases as well.
        const Item item = Place(each.id, each.start);
        Carry(*item, each.release);
        EXPECT_NEAR(Where(item).x, each.release.x, 0.03f);
        // The slack of 1e-4 absorbs float rounding, which matters where lowest and highest are
        // equal.
        EXPECT_THAT(Where(item).y, testing::AllOf(testing::Ge(each.lowest - 1e-4f), testing::Le(each.highest + 1e-4f)));
    }
    ExpectAllBackAfterARestart();
}

TEST_F(DroppingTest, FurnitureThatDoesNotFitGoesBackToTheLastPlaceWhereItDid) {
    const Item table = Place("test_table", {2, -2.5f});
    const Item plant = Place("test_plant", {-4, -2.5f});
    // One refusal is expected from the wall and one from the table, hence 2 at the end.
    int refusals = 0;
    plant->DropHandler()->OnCannotPlace.Subscribe(*plant, [&] { ++refusals; });

    Carry(*plant, {-4, 1});
    EXPECT_LT(Where(plant).y, -0.7f) << "on the wall";

    PickUp(*plant);
    // The plant is held over free floor at x -2 before it reaches the table. That becomes the last
    // place where it fitted, so it must return near there and not to x -4, where it was picked up.
    HoldAt({-2, -2.5f});
    HoldAt(Where(table));
    LetGo();
    EXPECT_GT(Where(plant).x, -2.1f);
    EXPECT_FALSE(plant->DropHandler()->BoundsCollider()->Overlaps(*table->DropHandler()->BoundsCollider()));
    EXPECT_EQ(refusals, 2);
    ExpectHouseInOrder();
}

TEST_F(DroppingTest, APropGoesOnATableOnlyFromCloseAboveAndComesOffAgain) {
    const Item table = Place("test_table", {2, -2.5f});
    const Item apple = Place("test_apple", {-3, -2.5f});
    // Let go at y 1.5 the apple falls past the table, whereas from -0.6 at the same x the table
    // takes it. The two drops differ in height alone.
    Carry(*apple, {2.3f, 1.5f});
    EXPECT_FALSE(ContainerOf(apple));

    Carry(*apple, {2.3f, -0.6f});
    EXPECT_EQ(ContainerOf(apple), table);
    // LocalPosition is relative to the parent, so this is the height above the table's origin and
    // not a height in the house.
    EXPECT_FLOAT_EQ(apple->GetObject().LocalPosition().y, kTableTop);
    EXPECT_EQ(apple->SortingLayer(), SortingLayer::ChildView);
    ExpectAllBackAfterARestart();

    const Item restored = TheItem("test_apple");
    Carry(*restored, {-2, -2});
    EXPECT_FALSE(ContainerOf(restored));
    EXPECT_EQ(restored->SortingLayer(), SortingLayer::ItemOrCharacter);
    ExpectHouseInOrder();
}

TEST_F(DroppingTest, AFallingPropDoesNotVanishBehindFurniture) {
    const Item plant = Place("test_plant", {2, -1.6f});
    const Item apple = Place("test_apple", {-3, -2.5f});
    // Both share x 2, so the apple must fall on past the plant's y instead of stopping level with
    // it or above.
    Carry(*apple, {2, 2});
    EXPECT_LT(Where(apple).y, Where(plant).y);
}

TEST_F(DroppingTest, ATableTakesEverythingOnItToTheNextRoom) {
    const Item table = Place("test_table", {2, -2.5f});
    const Item basket = Place("test_basket", {-1, -2.5f});
    const Item apple = Place("test_apple", {-4, -2.5f});
    // The apple goes into the basket before the basket goes onto the table, which gives two levels
    // of nesting.
    Carry(*apple, {-1, -1.9f});
    Carry(*basket, {2, -1});
    ASSERT_EQ(ContainerOf(apple), basket);
    ASSERT_EQ(ContainerOf(basket), table);

    PickUp(*table);
    Travel({kNextRoomX, -2});
    LetGo();
    // The finger moved the table alone; the apple's room has to follow through the basket and the
    // table that hold it.
    EXPECT_EQ(apple->CurrentRoom(), 1);
    ExpectAllBackAfterARestart();
    EXPECT_EQ(ContainerOf(TheItem("test_apple")), TheItem("test_basket"));
}

TEST_F(DroppingTest, APropThatFallsInAnotherRoomBelongsToThatRoom) {
    const Item apple = Place("test_apple", {0, -2.5f});
    PickUp(*apple);
    Travel({kNextRoomX, 1});
    LetGo();
    EXPECT_EQ(apple->CurrentRoom(), 1);
    ExpectHouseInOrder();
}

TEST_F(DroppingTest, APropOnATableThatReachesIntoTheNextRoomStaysOnIt) {
    const float border = kNextRoomX / 2;
    LookAt(border);
    // The border is at 8.3, so the table's centre at 8.0 is in one room while the apple, let go at
    // 8.8, is over the other. The table must still win, also after a reload.
    const Item table = Place("test_table", {border - 0.3f, -2.5f});
    const Item apple = Place("test_apple", {border + 3, -2.5f});
    Carry(*apple, {border + 0.5f, -1});
    ASSERT_EQ(ContainerOf(apple), table);
    ExpectAllBackAfterARestart();
    EXPECT_EQ(ContainerOf(TheItem("test_apple")), TheItem("test_table"));
}

TEST_F(DroppingTest, ABasketCannotBePutIntoTheBasketThatItCarries) {
    const Item outer = Place("test_basket", {0, -2.5f});
    const Item inner = PlaceIn(outer, "test_basket", {0.3f, 0.3f});
    // The outer basket carries the inner one along to the drop, so the inner one is right there as
    // a possible container. Accepting it would make a loop of parents.
    Carry(*outer, {3, -2});
    EXPECT_FALSE(ContainerOf(outer));
    EXPECT_EQ(ContainerOf(inner), outer);
    ExpectHouseInOrder();
}

TEST_F(DroppingTest, TheBinTakesAContainerWithAllThatIsInIt) {
    const auto bin = Spawn("{Canvas: {}, children: {Bin: {Element: [500, 500], Image: {}, ItemUIBin: {}}}}")->Child(0);
    const Item table = Place("test_table", {-4, -2.5f});
    PlaceIn(PlaceIn(table, "test_basket", {0, kTableTop}), "test_apple", {0, 0.3f});

    PickUp(*table);
    // The first visit and the retreat show that the bin grows to 1.4 under a carried item and
    // shrinks back to 1 without taking it. Letting go on the second visit is what throws the table
    // away.
    HoldAt({0, 0});
    EXPECT_NEAR(bin->LocalScale().x, 1.4f, 0.05f);
    HoldAt({-4, -2});
    EXPECT_NEAR(bin->LocalScale().x, 1, 0.05f);
    HoldAt({0, 0});
    LetGo();
    Await("the bin to take the table", [&] { return !table; });
    // The scale is animated, so the exact comparison has to wait until the bin is at rest.
    AwaitStill(*bin);
    EXPECT_FLOAT_EQ(bin->LocalScale().x, 1);
    ComeBack();
    // No record may remain: the basket and the apple must go together with the table.
    EXPECT_THAT(Records(), testing::IsEmpty());
}

TEST_F(DroppingTest, ATrashCanUnderTheFingerHasTheFirstSay) {
    const auto trash =
        Spawn("{position: [0, 1], BoxCollider: {size: [3, 3], trigger: true}}")->AddComponent<PickyTrash>();
    const Item apple = Place("test_apple", {-4, -2.5f});
    PickUp(*apple);
    HoldAt({0, 1});
    EXPECT_TRUE(trash->isHovered);
    HoldAt({4, 1});
    EXPECT_FALSE(trash->isHovered);
    HoldAt({0, 1});
    LetGo();
    EXPECT_LT(Where(apple).y, -0.7f);

    trash->isHungry = true;
    Carry(*apple, {0, 1});
    EXPECT_FALSE(apple);
}

TEST_F(DroppingTest, AViewIsNudgedIntoAZoneByHalfAUnitAtMost) {
    const auto zone = Spawn(R"(
        position: [0, 20]
        PlacementZone: {}
        PolygonCollider: {trigger: true, paths: [[[0, -3], [9, -3], [9, 3], [0, 3]]]})")
                          ->GetComponent<PlacementZone>();
    const Item apple = Place("test_apple", {2, 20});
    EXPECT_EQ(apple->DropHandler()->GetZoneUnderCharacter(), zone);
    apple->DropHandler()->EnsureFullyInside(zone);
    EXPECT_EQ(Where(apple), Vec2(2, 20));

    // From -0.8 the apple may move by 0.5 at most, to -0.3, which leaves it still short of the
    // zone's edge at 0.
    apple->GetObject().SetPosition(Vec2(-0.8f, 20));
    apple->DropHandler()->EnsureFullyInside(zone);
    EXPECT_TRUE(Approximately(Where(apple), Vec2(-0.3f, 20)));
}

}  // namespace
}  // namespace mimsy
