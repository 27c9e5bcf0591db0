/*
 * Checks what an item's behaviour can do with items: take them away, hold them, refuse them, shut
 * them in, hand them back, or make new ones. The fixture puts a Machine on a plant, and
 * DropOnMachine hangs a job on the moment another item is let go over it. The checks then follow
 * where the item lies, whether it can be touched, and whether the save has a record under its
 * GUID. Where a test calls ComeBack, it looks the items up again, since the save has to bring them
 * back and not the old handle.
 */
#include <map>

#include "houses/behaviours/ItemBehaviour.h"

#include "app/catalogue/ItemManager.h"

#include "houses/dropping/ItemDropHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// A behaviour that does what it is told, and counts the taps on its item.
class Machine : public ItemBehaviour {
public:
    using ItemBehaviour::GiveBack;
    using ItemBehaviour::HandBack;
    using ItemBehaviour::Hold;
    using ItemBehaviour::MakeBeside;
    using ItemBehaviour::MakeInPlace;
    using ItemBehaviour::PutOutOfReach;
    using ItemBehaviour::SetTouchable;
    using ItemBehaviour::ShutAway;

    int touches = 0;

protected:
    void OnTouched() override { ++touches; }
};

constexpr Vec2 kMachineSpot{0, -2.2f};
constexpr Vec2 kTableSpot{-4, -2.2f};
constexpr Vec2 kFloorSpot{3.5f, -3};
// Passed to Wait after a release, so that the checks see where an item came to rest and not a
// point on its way.
constexpr float kLongerThanAnyHop = 2;

class ItemBehaviourTest : public HouseTest {
protected:
    void SetUp() override {
        EnterHouse();
        machineItem = Place("test_plant", kMachineSpot);
        machine = machineItem->GetObject().AddComponent<Machine>();
        table = Place("test_table", kTableSpot);
    }

    /// Lets the item go over the machine, which does `what` with it as the drop begins.
    void DropOnMachine(const Item& item, std::function<void(ItemView&)> what) {
        // The handler outlives this call, so it copies both the item and `what`. Nothing here
        // unsubscribes it: a second drag of the same item would run `what` again, which is why a
        // test calls this once for an item.
        item->InputHandler()->OnEndDrag.Subscribe(*machine, [item, what] { what(*item); }, end_drag::kLetGo);
        PickUp(*item);
        HoldAt(Vec2(machineItem->GetObject().Position()) + Vec2(0, 0.5f));
        LetGo();
    }

    static Vec2 Where(const Item& item) { return item->GetObject().Position(); }
    // Reads the GUID at the moment of asking, because an item is filed under a new one when it
    // lands. A GUID remembered from before a drop would look for the wrong record.
    bool IsFiled(const Item& item) const {
        return std::ranges::any_of(Records(),
                                   [&](const auto& record) { return record->ItemGUID == item->UniqueSceneGUID(); });
    }
    bool IsClearOfMachine(const Item& item) const {
        return !item->DropHandler()->ItemBounds().Overlaps(machineItem->DropHandler()->ItemBounds());
    }

    Item machineItem;
    Ref<Machine> machine;
    Item table;
};

TEST_F(ItemBehaviourTest, WhatIsTakenAwayLeavesTheHouseAndTheSaveWithAllThatLiesInIt) {
    const Item basket = Place("test_basket", kFloorSpot);
    const Item apple = PlaceIn(basket, "test_apple", {0, 0.2f});
    const std::size_t before = Records().size();

    DropOnMachine(basket, [](ItemView& item) { ItemBehaviour::TakeAway(item); });
    EXPECT_FALSE(basket);
    EXPECT_FALSE(apple);
    // Two records go, the basket's own and that of the apple in it, though just the basket was
    // passed to TakeAway.
    EXPECT_EQ(Records().size(), before - 2);
    ExpectHouseInOrder();

    ComeBack();
    EXPECT_THAT(ItemsOf("test_basket"), testing::IsEmpty());
    EXPECT_THAT(ItemsOf("test_apple"), testing::IsEmpty());
}

