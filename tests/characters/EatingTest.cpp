/*
 * Plays whole meals in a house and checks the hand, the two animation tracks, the saved records
 * and what is left over. A food given to a friend starts the eating loop, is hidden when that is
 * over and is destroyed after the thanks; a curry then leaves a plate on the floor. Some tests
 * break into this course halfway, with a second item or by lifting the friend, to see that the
 * hand and the animations still end up right.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "characters/eating/EatActionControl.h"
#include "engine/tween/Tweens.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kFriendSpot{-3, -2.5f};
constexpr Vec2 kFoodSpot{2, -2.5f};

class EatingTest : public CharacterTest {
protected:
    void SetUp() override {
        EnterHouse();
        mimsy = MoveIn(Characters::MIMSY, kFriendSpot);
    }

    static bool Holds(const Character& character, const Item& item) {
        return character->HandSlot().AttachedItem == &item->GetObject();
    }
    // The child named Picture is what disappears when the food is swallowed, while the item itself
    // lives on until the thanks are over.
    static bool IsShown(const Item& item) { return item->GetObject().FindDescendant("Picture")->IsActive(); }
    // Taken from the puppet's own animations, so the waits below follow when an animation is made
    // longer or shorter.
    float EatSeconds() const { return BodyOf(mimsy).DurationOf("Props/eat_loop"); }
    float ThanksSeconds() const { return BodyOf(mimsy).DurationOf("Common/thanks"); }
    bool IsSaved(const std::string& id) const {
        return std::ranges::any_of(Records(), [&](const auto& record) { return record->ItemID == id; });
    }

    /// Lying on the floor, on the everyday layer, and saved where it lies.
    static void ExpectOnTheFloorAndSaved(const Item& item) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(item);
        EXPECT_LT(Vec2(item->GetObject().Position()).y, -0.8f);
        EXPECT_EQ(item->SortingLayer(), SortingLayer::ItemOrCharacter);
        ASSERT_TRUE(item->PersistenceHandler()->ItemData());
        EXPECT_EQ(Vec2(item->PersistenceHandler()->ItemData()->worldPosition.ToVector3()),
                  Vec2(item->GetObject().Position()));
    }

    Character mimsy;
};

TEST_F(EatingTest, AFriendEatsItsCurryAndThrowsThePlateOntoTheFloor) {
    Puppet& body = BodyOf(mimsy);
    const std::string before = body.CurrentName(0);
    const Item curry = Place("curry", kFoodSpot);
    Give(mimsy, curry);

    ASSERT_TRUE(Holds(mimsy, curry));
    EXPECT_TRUE(mimsy->Eating());
    EXPECT_EQ(body.CurrentName(0), "Props/eat_loop");
    EXPECT_EQ(body.CurrentName(1), "Expressions/superhappy");
    EXPECT_FALSE(curry->InputHandler()->InputEnabled()) << "nobody takes it from its mouth";

    // Just past the end of eating, so the thanks have begun. The face on track 1 stays on through
    // them.
    Wait(EatSeconds() + 0.05f);
    EXPECT_EQ(body.CurrentName(0), "Common/thanks");
    EXPECT_EQ(body.CurrentName(1), "Expressions/superhappy");
    EXPECT_FALSE(IsShown(curry)) << "swallowed";

    // With the 0.05 s from before, this ends just after the thanks. The item is destroyed by then,
    // so its reference turns false.
    Wait(ThanksSeconds());
    EXPECT_FALSE(curry);
    EXPECT_FALSE(IsSaved("curry"));
    EXPECT_FALSE(mimsy->Eating());
    EXPECT_EQ(body.CurrentName(0), before);
    EXPECT_TRUE(body.Current(0)->Loops());

    Await("the plate to land and be saved", [] {
        // The plate may not exist yet, so that is asked first. It must then have its record and
        // have stopped moving before its place can be compared with the saved one.
        const Item plate = TheItem("plate");
        return plate && plate->PersistenceHandler()->ItemData() && !tween::IsTweening(plate->GetObject());
    });
    ExpectOnTheFloorAndSaved(TheItem("plate"));
    EXPECT_GT(TheItem("plate")->GetObject().Position().x, kFriendSpot.x) << "thrown to the right";
    ExpectHouseInOrder();
}

TEST_F(EatingTest, AFoodWithoutADishLeavesNothingAndTwoInARowEndInWhatCameBefore) {
    Puppet& body = BodyOf(mimsy);
    const std::string before = body.CurrentName(0);
    const Item pizza = Place("pizza", kFoodSpot);
    const Item cupcake = Place("cupcake", kFoodSpot + Vec2(2, 0));
    Give(mimsy, pizza);
    Wait(EatSeconds() / 2);
    // A second food pushes the first out of the hand; both are eaten, and the animations end as they began.
    Give(mimsy, cupcake);
    EXPECT_EQ(body.CurrentName(0), "Props/eat_loop");
    // Room for two whole meals one after the other, with half a second over.
    Wait(2 * (EatSeconds() + ThanksSeconds()) + 0.5f);
    EXPECT_FALSE(pizza || cupcake);
    EXPECT_FALSE(mimsy->Eating());
    EXPECT_EQ(body.CurrentName(0), before);
    EXPECT_EQ(body.CurrentName(1), "");
    EXPECT_EQ(Records().size(), 0U) << "no dish, no record";
    ExpectHouseInOrder();
}

TEST_F(EatingTest, WhatAFriendTakesWhileEatingStaysInItsHandWhenTheFoodIsFinished) {
    const Item pizza = Place("pizza", kFoodSpot);
    const Item apple = Place("apple", kFoodSpot + Vec2(2, 0));
    Give(mimsy, pizza);
    Wait(EatSeconds() / 2);
    Give(mimsy, apple);
    ASSERT_TRUE(Holds(mimsy, apple));
    // Time enough for the pizza to be finished. The end of the meal may let go only of the food
    // that was eaten, not of whatever the hand holds by then.
    Wait(EatSeconds() + ThanksSeconds() + 0.3f);
    EXPECT_FALSE(pizza);
    EXPECT_TRUE(Holds(mimsy, apple)) << "finishing the pizza let go of the apple";
    ExpectHouseInOrder();
}

TEST_F(EatingTest, PickedUpWhileEatingAFriendHasItsFoodBackWhole) {
    Puppet& body = BodyOf(mimsy);
    const Item pizza = Place("pizza", kFoodSpot);
    Give(mimsy, pizza);
    Wait(EatSeconds() / 2);
    // Lifting the friend breaks off the meal. The wait that follows is longer than a whole meal,
    // so a finish still pending from it would show as a missing pizza or as thanks.
    Carry(*mimsy, kFriendSpot + Vec2(1, 0));
    EXPECT_FALSE(mimsy->Eating());
    EXPECT_EQ(body.CurrentName(1), "");
    Wait(EatSeconds() + ThanksSeconds() + 0.3f);
    ASSERT_TRUE(pizza);
    EXPECT_TRUE(Holds(mimsy, pizza));
    EXPECT_TRUE(IsShown(pizza));
    EXPECT_TRUE(pizza->InputHandler()->InputEnabled());
    EXPECT_NE(body.CurrentName(0), "Common/thanks");

    // And given again, it is eaten.
    Carry(*pizza, kFoodSpot);
    Give(mimsy, pizza);
    Wait(EatSeconds() + ThanksSeconds() + 0.3f);
    EXPECT_FALSE(pizza);
}

TEST_F(EatingTest, EveryFriendEats) {
    using enum Characters;
    // MIMSY is not in the list, as SetUp has moved it in already. Each friend is deleted, and a
    // frame passes, before the next one takes the same spot.
    for (const Characters who : {VEXIE, HOPSY, CUSTARDO, PUPCAKE, WADDLER, GRUMPEN, ROSELLA, FLUFFIN}) {
        SCOPED_TRACE(engine::NameOf(who));
        const Character friendly = MoveIn(who, {0, -2.5f});
        const Item cookie = Place("cookie", kFoodSpot);
        Give(friendly, cookie);
        EXPECT_EQ(BodyOf(friendly).CurrentName(0), "Props/eat_loop");
        Await("the cookie eaten", [&] { return !cookie; });
        EXPECT_FALSE(friendly->Eating());
        friendly->Delete(true);
        Step();
    }
}

TEST_F(EatingTest, AnItemThatCannotBeLetGoOfStaysInTheHandForAFingerToTake) {
    const Item apple = Place("apple", kFoodSpot);
    Give(mimsy, apple);
    ASSERT_TRUE(Holds(mimsy, apple));
    // Without its house, the character has nowhere to let go of it.
    mimsy->SetBuildingController(nullptr);
    // The release must report a problem and leave the apple in the hand. With the house back, a
    // finger takes the apple, and both the slot and the character must then say that the hand is
    // empty.
    mimsy->DeattachItem(GenericBone::None, true);
    EXPECT_THAT(TakeProblems(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(Holds(mimsy, apple));

    mimsy->SetBuildingController(house);
    Carry(*apple, kFoodSpot);
    EXPECT_FALSE(mimsy->HandSlot().AttachedItem) << "the hand still names what a finger took from it";
    EXPECT_FALSE(mimsy->HasAttachedItem());
    ExpectHouseInOrder();
}

TEST_F(EatingTest, WithEffectsMutedAFriendStillEatsAndThanks) {
    // The call is made only while effects can be heard, so the meal below runs muted whatever the
    // state was before.
    if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    const Item curry = Place("curry", kFoodSpot);
    Give(mimsy, curry);
    Wait(EatSeconds() + ThanksSeconds() + 1.5f);
    EXPECT_FALSE(curry);
    EXPECT_TRUE(TheItem("plate"));
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy
