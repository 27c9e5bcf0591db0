/*
 * Uses the bathroom fittings of three houses by touch, then leaves and comes back to see what was
 * saved. A test enters a house, turns the view to the bathroom, taps or carries things, and checks
 * animations, masks and containers. After ComeBack, items are looked up again by id, since the
 * earlier references belong to the house that was left. Some state must survive the return, such
 * as a booth door or a cloth on the floor, and some must not, such as a running shower.
 */
#include "app/save/UserInfo.h"
#include "characters/seating/CharacterActivityZone.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/trash/TrashControl.h"
#include "houses/views/ViewInputHandler.h"
#include "items/bathroom/ShowerWithDoor.h"
#include "items/bathroom/WCTwoDoorsController.h"
#include "items/bathroom/WashingMachine.h"
#include "items/common/FindOwn.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// The middle of the fourth room.
constexpr float kBathroom = 3 * 16.6f;
// Upper limit in seconds for the wait until a clean cloth can be taken out.
constexpr float kLongestWash = 6;

class BathroomTest : public CharacterTest {
protected:
    void EnterBathroom(const std::string& scene) {
        EnterHouse(scene);
        // Touches are made at points on the screen, so the view has to be on the bathroom before
        // the first one.
        LookAt(kBathroom);
        Step();
    }

    // Several items may share an id, so the container decides; an empty item means that none lies
    // in this machine.
    static Item InDrum(const Item& machine, const std::string& id) {
        for (const Item& each : ItemsOf(id)) {
            if (ContainerOf(each) == machine) return each;
        }
        return nullptr;
    }
    /// In the same room.
    static Item OutOf(const Item& machine, const std::string& id) {
        for (const Item& each : ItemsOf(id)) {
            // The room is compared too, so that a cloth of the same kind elsewhere in the house is
            // not mistaken for the washed one.
            if (each->CurrentRoom() == machine->CurrentRoom() && ContainerOf(each) != machine) return each;
        }
        return nullptr;
    }
    static std::string Playing(const Item& item, int track = 0) {
        return FindOwn<Skeleton>(item->GetObject())->CurrentName(track);
    }
    static MaskMode MaskingOf(const Item& item) { return FindOwn<SpriteRenderer>(item->GetObject())->Masking(); }

    /// Takes the cloth out of the drum, lets it go over the door, and takes the clean one out when the door opens.
    void WashByTouch(const Item& machine, const std::string& id) {
        const Item cloth = InDrum(machine, id);
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(cloth);
        EXPECT_EQ(MaskingOf(cloth), MaskMode::Inside) << "seen through the window only";
        PickUp(*cloth);
        EXPECT_EQ(MaskingOf(cloth), MaskMode::None) << "seen whole once it is out";
        // The cloth is held over the machine before it is let go, because the door opens while it
        // is still in the hand.
        HoldAt(Vec2(machine->GetObject().Position()) + Vec2(0, 0.5f));
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsOpen()) << "the door opens for it";
        LetGo();
        // The dirty cloth is destroyed, so from here on the clean one has to be found by id.
        EXPECT_FALSE(cloth) << "in the wash";
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsWashing());

        // Being out of the drum is not enough: the cloth must also take touches again, or the
        // carry below could not pick it up.
        const auto isOut = [&] { return OutOf(machine, id) && OutOf(machine, id)->InputHandler()->InputEnabled(); };
        ASSERT_TRUE(WaitUntil(isOut, kLongestWash));
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsOpen());
        // Down on the floor in front, on the side of the middle of the room.
        const Vec2 at = machine->GetObject().Position();
        // The step of 1.8 goes towards the middle of the room at 49.8: a machine at 47 puts the
        // cloth at 48.8, one at 52 puts it at 50.2.
        Carry(*OutOf(machine, id), at + Vec2(at.x < kBathroom ? 1.8f : -1.8f, -1.6f));
    }
};

TEST_F(BathroomTest, SocksComeOutOfMimsysWashingMachineCleanAndStayOut) {
    EnterBathroom("03.2 Mimsy House");
    const Item machine = TheItem("washing_machine");
    ASSERT_TRUE(machine);
    WashByTouch(machine, "socks");
    ExpectHouseInOrder();

    ComeBack();
    // The view is set again after the return.
    LookAt(kBathroom);
    const Item socks = OutOf(TheItem("washing_machine"), "socks");
    ASSERT_TRUE(socks) << "saved where it was put down";
    // Lying in no container, and so without the window's mask, shows that the socks were not put
    // back into the drum on loading.
    EXPECT_FALSE(ContainerOf(socks));
    EXPECT_EQ(MaskingOf(socks), MaskMode::None);
    ExpectHouseInOrder();
}

TEST_F(BathroomTest, CustardosShirtIsWashedWithTheSoundOff) {
    // Set before the house is entered, so the whole visit runs without sound.
    UserInfo::Instance().GameSettings().SetSoundOn(false);
    EnterBathroom("03.1 Custardo House");
    const Item machine = TheItem("washing_machine_meadow");
    ASSERT_TRUE(machine);
    WashByTouch(machine, "t_shirt");
    ComeBack();
    EXPECT_TRUE(OutOf(TheItem("washing_machine_meadow"), "t_shirt"));
    ExpectHouseInOrder();
}

