/*
 * Covers the path of a drink: a stream or a machine fills a glass, the glass takes on a colour and
 * a level, and a character who is handed a full one drinks it. Glasses, pourers and machines share
 * no direct state in the tests; they meet through position, through dropping and through the item
 * a machine is told to serve. Filling, drinking and serving take time, so steps are separated by
 * waits, and an assertion made right after a call checks what must happen at once. Interruptions
 * are covered too, such as emptying during a fill, disabling, hiding or muting.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/effects/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"
#include "items/drinks/CoffeeMachineControl.h"
#include "items/drinks/DrinksMachine.h"
#include "items/drinks/ItemDrinkable.h"
#include "items/drinks/LiquidDropHandler.h"
#include "items/generators/GlassFullGenerator.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

// The three places lie at least 2.5 apart in x, so that an item at one of them is not under a
// pourer at another.
constexpr Vec2 kGlassSpot{0, -2.5f};
constexpr Vec2 kElsewhere{-3, -2.5f};
constexpr Vec2 kMachineSpot{2.5f, -2.5f};
/// A fill, with time to spare.
constexpr float kFillTime = 2.5f;

// The two streams use pure red and pure green, so a single colour channel shows which of them
// filled the glass. The machine with two kinds asks for Random on purpose, because its test
// expects strict turns all the same. The dry tap has an empty list to provoke the generator's
// complaint.
constexpr const char* kStreams = R"(
assets:
  test_red_stream:
    extends: items/base/prop
    with: {icon: red-apple}
    Prefab: {children: {Stream: {extends: effects/pour, with: {color: "#FF0000"}}}}
  test_green_stream:
    extends: items/base/prop
    with: {icon: red-apple}
    Prefab: {children: {Stream: {extends: effects/pour, with: {color: "#00FF00"}}}}
  test_glass_and_cup:
    extends: items/drinks/machines/lemonade_tap
    Prefab:
      GlassFullGenerator: {generateMode: Random, itemsToGenerate: [items/drinks/glasses/glass, test/drinks/test_cup]}
  test_cup: {extends: items/drinks/glasses/glass}
  test_dry_tap:
    extends: items/drinks/machines/lemonade_tap
    Prefab: {GlassFullGenerator: {itemsToGenerate: []}}
)";

class DrinksTest : public CharacterTest {
protected:
    void SetUp() override {
        AddContent("test/drinks", kStreams);
        EnterHouse();
    }

    static ItemDrinkable& DrinkOf(const Item& glass) { return *glass->GetComponent<ItemDrinkable>(); }
    static Color ColourOf(const Item& glass) { return DrinkOf(glass).DrinkColour(); }

    /// A stream that falls on the glass from a little above it.
    Ref<Particles> StreamOver(const Item& glass, const std::string& id) {
        // The jug is only a carrier for the stream: its place sets where the particles start, 1.6
        // above the glass, and the stream is then started by hand.
        const Item jug = Place(id, Vec2(glass->GetObject().Position()) + Vec2(0, 1.6f));
        const auto stream = FindOwn<Particles>(jug->GetObject());
        stream->Play();
        return stream;
    }

    Item FullGlass(Vec2 spot = kGlassSpot) {
        const Item glass = Place("glass", spot);
        DrinkOf(glass).FillGlassBlue();
        Wait(kFillTime);
        // This has to be EXPECT and not ASSERT, since a fatal assertion returns without a value
        // and the function returns the glass.
        EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
        return glass;
    }

    static void MuteEffects() {
        // Asks first, so SetSfxMute is called only from the unmuted state.
        if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    }
};

TEST_F(DrinksTest, AStreamFillsAGlassInItsOwnColourAndAnotherWaitsUntilItIsFull) {
    const Item glass = Place("glass", kGlassSpot);
    EXPECT_EQ(DrinkOf(glass).Level(), 0);
    EXPECT_FALSE(DrinkOf(glass).CanDrink());

    StreamOver(glass, "test_red_stream");
    // The second stream may come only once the first has claimed the glass; started together,
    // either colour could win.
    Await("the first drops", [&] { return DrinkOf(glass).IsFilling(); });
    StreamOver(glass, "test_green_stream");
    Wait(kFillTime);
    EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
    // Exactly 1 although two streams fall: the level stops at full and does not run over.
    EXPECT_EQ(DrinkOf(glass).Level(), 1);
    EXPECT_EQ(ColourOf(glass).r, 1);
    EXPECT_EQ(ColourOf(glass).g, 0) << "the second stream changed the drink";
    EXPECT_TRUE(DrinkOf(glass).CanDrink());
}

TEST_F(DrinksTest, EmptyingStopsAFillHalfWayAndLeavesTheGlassEmpty) {
    const Item glass = Place("glass", kGlassSpot);
    ItemDrinkable& drink = DrinkOf(glass);
    drink.EmptyGlass();
    Step();
    EXPECT_EQ(drink.Level(), 0) << "an empty glass has nothing to empty";

    drink.FillGlassBlue();
    Wait(1);
    drink.EmptyGlass();
    Wait(1.5f);
    // The fill began 2.5 seconds ago and would be complete by now if undisturbed. The emptying,
    // started after 1 second, keeps the level below full while the glass still counts as filling.
    EXPECT_TRUE(drink.IsFilling()) << "the fill ended in the middle of the emptying";
    EXPECT_LT(drink.Level(), 1);
    Wait(3.7f);
    EXPECT_EQ(drink.Level(), 0);
    EXPECT_FALSE(drink.IsFilling());
    // Another second at zero shows that no leftover of the interrupted fill raises the level
    // again.
    Wait(1);
    EXPECT_EQ(drink.Level(), 0) << "the fill went on under the emptying";
}

TEST_F(DrinksTest, ACharacterDrinksAFullGlassAndThenGoesOnAsBefore) {
    const Character mimsy = MoveIn(Characters::MIMSY, kElsewhere);
    Puppet& body = BodyOf(mimsy);
    // Remembers the idle animation, which must be non-empty, or the comparison after the drink
    // would prove nothing.
    const std::string before = body.CurrentName(0);
    ASSERT_FALSE(before.empty());
    const Item glass = FullGlass();

    // Handing over the full glass is enough to start the sip; no further call is made.
    Give(mimsy, glass);
    ASSERT_TRUE(glass->GetObject().IsWithin(mimsy->GetObject()));
    EXPECT_TRUE(mimsy->Eating());
    EXPECT_EQ(body.CurrentName(0), "Drinks/sip");
    // Waits just past the sip's own length, so the test follows the animation data if its timing
    // changes.
    Wait(body.DurationOf("Drinks/sip") + 0.1f);
    EXPECT_EQ(body.CurrentName(0), "Drinks/refreshed");
    EXPECT_EQ(body.CurrentName(1), "Drinks/yum");
    // The glass is refused for a second drink as soon as the sip is over. Its level is checked for
    // zero only later, since draining takes time.
    EXPECT_FALSE(DrinkOf(glass).CanDrink());
    EXPECT_FALSE(mimsy->Eating()) << "done drinking";

    // Long after: still moving, in what it did before, and the glass drained.
    Wait(3 * body.DurationOf(before) + 2);
    EXPECT_EQ(body.CurrentName(0), before);
    ASSERT_TRUE(body.Current(0));
    EXPECT_TRUE(body.Current(0)->Loops()) << "it would stand frozen after one pass";
    EXPECT_EQ(DrinkOf(glass).Level(), 0);
}

TEST_F(DrinksTest, AnEmptyGlassInTheHandIsNoDrink) {
    const Character mimsy = MoveIn(Characters::MIMSY, kElsewhere);
    const Item glass = Place("glass", kGlassSpot);
    Give(mimsy, glass);
    ASSERT_TRUE(glass->GetObject().IsWithin(mimsy->GetObject()));
    EXPECT_FALSE(mimsy->Eating()) << "nothing to drink";
    // Gives a delayed reaction five frames to show itself before its absence is taken as proof.
    Step(5);
    EXPECT_NE(BodyOf(mimsy).CurrentName(0), "Drinks/sip");

    // And a full one that it does not hold is not drunk.
    const Character vexie = MoveIn(Characters::VEXIE, kMachineSpot);
    const Item full = FullGlass({0.5f, -2.5f});
    // Asks for the reaction directly with a full glass that is not in her hands. Holding it is a
    // condition of its own, apart from the glass being full, and the refusal must leave the drink
    // untouched.
    DrinkOf(full).AddReaction(&vexie->GetObject());
    EXPECT_FALSE(vexie->Eating());
    EXPECT_NE(BodyOf(vexie).CurrentName(0), "Drinks/sip");
    EXPECT_TRUE(DrinkOf(full).CanDrink());
}

TEST_F(DrinksTest, AGlassPutUnderASpoutFillsInItsFlavourUntilItIsTakenAway) {
    const Item machine = Place("smoothie_machine", kMachineSpot);
    const Item glass = Place("glass", kGlassSpot);
    const auto skeleton = FindOwn<Skeleton>(machine->GetObject());

    // Carried past the orange spout, and put down under the purple one.
    PickUp(*glass);
    // While the glass is still held, passing a spout starts nothing, even after five frames.
    // Serving begins on release.
    HoldAt(kMachineSpot + Vec2(-0.24f, 0.15f));
    Step(5);
    EXPECT_EQ(skeleton->CurrentName(1), "");
    HoldAt(kMachineSpot + Vec2(0.24f, 0));
    LetGo();
    // The purple spout plays on track 2 and the orange one on track 1. Starting one flavour also
    // sends the other to its stop animation.
    EXPECT_EQ(skeleton->CurrentName(2), "serve-purple");
    EXPECT_EQ(skeleton->CurrentName(1), "stop-orange");
    Wait(kFillTime);
    EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
    EXPECT_GT(ColourOf(glass).b, ColourOf(glass).g) << "purple";
    EXPECT_EQ(skeleton->CurrentName(2), "serve-purple") << "it pours while the glass stands there";

    // Taking the glass away is what ends the pouring; being full does not.
    Carry(*glass, kElsewhere);
    EXPECT_EQ(skeleton->CurrentName(2), "stop-purple");
}

TEST_F(DrinksTest, AMachinePoursItsGlassesInTurnAndFullAndKeepsNoMoreThanThreeAbout) {
    const Item machine = Place("test_glass_and_cup", kMachineSpot);
    DrinksMachine& tap = *machine->GetComponent<DrinksMachine>();
    // A reference to the live list, so the waits below see new glasses arrive and old ones drop
    // out.
    const auto& made = machine->GetComponent<Generator>()->ItemsGenerated();
    std::vector<std::string> kinds;
    std::vector<Item> poured;
    for (int pour = 0; pour < 4; ++pour) {
        tap.GenerateDrink();
        // The second request falls while the machine is serving and must be ignored. Were it
        // queued, the kinds would no longer alternate one per round.
        tap.GenerateDrink();
        Await("the machine ready again", [&] { return !tap.IsServing(); });
        // Compares the newest glass with the last one noted and not the list's size: from the
        // fourth pour on the size stays at three, so it could not show an arrival.
        Await("the glass", [&] { return !made.empty() && (poured.empty() || made.back() != poured.back()); });
        poured.push_back(made.back());
        kinds.push_back(made.back()->ItemModelData()->ID);
    }
    const Item first = poured.front();
    // Four pours against a limit of three leave pours two, three and four in the list, and the
    // handle to the first turns false.
    EXPECT_EQ(made.size(), 3u);
    EXPECT_THAT(kinds, testing::ElementsAre("glass", "test_cup", "glass", "test_cup")) << "in turn, whatever the mode";
    EXPECT_FALSE(first) << "the oldest made room";
    Wait(kFillTime);
    for (const Item& glass : made) {
        EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
        EXPECT_GT(ColourOf(glass).g, ColourOf(glass).b) << "lemonade";
    }
    EXPECT_TRUE(machine) << "a machine never goes with its glasses";

    tap.SetEnabled(false);
    tap.GenerateDrink();
    Wait(1);
    EXPECT_EQ(made.size(), 3u);
    // Counts the glasses in the house and not only those on the machine's list, so a dropped glass
    // that was never destroyed would be noticed.
    EXPECT_EQ(ItemsOf("glass").size() + ItemsOf("test_cup").size(), 3u);
}

TEST_F(DrinksTest, ATapPutAwayWhileItPoursPoursAgainOnceItIsBack) {
    const Item machine = Place("lemonade_tap", kMachineSpot);
    DrinksMachine& tap = *machine->GetComponent<DrinksMachine>();
    tap.GenerateDrink();
    Step(5);
    // Hiding the machine interrupts the pour five frames in. The serving flag has to be cleared by
    // this, or the next request would be ignored as one made during serving.
    machine->GetObject().SetActive(false);
    Step(60);
    machine->GetObject().SetActive(true);
    EXPECT_FALSE(tap.IsServing());
    tap.GenerateDrink();
    Await("a glass", [&] { return !machine->GetComponent<Generator>()->ItemsGenerated().empty(); });
}

TEST_F(DrinksTest, AMachineWithoutGlassesSaysSoAndGoesOn) {
    const Item machine = Place("test_dry_tap", kMachineSpot);
    machine->GetComponent<DrinksMachine>()->GenerateDrink();
    Wait(1);
    // Exactly one problem is expected, so a complaint repeated in later frames would fail here.
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(testing::HasSubstr("Generator list is empty or not initialized.")));
    // The failed pour must still end the serving state, otherwise the machine would stay blocked.
    EXPECT_FALSE(machine->GetComponent<DrinksMachine>()->IsServing());
    EXPECT_THAT(ItemsOf("glass"), testing::IsEmpty());
}

TEST_F(DrinksTest, ADisabledDrinkMachineOnlyStops) {
    const Item machine = Place("lemonade_tap", kMachineSpot);
    const Item glass = Place("glass", kGlassSpot);
    DrinksMachine& tap = *machine->GetComponent<DrinksMachine>();
    tap.SetEnabled(false);
    tap.ServeDrink(&glass->GetObject());
    Wait(kFillTime);
    EXPECT_EQ(DrinkOf(glass).Level(), 0);
    // Stopping is accepted even while disabled, so a machine can still be brought to its stop
    // animation after being switched off.
    tap.StopServingDrink();
    EXPECT_EQ(FindOwn<Skeleton>(machine->GetObject())->CurrentName(1), "stop");

    // The same glass fills now, which shows that the earlier refusal came from the disabled state
    // and not from the glass or its place.
    tap.SetEnabled(true);
    tap.ServeDrink(&glass->GetObject());
    Wait(kFillTime);
    EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
}

TEST_F(DrinksTest, ASecondJugWaitsUntilTheMachineHasLetGoOfTheFirst) {
    const Item machine = Place("coffee_machine", kMachineSpot);
    const Item first = Place("coffee_jug", kGlassSpot);
    const Item second = Place("coffee_jug", kElsewhere);
    const auto skeleton = FindOwn<Skeleton>(machine->GetObject());

    Carry(*first, kMachineSpot);
    ASSERT_TRUE(first->GetObject().IsWithin(machine->GetObject()));
    EXPECT_EQ(skeleton->CurrentName(0), "action");
    // Jug and machine are both locked for the length of the action, so neither can be dragged off
    // halfway.
    EXPECT_TRUE(first->InputHandler()->IsDraggingDisabled());
    EXPECT_TRUE(machine->InputHandler()->IsDraggingDisabled());

    // Dropped on an occupied machine, the second jug is neither attached nor locked. A lock here
    // would never be released by the first jug's action.
    Carry(*second, kMachineSpot);
    EXPECT_FALSE(second->GetObject().IsWithin(machine->GetObject()));
    EXPECT_FALSE(second->InputHandler()->IsDraggingDisabled());

    Wait(skeleton->DurationOf("action") + 0.1f);
    EXPECT_FALSE(first->InputHandler()->IsDraggingDisabled()) << "the first jug stays locked in";
    EXPECT_FALSE(machine->InputHandler()->IsDraggingDisabled());
    // Being draggable again is not enough: the jug must also really leave the machine's hierarchy
    // when carried off.
    Carry(*first, {0, -3});
    EXPECT_FALSE(first->GetObject().IsWithin(machine->GetObject()));
    ExpectHouseInOrder();
}

TEST_F(DrinksTest, ATeapotPoursOnlyInPlayAndOnlyOnce) {
    const Item teapot = Place("teapot", kGlassSpot);
    LiquidDropHandler& pourer = *teapot->GetComponent<LiquidDropHandler>();
    const auto stream = FindOwn<Particles>(teapot->GetObject());

    // In design mode the call must change nothing, neither the dropping flag nor the angle, so
    // arranging a room does not tip the pot.
    SetDesignMode(true);
    pourer.DropLiquid();
    EXPECT_FALSE(pourer.IsDropping());
    EXPECT_EQ(teapot->GetObject().Angle(), 0);
    SetDesignMode(false);

    pourer.DropLiquid();
    EXPECT_TRUE(pourer.IsDropping());
    EXPECT_NEAR(teapot->GetObject().Angle(), 50, 0.01f);
    // The pot tips at once, but the stream is given ten frames before it is expected to play.
    Step(10);
    EXPECT_TRUE(stream->IsPlaying());
    pourer.StopDropLiquid();
    EXPECT_NEAR(teapot->GetObject().Angle(), 0, 0.01f) << "at once";
    EXPECT_FALSE(pourer.IsDropping());
}

TEST_F(DrinksTest, WithEffectsMutedEverythingThatPoursStillStops) {
    // Effects are muted before anything pours, so starting and stopping are both tried without
    // sound.
    MuteEffects();
    const Item glass = Place("glass", kGlassSpot);
    const Item teapot = Place("teapot", kElsewhere);

    // The teapot pours while it is carried over the glass, and fills it.
    const auto stream = FindOwn<Particles>(teapot->GetObject());
    // The material is noted before the pick-up, because being carried is what could put an outline
    // on the teapot's parts.
    const auto streamLook = stream->SharedMaterial();
    PickUp(*teapot);
    // Held to the upper right of the glass, at (0.45, -1.2), so that the stream of the tipped pot
    // comes down on it.
    HoldAt(kGlassSpot + Vec2(0.45f, 1.3f));
    Step(10);
    EXPECT_NEAR(teapot->GetObject().Angle(), 50, 0.01f) << "it tips as it is carried";
    EXPECT_EQ(stream->SharedMaterial(), streamLook) << "the stream was outlined with the teapot";
    Wait(kFillTime + 0.5f);
    EXPECT_TRUE(DrinkOf(glass).IsGlassFill());
    LetGo();
    // Letting go must end the pour at once, without a frame in between.
    EXPECT_FALSE(teapot->GetComponent<LiquidDropHandler>()->IsDropping());
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy
