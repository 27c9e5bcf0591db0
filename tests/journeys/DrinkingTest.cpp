#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"
#include "items/drinks/DrinksMachine.h"
#include "items/drinks/ItemDrinkable.h"
#include "items/generators/Generator.h"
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
    static ItemDrinkable& DrinkOf(const Item& item) { return *item->GetComponent<ItemDrinkable>(); }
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

    /// A tap on the machine, at a point measured from its pivot, and the glass that it pours: there, full, and free
    /// to be picked up.
    Item PourAt(const Item& machine, Vec2 button) {
        const auto made = [&] { return machine->GetComponent<Generator>()->ItemsGenerated(); };
        const std::size_t before = made().size();
        Tap(drive::WorldToPixel(PositionOf(*machine) + button));
        Step();
        Await("a glass of its own", [&] { return made().size() > before; });
        const Item poured = made().back();
        Await(
            "it full and free", [&] { return DrinkOf(poured).IsGlassFill() && poured->InputHandler()->InputEnabled(); },
            static_cast<int>(kFillTime * 60) + 60);
        return poured;
    }
    std::size_t SavedGlasses() const {
        return std::ranges::count_if(Records(), [](const auto& record) { return record->ItemID == "glass"; });
    }
    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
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

TEST_F(DrinkingTest, EachButtonOfTheSmoothieMachinePoursAGlassOfItsFlavourForCustardo) {
    const Item machine = TheItem("smoothie_machine");
    ASSERT_TRUE(machine);
    const std::size_t saved = SavedGlasses();

    // The orange glass is taken down to the floor, out of the way of the buttons.
    const Item orange = PourAt(machine, {-0.24f, 1.2f});
    EXPECT_GT(DrinkOf(orange).DrinkColour().g, DrinkOf(orange).DrinkColour().b) << "orange";
    EXPECT_EQ(FindOwn<Skeleton>(machine->GetObject())->CurrentName(0), "pour-orange");
    EXPECT_EQ(SavedGlasses(), saved) << "a glass that nobody took was saved";
    Carry(*orange, {PositionOf(*drinker).x - 1.2f, -3});
    const Vec2 lay = PositionOf(*orange);

    // The purple one goes from the machine straight into his paw.
    glass = PourAt(machine, {0.24f, 1.2f});
    EXPECT_GT(Drink().DrinkColour().b, Drink().DrinkColour().g) << "purple";
    DrinkUp();
    ExpectHouseInOrder();

    ComeBack();
    EXPECT_EQ(SavedGlasses(), saved + 2);
    EXPECT_TRUE(std::ranges::any_of(ItemsOf("glass"), [&](const Item& each) {
        return Distance(PositionOf(*each), lay) < 0.05f;
    })) << "the orange glass is not where it was put down";
    ExpectHouseInOrder();
}

TEST_F(DrinkingTest, AJugFromTheDrawerThatWentStraightIntoTheMachineIsKept) {
    const Item machine = TheItem("coffee_machine");
    ASSERT_TRUE(machine);
    const std::size_t jugs = ItemsOf("coffee_jug").size();

    ShowTab("tableware");
    ScrollTo("coffee_jug");
    Pull(*Tile("coffee_jug"));
    DropAt(PositionOf(*machine) + Vec2(0, 0.5f));
    const auto brought = ItemsOf("coffee_jug");
    const auto jug = std::ranges::find_if(
        brought, [&](const Item& each) { return each->GetObject().IsWithin(machine->GetObject()); });
    ASSERT_NE(jug, brought.end()) << "the machine did not take the jug";
    Await("the coffee", [&] { return !(*jug)->InputHandler()->IsDraggingDisabled(); });
    AwaitSettled();
    ExpectHouseInOrder();

    ComeBack();
    EXPECT_EQ(ItemsOf("coffee_jug").size(), jugs + 1) << "the jug was lost";
    ExpectHouseInOrder();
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

TEST_F(MimsysDrinkingTest, TheLemonadeTapPoursOneGlassAtATapAndMimsyDrinksItFromHerHand) {
    const Item tap = TheItem("lemonade_tap");
    ASSERT_TRUE(tap);
    const std::size_t saved = SavedGlasses();

    // A second tap while it pours makes no second glass.
    Tap(drive::WorldToPixel(GripOf(*tap)));
    Step();
    EXPECT_TRUE(tap->GetComponent<DrinksMachine>()->IsServing());
    EXPECT_EQ(CountPlaying("spout"), 1) << "the tap is silent";
    const Item poured = PourAt(tap, Vec2(GripOf(*tap)) - PositionOf(*tap));
    EXPECT_EQ(tap->GetComponent<Generator>()->ItemsGenerated().size(), 1u);
    EXPECT_GT(DrinkOf(poured).DrinkColour().g, DrinkOf(poured).DrinkColour().b) << "lemonade is yellow";

    // Given straight from the tap, it is drunk, and kept in her hand.
    glass = poured;
    DrinkUp();
    ComeBack();
    EXPECT_EQ(SavedGlasses(), saved + 1) << "the glass in her hand was lost";
    ExpectHouseInOrder();
}

TEST_F(MimsysDrinkingTest, WithTheSoundOffTheTapStillPoursAndIsReadyAgain) {
    if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    const Item tap = TheItem("lemonade_tap");
    ASSERT_TRUE(tap);
    const Vec2 grip = Vec2(GripOf(*tap)) - PositionOf(*tap);
    const Item first = PourAt(tap, grip);
    Await("the tap ready again", [&] { return !tap->GetComponent<DrinksMachine>()->IsServing(); });
    const Item second = PourAt(tap, grip);
    EXPECT_NE(first, second);
    EXPECT_TRUE(DrinkOf(second).CanDrink());
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy
