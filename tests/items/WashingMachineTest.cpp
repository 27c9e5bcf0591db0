/*
 * Washes cloths in machines placed in a test house and checks what the machine does to the door,
 * the cloths and the listeners, frame by frame. The fixture registers two machine variants before
 * it enters the house, so that tests can place them by id. Most tests hand a cloth straight to
 * WashClothes; the last one goes through touch, where the cloth picks its machine while it is
 * carried. A washed cloth comes back as a new item, so it is counted by id and not through the old
 * reference.
 */
#include "items/bathroom/WashingMachine.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/actions/ActionsListener.h"
#include "houses/storage/ItemStorageHandler.h"
#include "items/bathroom/ItemCloth.h"
#include "items/common/FindOwn.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kMachineSpot{0, -2};
constexpr Vec2 kClothSpot{-3, -3};

// Each variant overrides one field of the ordinary machine, so a different washing time comes from
// that field alone.
constexpr const char* kMachines = R"(
assets:
  unhurried_machine:
    extends: items/furniture/bathroom/washing_machine
    with: {id: unhurried_machine}
    Prefab: {WashingMachine: {_noOffsetAnimation: true}}
  broken_machine:
    extends: items/furniture/bathroom/washing_machine
    with: {id: broken_machine}
    Prefab: {WashingMachine: {_actionAnimation: spin_dry}}
)";

class WashingMachineTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/washing", kMachines);
        EnterHouse();
    }

    static Ref<WashingMachine> MachineOf(const Item& item) { return item->GetComponent<WashingMachine>(); }
    static std::string Playing(const Item& item) { return FindOwn<Skeleton>(item->GetObject())->CurrentName(0); }
    static Ref<ItemStorageHandler> StorageOf(const Item& item) { return item->GetComponent<ItemStorageHandler>(); }

    /// How long the cloth stays in, to the frame.
    float TimeToWash(const Item& machine) {
        // The cloth is placed and handed over in one go; no reference is kept, since washing
        // destroys it.
        MachineOf(machine)->WashClothes(&Place("socks", kClothSpot)->GetObject());
        int frames = 0;
        // The cap of 20 seconds makes a machine that does not stop fail on its time instead of
        // hanging the run.
        while (MachineOf(machine)->IsWashing() && frames < Frames(20)) {
            Step();
            ++frames;
        }
        // A machine that is not washing right after the call skips the loop and yields 0, which is
        // what broken_machine is expected to do.
        return static_cast<float>(frames) * Time::kFrame;
    }
};

TEST_F(WashingMachineTest, TheDoorOpensOnTheCleanClothAsTheDrumStops) {
    struct Case {
        const char* machine;
        float seconds;
    };
    for (const auto& [id, seconds] : {Case{"washing_machine", 4.5f}, {"unhurried_machine", 8}, {"broken_machine", 0}}) {
        const Item machine = Place(id, kMachineSpot);
        EXPECT_NEAR(TimeToWash(machine), seconds, 2 * Time::kFrame) << id;
        EXPECT_TRUE(MachineOf(machine)->IsOpen()) << id;
        EXPECT_EQ(Playing(machine), WashingMachine::kDoorOpen) << id;
        Wait(1);
        EXPECT_EQ(ItemsOf("socks").size(), 1u) << id << ": a clean pair, and no other";
        TakeProblems();
        // The sock count covers the whole house, so everything is cleared before the next machine;
        // a pair left over would make it 2.
        for (const Item& each : Scenes::FindAll<ItemView>()) each->GetObject().Destroy();
        Step();
    }
}

TEST_F(WashingMachineTest, ASecondClothWaitsOutsideWhileTheFirstIsWashed) {
    const Item machine = Place("washing_machine", kMachineSpot);
    const Item first = Place("socks", kClothSpot);
    const Item second = Place("t_shirt", {3, -3});
    MachineOf(machine)->WashClothes(&first->GetObject());
    // The first wash gets a frame to begin before the second cloth and the click arrive.
    Step();
    MachineOf(machine)->WashClothes(&second->GetObject());
    MachineOf(machine)->OnClickCircle();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second) << "untouched";
    EXPECT_FALSE(MachineOf(machine)->IsOpen()) << "the door stays shut while it washes";

    // Five seconds outlast the 4.5 of an ordinary wash.
    Wait(5);
    EXPECT_EQ(ItemsOf("socks").size(), 1u);
    // One shirt means that it was neither taken in late nor doubled.
    EXPECT_EQ(ItemsOf("t_shirt").size(), 1u);
}

