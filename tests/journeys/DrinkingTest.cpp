#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"
#include "items/drinks/ItemDrinkable.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr const char* kCustardosHouse = "03.1 Custardo House";
constexpr const char* kMimsysHouse = "03.2 Mimsy House";
constexpr float kFillTime = 2.5f;

class DrinkingTest : public CharacterTest {
protected:
    void SetUp() override { EnterKitchen(kCustardosHouse, Characters::CUSTARDO); }

    void EnterKitchen(const std::string& scene, Characters who) {
        EnterHouse(scene);
        glass = TheItem("glass");
        ASSERT_TRUE(glass);
        drinker = The(who);
        ASSERT_TRUE(drinker);
    }

    ItemDrinkable& Drink() const { return *glass->GetComponent<ItemDrinkable>(); }
    static Vec2 PositionOf(const mimsy::InteractiveView& view) { return view.GetObject().Position(); }

    /// Puts the glass down under a spout of the machine, and waits until it is full.
    void FillUnder(const Item& machine, Vec2 spout) {
        Carry(*glass, PositionOf(*machine) + spout);
        Await("a full glass", [&] { return Drink().IsGlassFill(); }, static_cast<int>(kFillTime * 60) + 30);
    }

    void DrinkUp() {
        Give(drinker, glass);
        ASSERT_TRUE(glass->GetObject().IsWithin(drinker->GetObject()));
        EXPECT_EQ(BodyOf(drinker).CurrentName(0), "Drinks/sip");
        Await("the glass drained", [&] { return Drink().Level() == 0 && !Drink().CanDrink(); }, 7 * 60);
        EXPECT_EQ(BodyOf(drinker).CurrentName(0), "Common/idle");
    }

    /// The glass is where it last lay, once, and the rest of the kitchen is in order.
    void ExpectKeptWhereItLay(Vec2 lay) {
        ComeBack();
        glass = TheItem("glass");
        ASSERT_TRUE(glass);
        EXPECT_LT(Distance(PositionOf(*glass), lay), 0.05f);
        EXPECT_EQ(Drink().Level(), 0) << "a drink is not kept";
        ExpectHouseInOrder();
    }

    Item glass;
    Character drinker;
};

TEST_F(DrinkingTest, CustardoDrinksTheSmoothieThatTheChildPoursInHisKitchen) {
    const Item machine = TheItem("smoothie_machine");
    ASSERT_TRUE(machine);
    ASSERT_TRUE(ContainerOf(machine));
    const std::string counter = ContainerOf(machine)->ItemModelData()->ID;

    // The glass stands to the right of the machine, and the purple spout is the nearer.
    FillUnder(machine, {0.24f, 0});
    EXPECT_GT(Drink().DrinkColour().b, Drink().DrinkColour().g) << "purple";
    const Vec2 lay = PositionOf(*glass);
    DrinkUp();
    EXPECT_FALSE(drinker->Eating()) << "it drank up";

    // Held, it is kept where it last lay; the machine has not moved.
    ExpectKeptWhereItLay(lay);
    const Item keptMachine = TheItem("smoothie_machine");
    ASSERT_TRUE(keptMachine);
    ASSERT_TRUE(ContainerOf(keptMachine));
    EXPECT_EQ(ContainerOf(keptMachine)->ItemModelData()->ID, counter);
}

TEST_F(DrinkingTest, TheCoffeeJugPoursOnceItHasBeenInTheMachine) {
    // With the sound off, where nothing that pours or brews has a source to stop.
    if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    const Item machine = TheItem("coffee_machine");
    const Item jug = TheItem("coffee_jug");
    ASSERT_TRUE(machine && jug);
    // The glass stays on the counter.
    const Vec2 lay = PositionOf(*glass);

    // Fresh from the counter, it does not pour.
    PickUp(*jug);
    HoldAt(lay + Vec2(0.4f, 1.2f));
    Wait(1);
    EXPECT_EQ(Drink().Level(), 0);
    HoldAt(PositionOf(*machine));
    LetGo();
    ASSERT_TRUE(jug->GetObject().IsWithin(machine->GetObject()));
    const auto skeleton = FindOwn<Skeleton>(machine->GetObject());
    EXPECT_EQ(skeleton->CurrentName(0), "action");
    Await("the coffee", [&] { return !jug->InputHandler()->IsDraggingDisabled(); });

    PickUp(*jug);
    HoldAt(lay + Vec2(0.4f, 1.2f));
    Await("a glass of coffee", [&] { return Drink().IsGlassFill(); }, static_cast<int>(kFillTime * 60) + 60);
    LetGo();
    DrinkUp();
    ExpectKeptWhereItLay(lay);
}

class MimsysDrinkingTest : public DrinkingTest {
protected:
    void SetUp() override { EnterKitchen(kMimsysHouse, Characters::MIMSY); }
};

TEST_F(MimsysDrinkingTest, MimsyDrinksLemonadeFromTheTapAndTeaFromTheTeapot) {
    const Item tap = TheItem("lemonade_tap");
    ASSERT_TRUE(tap);

    FillUnder(tap, {0.16f, 0});
    EXPECT_GT(Drink().DrinkColour().g, Drink().DrinkColour().b) << "lemonade is yellow";
    DrinkUp();

    // Put down on the floor, the empty glass is filled again from the teapot, tipped over it as it is carried.
    Carry(*glass, {PositionOf(*drinker).x - 1.2f, -3});
    const Vec2 lay = PositionOf(*glass);
    const auto teapots = ItemsOf("teapot");
    const auto nearest =
        std::ranges::min_element(teapots, {}, [&](const Item& each) { return Distance(PositionOf(*each), lay); });
    ASSERT_NE(nearest, teapots.end());
    const Item teapot = *nearest;
    PickUp(*teapot);
    HoldAt(lay + Vec2(0.45f, 1.3f));
    Await("a glass of tea", [&] { return Drink().IsGlassFill(); }, static_cast<int>(kFillTime * 60) + 60);
    Carry(*teapot, {lay.x + 1.5f, -3});
    EXPECT_EQ(teapot->GetObject().Angle(), 0);
    ExpectKeptWhereItLay(lay);
}

}  // namespace
}  // namespace mimsy
