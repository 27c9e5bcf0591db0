/*
 * Carries props into a fridge, a wardrobe and a paddling pool and checks that they are held,
 * hidden, moved and saved with them. Taps at offsets on the furniture open and close its doors;
 * ContainerOf tells what holds an item, and IsShown whether a closed door hides it. ComeBack
 * reloads the house, after which the tests look items up again by name and compare them with what
 * they noted before.
 */
#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kSpot{0, -1.15f};
constexpr Vec2 kFloor{-4, -2.5f};
// This and the next two are offsets from the furniture's own position, while kSpot and kFloor are
// places in the house.
constexpr Vec2 kFridgeDoor{0.5f, 2.2f};
constexpr Vec2 kFreezerDoor{0, 3};
constexpr Vec2 kMiddleShelf{0, 1.05f};

class StorageTest : public HouseTest {
protected:
    void SetUp() override { EnterHouse(); }

    static Ref<ItemStorageHandler> StorageOf(const Item& item) { return item->GetComponent<ItemStorageHandler>(); }
    static bool IsOpen(const Item& item, int group) { return StorageOf(item)->SurfaceGroups().at(group).IsOpen; }
    // World scale takes in the scale of whatever holds the item, so an apple in a basket reads as
    // hidden once the wardrobe is shut on the basket.
    static bool IsShown(const Item& item) { return item->GetObject().WorldScale().x == 1; }
    // The doors move on separate tracks: in the fridge, track 0 is the door and track 1 the
    // freezer.
    static std::string DoorMove(const Item& item, int track) {
        return item->GetComponentInDescendants<Skeleton>()->CurrentName(track);
    }
};

TEST_F(StorageTest, APropIsShutInTheFridgeAndFoundThereAgain) {
    const Item fridge = Place("fridge", kSpot);
    const Item apple = Place("apple", kFloor);
    Carry(*apple, kSpot + kMiddleShelf);
    EXPECT_FALSE(ContainerOf(apple)) << "it went through the closed door";

    TapAt(fridge, kFridgeDoor);
    Carry(*apple, kSpot + kMiddleShelf);
    ASSERT_EQ(ContainerOf(apple), fridge);
    EXPECT_TRUE(IsShown(apple));
    const Vec3 onShelf = apple->GetObject().LocalPosition();

    // One door is shut and the other opened, so the reload has to bring back a different state for
    // each.
    TapAt(fridge, kFridgeDoor);
    TapAt(fridge, kFreezerDoor);
    EXPECT_FALSE(IsShown(apple));

    ComeBack();
    EXPECT_FALSE(IsOpen(TheItem("fridge"), 0));
    EXPECT_EQ(DoorMove(TheItem("fridge"), 1), "open-freezer");
    EXPECT_FALSE(IsShown(TheItem("apple")));
    TapAt(TheItem("fridge"), kFridgeDoor);
    EXPECT_TRUE(IsShown(TheItem("apple")));
    EXPECT_TRUE(Approximately(TheItem("apple")->GetObject().LocalPosition(), onShelf));
    ExpectHouseInOrder();
}

TEST_F(StorageTest, AClosedCupboardMovesHouseWithABasketAndAllThatIsInIt) {
    const Item cupboard = Place("wardrobe", kSpot);
    const Item basket = Place("basket", kFloor);
    Carry(*Place("apple", {4, -2.5f}), kFloor + Vec2(0.2f, 0.6f));
    TapAt(cupboard, {0, 0.8f});
    Carry(*basket, kSpot + Vec2(0, 1.3f));
    ASSERT_EQ(ContainerOf(basket), cupboard);
    const Vec3 inBasket = TheItem("apple")->GetObject().LocalPosition();
    TapAt(cupboard, {0.7f, 2.6f});
    ASSERT_FALSE(IsShown(TheItem("apple")));

    SetDesignMode(true);
    LookAt(6);
    Carry(*cupboard, {10.5f, -2.5f});
    // Only the wardrobe was carried; the apple, two containers deep, must change rooms with it.
    EXPECT_EQ(TheItem("apple")->CurrentRoom(), 1);

    ComeBack();
    ExpectHouseInOrder();
    LookAt(10);
    TapAt(TheItem("wardrobe"), {0, 0.8f});
    EXPECT_EQ(ContainerOf(TheItem("basket")), TheItem("wardrobe"));
    EXPECT_EQ(ContainerOf(TheItem("apple")), TheItem("basket"));
    EXPECT_TRUE(IsShown(TheItem("apple")));
    EXPECT_TRUE(Approximately(TheItem("apple")->GetObject().LocalPosition(), inBasket));

    Carry(*TheItem("apple"), {13, -2.5f});
    EXPECT_FALSE(ContainerOf(TheItem("apple")));
    ExpectHouseInOrder();
}

TEST_F(StorageTest, LoadingTogglesOnlyTheDoorsThatDiffer) {
    const Item fridge = Place("fridge", kSpot);
    const auto storage = StorageOf(fridge);
    TapAt(fridge, kFridgeDoor);
    const std::string saved = storage->SaveExtension();
    EXPECT_THAT(
        saved, testing::StartsWith(R"({"SurfaceGroups":[{"SurfaceName":"door","IsOpen":true,"IsOpenSurface":false},)"));

    // Now only the freezer differs from the saved text. Loading must play its closing and leave
    // the door's last move at "open".
    TapAt(fridge, kFreezerDoor);
    storage->LoadExtension(saved);
    EXPECT_EQ(DoorMove(fridge, 0), "open");
    EXPECT_EQ(DoorMove(fridge, 1), "close-freezer");

    // None of these texts may change a door, and the three together report exactly one problem.
    for (const char* text : {"", "{}", "{broken"}) storage->LoadExtension(text);
    EXPECT_EQ(storage->SaveExtension(), saved);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("LoadExtension: error parsing json")));
}

TEST_F(StorageTest, AToyBobsWhereItWasPutUntilItIsFishedOut) {
    Place("paddling_pool", kSpot);
    Carry(*Place("apple", kFloor), kSpot + Vec2(0.7f, 1));
    ComeBack();

    Object& apple = TheItem("apple")->GetObject();
    const auto isMoving = [&] {
        // The heights are compared exactly, so even the slightest drift counts as moving, and the
        // fished-out apple must be wholly at rest.
        const float height = apple.Position().y;
        // Long enough to bob.
        Wait(0.2f);
        return apple.Position().y != height;
    };
    EXPECT_NEAR(apple.LocalPosition().x, 0.7f, 0.05f);
    EXPECT_TRUE(isMoving());

    Carry(*TheItem("apple"), kFloor);
    EXPECT_FALSE(isMoving());
    EXPECT_NEAR(DeltaAngle(apple.Angle(), 0), 0, 0.01f);
}

}  // namespace
}  // namespace mimsy