TEST_F(WashingMachineTest, WhatLiesInTheDrumTurnsWithItAndStaysInIt) {
    const Item machine = Place("washing_machine", kMachineSpot);
    // Height decides what happens to a cloth here: at 0.4 it lies behind the window and is masked,
    // at 1.56 it rests on top and is not.
    const Item shirt = PlaceIn(machine, "t_shirt", {0, 0.4f});
    ASSERT_EQ(ContainerOf(shirt), machine);
    const auto picture = FindOwn<SpriteRenderer>(shirt->GetObject());
    EXPECT_EQ(picture->Masking(), MaskMode::Inside) << "seen only through the window";
    // As a sock that an earlier save left on top of the machine, before it had a window.
    const Item onTop = PlaceIn(machine, "socks", {0, 1.56f});
    EXPECT_EQ(FindOwn<SpriteRenderer>(onTop->GetObject())->Masking(), MaskMode::None) << "seen whole";

    MachineOf(machine)->WashClothes(&Place("socks", kClothSpot)->GetObject());
    // Two seconds fall in the middle of the 4.5-second wash, while the shirt hangs on the turning
    // drum; the three that follow carry it past the end.
    Wait(2);
    EXPECT_EQ(shirt->GetObject().Parent()->Name(), "Drum");
    Wait(3);
    // After the wash the shirt must be a child of the machine again, still stored and upright, or
    // it would stay tilted as the drum left it.
    EXPECT_EQ(shirt->GetObject().Parent(), &machine->GetObject());
    EXPECT_THAT(StorageOf(machine)->StoredItems(), testing::Contains(shirt));
    EXPECT_NEAR(shirt->GetObject().Angle(), 0, 0.5f);
    EXPECT_EQ(picture->Masking(), MaskMode::Inside);

    ComeBack();
    // The shirt and its container are looked up afresh, as the house has been left and entered
    // again.
    const Item shirtAgain = TheItem("t_shirt");
    ASSERT_TRUE(shirtAgain);
    ASSERT_TRUE(ContainerOf(shirtAgain));
    EXPECT_EQ(ContainerOf(shirtAgain)->ItemModelData()->ID, "washing_machine");
}

TEST_F(WashingMachineTest, AClothTalksToTheFirstMachineOnlyUntilTheListenersAreBack) {
    const Item a = Place("washing_machine", {-2.5f, -2});
    const Item b = Place("washing_machine", {2.5f, -2});
    const auto cloth = Place("socks", kClothSpot)->GetComponent<ItemCloth>();
    const auto hears = [](const Item& machine) { return MachineOf(machine)->Listener()->IsEnabled(); };

    // The first call settles on a and silences b; the second, with b, must not change that choice.
    cloth->GetFirstWashingMachine(&a->GetObject());
    cloth->GetFirstWashingMachine(&b->GetObject());
    EXPECT_EQ(cloth->FirstMachine(), MachineOf(a));
    EXPECT_TRUE(hears(a));
    EXPECT_FALSE(hears(b));

    // Once the listeners are back, the same call with b leaves both enabled, so the restriction
    // holds for one drag only.
    cloth->ReactivateAllWashingMachingListeners(&b->GetObject());
    cloth->GetFirstWashingMachine(&b->GetObject());
    EXPECT_TRUE(hears(a));
    EXPECT_TRUE(hears(b)) << "a later drag restricts nothing";
    EXPECT_THAT(Logged(), testing::Contains("Todos los listeners reactivados."));
}

TEST_F(WashingMachineTest, AClothLetGoAwayFromTheMachinesLeavesNoneOfThemDeaf) {
    const Item a = Place("washing_machine", {-2.5f, -2});
    const Item b = Place("washing_machine", {2.5f, -2});
    const Item socks = Place("socks", kClothSpot);
    PickUp(*socks);
    HoldAt(Vec2(a->GetObject().Position()) + Vec2(0, 0.5f));
    EXPECT_FALSE(MachineOf(b)->Listener()->IsEnabled()) << "only the first hears it while it is carried";
    // The point lies between the machines at -2.5 and 2.5, so the cloth is let go over neither.
    HoldAt({0, -3.2f});
    LetGo();
    EXPECT_TRUE(socks) << "not washed";
    EXPECT_TRUE(MachineOf(b)->Listener()->IsEnabled());

    // Had the release left b deaf, this second carry would not get the socks washed.
    Carry(*socks, Vec2(b->GetObject().Position()) + Vec2(0, 0.5f));
    EXPECT_FALSE(socks) << "the second machine washes it";
    EXPECT_TRUE(MachineOf(b)->IsWashing());
}

}  // namespace
}  // namespace mimsy