TEST_F(BathroomTest, MimsysBoothFlushesAndSheSitsThereUntilTheChildComesBack) {
    EnterBathroom("03.2 Mimsy House");
    const Item booth = TheItem("toilet_booth_meadow");
    ASSERT_TRUE(booth);
    const Character mimsy = MoveIn(Characters::MIMSY, {kBathroom + 1, -3});
    // A reference into the booth's own list, so IsOpen below shows the state after each tap; it is
    // not used after ComeBack.
    const auto& seat = booth->GetComponent<CharacterActivityZone>()->SurfaceGroups().front();
    EXPECT_FALSE(seat.IsOpen) << "the booth is shut";

    // The height of the tap picks the part: 2.6 opens the door, 1.6 starts the water.
    TapAt(booth, {0, 2.6f});
    EXPECT_TRUE(seat.IsOpen);
    EXPECT_EQ(Playing(booth), "open_door");
    TapAt(booth, {0, 1.6f});
    EXPECT_EQ(Playing(booth), "water");
    // The flush is waited out before Mimsy is seated.
    AwaitLogged("onComplete");
    Seat(mimsy, booth);
    EXPECT_EQ(SeatOf(mimsy), booth);
    ExpectHouseInOrder();

    ComeBack();
    LookAt(kBathroom);
    const Item boothAgain = TheItem("toilet_booth_meadow");
    // The booth is not touched after the return, so the open door can only come from the save.
    EXPECT_EQ(Playing(boothAgain), "open_door") << "its door was kept open";
    EXPECT_EQ(SeatOf(The(Characters::MIMSY)), boothAgain);
    // She must be active as well as seated, or she would be in the booth without being seen.
    EXPECT_TRUE(The(Characters::MIMSY)->GetObject().IsActive());
    ExpectHouseInOrder();
}

TEST_F(BathroomTest, CustardoUsesTheToiletCabinetAndItsBinTakesTheRollForGood) {
    EnterBathroom("03.1 Custardo House");
    const Item cabinet = TheItem("toilet_cabinet_sunshine");
    ASSERT_TRUE(cabinet);
    const auto toilet = cabinet->GetComponent<WCTwoDoorsController>();
    // Three heights at the same x reach three parts: 1 opens the doors, 0.7 the toilet behind
    // them, and 1.45 flushes.
    TapAt(cabinet, {-0.3f, 1});
    ASSERT_TRUE(toilet->IsDoorOpen());
    Wait(0.2f);  // Past the moment in which the doors take no touch.
    TapAt(cabinet, {-0.3f, 0.7f});
    EXPECT_TRUE(toilet->IsWCOpen());

    TapAt(cabinet, {-0.3f, 1.45f});
    // The flush has a track of its own, so it is read there and not on track 0.
    EXPECT_EQ(Playing(cabinet, WCTwoDoorsController::kFlushTrack), "flush");
    const Character custardo = MoveIn(Characters::CUSTARDO, {kBathroom - 2, -3});
    Seat(custardo, cabinet);
    EXPECT_EQ(SeatOf(custardo), cabinet);

    const Item roll = TheItem("toilet_roll");
    ASSERT_TRUE(roll);
    // The bin is a part of the cabinet, so it is found beneath the cabinet's object and not by an
    // id.
    const auto bin = FindOwn<TrashControl>(cabinet->GetObject());
    PickUp(*roll);
    // The glide takes pixels, so the point 0.3 above the bin is converted from world units first.
    Glide(drive::WorldToPixel(Vec2(bin->GetObject().Position()) + Vec2(0, 0.3f)));
    LetGo();
    EXPECT_FALSE(roll) << "in the bin";

    ComeBack();
    // Checked after the return as well: a roll that was only gone from the scene would be back
    // from the save.
    EXPECT_THAT(ItemsOf("toilet_roll"), testing::IsEmpty());
    EXPECT_FALSE(TheItem("toilet_cabinet_sunshine")->GetComponent<WCTwoDoorsController>()->IsDoorOpen())
        << "the doors are not kept";
    ExpectHouseInOrder();
}

TEST_F(BathroomTest, VexieRunsTheShowerWithTheDoorOpen) {
    EnterBathroom("03.3 Vexie House");
    const Item shower = TheItem("shower_starlight");
    ASSERT_TRUE(shower);
    const auto behaviour = shower->GetComponent<ShowerWithDoor>();
    // The shower is checked only after both taps, at two different spots on it.
    TapAt(shower, {0.3f, 1.2f});
    TapAt(shower, {-0.2f, 2.7f});
    EXPECT_TRUE(behaviour->IsShowerOn());
    // The water runs on its own track, so track 0 would not show it.
    EXPECT_EQ(Playing(shower, ShowerWithDoor::kWaterTrack), "water-on");
    ExpectHouseInOrder();

    ComeBack();
    // Unlike the booth's door, running water is dropped when the house is left.
    EXPECT_FALSE(TheItem("shower_starlight")->GetComponent<ShowerWithDoor>()->IsShowerOn()) << "not kept";
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
