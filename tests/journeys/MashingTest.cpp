#include "drive/Masher.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

class MashingTest : public HouseTest, public testing::WithParamInterface<int> {};

TEST_P(MashingTest, ThreeWildFingersLeaveAFurnishedHouseInOrder) {
    constexpr int kFramesInEachMode = 600;
    const char* const kHouses[] = {"03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"};
    EnterHouse(kHouses[GetParam() % 3]);
    const auto recordsAtFirst = Records();

    drive::Masher child(*player, static_cast<std::uint64_t>(GetParam()));
    for (const bool design : {false, true}) {
        SetDesignMode(design);
        child.Play(kFramesInEachMode);
        Wait(4);
        ExpectHouseInOrder();
    }
    EXPECT_NE(Records(), recordsAtFirst) << "nothing was moved";

    const std::size_t saved = Records().size();
    ComeBack();
    ExpectHouseInOrder();
    EXPECT_EQ(Records().size(), saved);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MashingTest, testing::Range(0, 3));

}  // namespace
}  // namespace mimsy
