#include <map>

#include "drive/Masher.h"
#include "houses/house/IHouseCharacter.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

class MashingTest : public HouseTest, public testing::WithParamInterface<int> {
protected:
    /// By GUID. What a character holds is left out, since it goes back to where it last lay.
    static std::map<std::string, Vec2> Places() {
        std::map<std::string, Vec2> places;
        for (const Item& item : engine::Scenes::FindAll<ItemView>()) {
            if (item->PersistencyDisabled() || item->GetComponentInAncestors<IHouseCharacter>()) continue;
            places[item->UniqueSceneGUID()] = Vec2(item->GetObject().Position());
        }
        return places;
    }

    void ExpectEverythingAt(const std::map<std::string, Vec2>& places) const {
        constexpr float kBobbingRange = 0.2f;
        for (const auto& [guid, place] : places) {
            const Item item = house->Index().Find(guid);
            ASSERT_TRUE(item);
            EXPECT_LT(engine::Distance(Vec2(item->GetObject().Position()), place), kBobbingRange) << item->Label();
        }
    }
};

TEST_P(MashingTest, ThreeWildFingersLeaveAFurnishedHouseInOrder) {
    constexpr int kFramesInEachMode = 600;
    const char* const kHouses[] = {"03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"};
    EnterHouse(kHouses[GetParam() % 3]);
    const auto recordsAtFirst = Records();

    drive::Masher child(*player, static_cast<std::uint64_t>(GetParam()));
    for (const bool design : {false, true}) {
        // By the button, so that the drawer and the bin are there to be mashed too.
        if (design != house->IsDesignMode()) Tap(*Find("Hud/EditButton"));
        child.Play(kFramesInEachMode);
        Wait(4);
        ExpectHouseInOrder();
    }
    EXPECT_NE(Records(), recordsAtFirst) << "nothing was moved";

    const std::size_t saved = Records().size();
    const auto places = Places();
    ComeBack();
    ExpectEverythingAt(places);
    ExpectHouseInOrder();
    EXPECT_EQ(Records().size(), saved);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MashingTest, testing::Range(0, 3));

}  // namespace
}  // namespace mimsy
