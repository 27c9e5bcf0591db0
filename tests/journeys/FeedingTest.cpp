/*
 * Plays two meals through a real house scene, from the food on the counter to what is left at the
 * next visit. Each test gives Custardo an item, waits for the handle to that item to turn false,
 * which is the sign that it was eaten, and then calls ComeBack to compare the restored house with
 * what should have been saved. Cook supplies the dish for the first test, while the second takes
 * food that is already there and mutes the effects first.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// Custardo cooks curry from the rice on his counter, eats it, and leaves the plate on the floor.
class FeedingTest : public CharacterTest {
protected:
    void SetUp() override {
        EnterHouse("03.1 Custardo House");
        custardo = The(Characters::CUSTARDO);
        ASSERT_TRUE(custardo);
    }

    // Drops the ingredient a quarter unit above the middle of the appliance's drop bounds and
    // waits for a dish that also takes input. A missing appliance or ingredient gives an empty
    // item, so callers have to assert on the result.
    Item Cook(const std::string& ingredient, const std::string& appliance, const std::string& dish) {
        const Item pot = TheItem(appliance);
        EXPECT_TRUE(pot && TheItem(ingredient));
        if (!pot || !TheItem(ingredient)) return {};
        PickUp(*TheItem(ingredient));
        HoldAt(Vec2(pot->GetObject().Position().x, pot->DropHandler()->ItemBounds().Center().y + 0.25f));
        LetGo();
        const auto isReady = [&] { return TheItem(dish) && TheItem(dish)->InputHandler()->InputEnabled(); };
        EXPECT_TRUE(WaitUntil(isReady, 5.0f)) << dish;
        return TheItem(dish);
    }

    Character custardo;
};

TEST_F(FeedingTest, CustardoEatsTheCurryThatTheChildCooksAndThePlateIsKeptOnTheFloor) {
    // The house may hold plates already, so the later checks look for one more than this.
    const std::size_t plates = ItemsOf("plate").size();
    const Item curry = Cook("rice", "pot", "curry");
    ASSERT_TRUE(curry);
    Give(custardo, curry);
    EXPECT_EQ(BodyOf(custardo).CurrentName(0), "Props/eat_loop");
    // The limit is in frames: 6 * 60 is 360 of them.
    Await("the curry eaten", [&] { return !curry; }, 6 * 60);
    // The count alone could be right too early; each plate must also have its record and have left
    // any other sorting layer before the house is reloaded.
    Await("the plate on the floor", [&] {
        const auto all = ItemsOf("plate");
        return all.size() == plates + 1 && std::ranges::all_of(all, [](const Item& plate) {
                   return plate->PersistenceHandler()->ItemData() &&
                          plate->SortingLayer() == SortingLayer::ItemOrCharacter;
               });
    });
    EXPECT_FALSE(custardo->Eating());

    ComeBack();
    EXPECT_THAT(ItemsOf("curry"), testing::IsEmpty());
    EXPECT_THAT(ItemsOf("rice"), testing::IsEmpty());
    const auto kept = ItemsOf("plate");
    EXPECT_EQ(kept.size(), plates + 1);
    // One loose plate is enough here, since the others may stand in containers or higher up.
    EXPECT_TRUE(std::ranges::any_of(kept, [](const Item& plate) {
        return !ContainerOf(plate) && plate->GetObject().Position().y < -0.8f;
    })) << "the plate lies on the floor";
    ExpectHouseInOrder();
}

TEST_F(FeedingTest, CustardoEatsTheHamburgerFromHisTableWithTheSoundOff) {
    if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    const Item hamburger = TheItem("hamburger");
    ASSERT_TRUE(hamburger);
    Give(custardo, hamburger);
    EXPECT_TRUE(custardo->Eating());
    Await("the hamburger eaten", [&] { return !hamburger; }, 6 * 60);
    // Read before ComeBack, so that a problem found here belongs to the meal and not to the
    // reload.
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    ComeBack();
    EXPECT_THAT(ItemsOf("hamburger"), testing::IsEmpty());
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