TEST_F(ItemBehaviourTest, AHeldItemStaysInSightAndOutOfReachUntilItIsPutBack) {
    const Item apple = PlaceIn(table, "test_apple", {0, kTableTop});
    const Vec2 home = Where(apple);
    Vec2 heldAt;
    // The place is noted inside the handler, right after Hold, because the rest of the drop comes
    // later and is what might still move the apple.
    DropOnMachine(apple, [&](ItemView& item) {
        machine->Hold(item);
        heldAt = Where(apple);
    });
    Wait(kLongerThanAnyHop);
    EXPECT_LT(Distance(Where(apple), heldAt), 0.01f) << "the drop carried it off";
    EXPECT_FALSE(ContainerOf(apple)) << "it left the table";
    EXPECT_FALSE(apple->InputHandler()->InputEnabled());

    // Picking the apple up took it out of the table, so PutBack has to restore the container as
    // well as the place and the input.
    machine->PutBack(*apple);
    Wait(kLongerThanAnyHop);
    EXPECT_EQ(ContainerOf(apple), table);
    EXPECT_LT(Distance(Where(apple), home), 0.01f);
    EXPECT_TRUE(apple->InputHandler()->InputEnabled());
    ExpectHouseInOrder();
}

TEST_F(ItemBehaviourTest, ARefusedItemGoesBackWhereItCameFromAndADishThatNeverLandedGoesBeside) {
    struct Case {
        const char* name;
        std::function<Item()> make;
        bool backHome;
    };
    // The star has never been put down and so has no earlier place to return to. For it the test
    // asks just that it ends clear of the machine and with a record.
    const Case cases[] = {
        {"from the table", [&] { return PlaceIn(table, "test_apple", {0, kTableTop}); }, true},
        {"from the floor", [&] { return Place("test_apple", kFloorSpot); }, true},
        {"from the air",
         [&] {
             Item made;
             machine->MakeBeside(ItemManager::Instance()->GetItemModelData("test_star"), Vec3(kFloorSpot, 0),
                                 [&](Ref<ItemView> item) { made = item; });
             // Waits for the input as well as the item, since the drag that follows needs
             // something a finger can pick up.
             EXPECT_TRUE(WaitUntil([&] { return made && made->InputHandler()->InputEnabled(); }));
             return made;
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Item item = each.make();
        ASSERT_TRUE(item);
        // Container and place are read before the drag, which changes both.
        const Item container = ContainerOf(item);
        const Vec2 home = Where(item);

        DropOnMachine(item, [this](ItemView& refused) { machine->PutBack(refused); });
        Wait(kLongerThanAnyHop);
        ASSERT_TRUE(item);
        EXPECT_TRUE(IsClearOfMachine(item));
        EXPECT_TRUE(IsFiled(item)) << "it has landed";
        EXPECT_FALSE(item->DropHandler()->IsTaken()) << "it can be merged with, or dropped again";
        if (each.backHome) {
            EXPECT_EQ(ContainerOf(item), container);
            EXPECT_LT(Distance(Where(item), home), 0.01f);
        }
        ExpectHouseInOrder();
        // The cases share their spots, so this item is taken away and a frame passes before the
        // next one is made.
        ItemBehaviour::TakeAway(*item);
        Step();
    }
}

TEST_F(ItemBehaviourTest, WhatIsShutAwayKeepsItsRecordUntilItIsGivenBack) {
    const Item apple = Place("test_apple", kFloorSpot);
    const std::string record = apple->UniqueSceneGUID();
    DropOnMachine(apple, [this](ItemView& item) { machine->ShutAway(item); });
    EXPECT_FALSE(apple->GetObject().IsActive());
    EXPECT_FALSE(apple->InputHandler()->InputEnabled());
    // Landing would have given the apple a new GUID. The old one shows that the drop was cut short
    // and that the first record still stands.
    EXPECT_EQ(apple->UniqueSceneGUID(), record) << "it did not land";
    EXPECT_TRUE(IsFiled(apple));

    machine->GiveBack(*apple, {0, 0.5f, 0});
    Wait(kLongerThanAnyHop);
    EXPECT_TRUE(apple->GetObject().IsActive());
    EXPECT_TRUE(apple->InputHandler()->InputEnabled());
    EXPECT_NE(apple->UniqueSceneGUID(), record) << "it is filed where it landed";
    // The exact landing place is left to GiveBack, so anything within 3 units of the machine will
    // do. The place measured here is the one the save must bring back below.
    EXPECT_LT(Distance(Where(apple), kMachineSpot), 3.0f);
    ExpectHouseInOrder();

    const Vec2 landed = Where(apple);
    ComeBack();
    ASSERT_TRUE(TheItem("test_apple"));
    EXPECT_LT(Distance(Where(TheItem("test_apple")), landed), 0.01f);
}

TEST_F(ItemBehaviourTest, AHouseLeftWhileAnItemIsShutAwayFindsItWhereItLay) {
    const Item apple = Place("test_apple", kFloorSpot);
    DropOnMachine(apple, [this](ItemView& item) { machine->ShutAway(item); });
    ComeBack();
    ASSERT_TRUE(TheItem("test_apple"));
    // The apple never landed, so its record still has the place from before the drag. This
    // compares with the spot asked for and allows 0.2, where the checks against a measured place
    // allow 0.01.
    EXPECT_LT(Distance(Where(TheItem("test_apple")), kFloorSpot), 0.2f);
}

TEST_F(ItemBehaviourTest, WhatIsHandedBackFromAPlateIsKeptWhereItLandsEvenIfItWasNeverPutDown) {
    struct Case {
        const char* id;
        bool everPutDown;
    };
    // Kept by id, because the items are looked up again after ComeBack.
    std::map<std::string, Vec2> landings;
    for (const Case& each : {Case{"test_apple", true}, Case{"test_star", false}}) {
        SCOPED_TRACE(each.id);
        Item item;
        if (each.everPutDown) {
            item = Place(each.id, kFloorSpot);
        } else {
            machine->MakeBeside(ItemManager::Instance()->GetItemModelData(each.id), Vec3(kFloorSpot, 0),
                                [&](Ref<ItemView> made) { item = made; });
            ASSERT_TRUE(WaitUntil([&] { return item && item->InputHandler()->InputEnabled(); }));
        }
        // Held on the machine, as a coffee machine holds its jug.
        DropOnMachine(item, [this](ItemView& held) {
            // With the drop behaviour off and the machine as its parent, the item stays on the
            // machine after the release. HandBack must undo both, or the item could not be dropped
            // again.
            held.GetItemDropHandler()->SetBehaviourDisabled(true);
            held.GetObject().SetParent(&machineItem->GetObject());
        });
        ASSERT_TRUE(item->GetObject().IsWithin(machineItem->GetObject()));

        machine->HandBack(*item);
        Wait(kLongerThanAnyHop);
        EXPECT_FALSE(item->GetObject().IsWithin(machineItem->GetObject()));
        EXPECT_TRUE(IsFiled(item));
        EXPECT_FALSE(item->DropHandler()->IsTaken()) << "it can be dropped again";
        ExpectHouseInOrder();
        landings[each.id] = Where(item);
    }

    ComeBack();
    for (const auto& [id, landed] : landings) {
        ASSERT_TRUE(TheItem(id)) << id << " was lost";
        EXPECT_LT(Distance(Where(TheItem(id)), landed), 0.01f) << id;
    }
}

TEST_F(ItemBehaviourTest, ANewItemIsNotSavedUntilItIsFirstPutDown) {
    Item made;
    machine->MakeBeside(ItemManager::Instance()->GetItemModelData("test_star"), Vec3(kMachineSpot, 0),
                        [&](Ref<ItemView> item) { made = item; });
    ASSERT_TRUE(WaitUntil([&] { return made && made->InputHandler()->InputEnabled(); }));
    EXPECT_GT(Distance(Where(made), kMachineSpot), 0.5f) << "it hopped aside";
    EXPECT_FALSE(IsFiled(made));
    ExpectHouseInOrder();

    // The first landing creates the record; until then the save knows nothing of the star.
    Carry(*made, kFloorSpot);
    EXPECT_TRUE(IsFiled(made));
    ExpectHouseInOrder();
}

TEST_F(ItemBehaviourTest, WhatComesOutOfAnItemIsSavedInItsPlaceEvenIfThatItemWasNeverPutDown) {
    Item fresh;
    machine->MakeBeside(ItemManager::Instance()->GetItemModelData("test_basket"), Vec3(kFloorSpot, 0),
                        [&](Ref<ItemView> item) { fresh = item; });
    ASSERT_TRUE(WaitUntil([&] { return fresh && fresh->InputHandler()->InputEnabled(); }));
    struct Case {
        const char* name;
        Item box;
    };
    for (const Case& each : {Case{"put down", machineItem}, Case{"never put down", fresh}}) {
        SCOPED_TRACE(each.name);
        const Item box = each.box;
        const Vec2 stood = Where(box);
        // The plant already has a Machine and the new basket has none. `machine` could not serve
        // both rounds, as it goes with the plant when the first star takes its place.
        const auto opener =
            box->GetComponent<Machine>() ? box->GetComponent<Machine>() : box->GetObject().AddComponent<Machine>();
        Item made;
        // Both flags start as the opposite of what is expected, so a callback that never ran would
        // fail the checks.
        bool touchableAtFirst = true;
        bool boundAtFirst = false;
        opener->MakeInPlace(ItemManager::Instance()->GetItemModelData("test_star")->Prefab, [&](Ref<ItemView> item) {
            made = item;
            touchableAtFirst = item->InputHandler()->InputEnabled();
            boundAtFirst = item->GetBuildingController() && item->IsInitialized();
        });
        ASSERT_TRUE(WaitUntil([&] { return made && made->InputHandler()->InputEnabled(); }));
        EXPECT_FALSE(touchableAtFirst) << "no finger takes it while it pops in";
        EXPECT_TRUE(boundAtFirst) << "but it already belongs to the house";
        EXPECT_TRUE(IsFiled(made));
        EXPECT_LT(Distance(Where(made), stood), 0.01f);
        Step();
        EXPECT_FALSE(box) << "what it came out of is gone";
        ExpectHouseInOrder();
    }

    ComeBack();
    // One star for each box and neither box left, whether or not the box had a record of its own.
    EXPECT_EQ(ItemsOf("test_star").size(), 2u);
    EXPECT_THAT(ItemsOf("test_basket"), testing::IsEmpty());
    EXPECT_THAT(ItemsOf("test_plant"), testing::IsEmpty());
}

TEST_F(ItemBehaviourTest, OnlyATouchableItemAnswersATap) {
    TapAt(machineItem, {0, 0.5f});
    EXPECT_EQ(machine->touches, 1);
    machine->SetTouchable(false);
    TapAt(machineItem, {0, 0.5f});
    EXPECT_EQ(machine->touches, 1);
    machine->SetTouchable(true);
    TapAt(machineItem, {0, 0.5f});
    EXPECT_EQ(machine->touches, 2);

    machine->PutOutOfReach();
    // PutOutOfReach outlasts SetTouchable: turning touch on again does not bring the taps back, so
    // the count stays at 2.
    machine->SetTouchable(true);
    TapAt(machineItem, {0, 0.5f});
    EXPECT_EQ(machine->touches, 2) << "out of reach for good: no finger finds its outline";
}

}  // namespace
}  // namespace mimsy
