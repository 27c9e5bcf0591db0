#include "app/save/UserInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "items/bathroom/WashingMachine.h"
#include "items/common/FindOwn.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// The middle of the fourth room.
constexpr float kBathroom = 3 * 16.6f;
constexpr float kLongestWash = 6;

class BathroomTest : public CharacterTest {
protected:
    void EnterBathroom(const std::string& scene) {
        EnterHouse(scene);
        LookAt(kBathroom);
        Step();
    }

    static Item InDrum(const Item& machine, const std::string& id) {
        for (const Item& each : ItemsOf(id)) {
            if (ContainerOf(each) == machine) return each;
        }
        return nullptr;
    }
    /// In the same room.
    static Item OutOf(const Item& machine, const std::string& id) {
        for (const Item& each : ItemsOf(id)) {
            if (each->CurrentRoom() == machine->CurrentRoom() && ContainerOf(each) != machine) return each;
        }
        return nullptr;
    }
    static MaskMode MaskingOf(const Item& item) { return FindOwn<SpriteRenderer>(item->GetObject())->Masking(); }

    /// Takes the cloth out of the drum, lets it go over the door, and takes the clean one out when the door opens.
    void WashByTouch(const Item& machine, const std::string& id) {
        const Item cloth = InDrum(machine, id);
        ASSERT_TRUE(cloth);
        EXPECT_EQ(MaskingOf(cloth), MaskMode::Inside) << "seen through the window only";
        PickUp(*cloth);
        EXPECT_EQ(MaskingOf(cloth), MaskMode::None) << "seen whole once it is out";
        HoldAt(Vec2(machine->GetObject().Position()) + Vec2(0, 0.5f));
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsOpen()) << "the door opens for it";
        LetGo();
        EXPECT_FALSE(cloth) << "in the wash";
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsWashing());

        const auto isOut = [&] { return OutOf(machine, id) && OutOf(machine, id)->InputHandler()->InputEnabled(); };
        ASSERT_TRUE(WaitUntil(isOut, kLongestWash));
        EXPECT_TRUE(machine->GetComponent<WashingMachine>()->IsOpen());
        // Down on the floor in front, on the side of the middle of the room.
        const Vec2 at = machine->GetObject().Position();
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
    LookAt(kBathroom);
    const Item socks = OutOf(TheItem("washing_machine"), "socks");
    ASSERT_TRUE(socks) << "saved where it was put down";
    EXPECT_FALSE(ContainerOf(socks));
    EXPECT_EQ(MaskingOf(socks), MaskMode::None);
    ExpectHouseInOrder();
}

TEST_F(BathroomTest, CustardosShirtIsWashedWithTheSoundOff) {
    UserInfo::Instance().GameSettings().SetSoundOn(false);
    EnterBathroom("03.1 Custardo House");
    const Item machine = TheItem("washing_machine_meadow");
    ASSERT_TRUE(machine);
    WashByTouch(machine, "t_shirt");
    ComeBack();
    EXPECT_TRUE(OutOf(TheItem("washing_machine_meadow"), "t_shirt"));
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
