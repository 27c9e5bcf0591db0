/*
 * Cooks in the houses by touch and checks what becomes of ingredients, dishes, doors, sounds and
 * the save. Most tests place an appliance, which the fixture keeps in one shared field, and the
 * helpers that feed, tap or inspect act on whatever that field holds at the time. Feeding holds an
 * item over the appliance and lets go; the dish is then awaited by its id until it takes input.
 * After coming back to the house, tests look their items up again by id instead of using earlier
 * refs. A parameterised suite at the end cooks every recipe of each listed appliance.
 */
#include <set>

#include "drive/Masher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/common/FindOwn.h"
#include "items/cooking/Cook.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using namespace engine;

// The ingredient and dish spots lie 2.5 units to either side of the appliance, so that what waits
// there is clear of it.
constexpr Vec2 kApplianceSpot{0, -2.2f};
constexpr Vec2 kIngredientSpot{-2.5f, -2.5f};
constexpr Vec2 kDishSpot{2.5f, -2.5f};
// Limits the wait for a dish, and is also how long a test watches for something that must not
// happen.
constexpr float kLongerThanAnyRun = 4.5f;
// These ids drive the recipe suite, the crowded kitchen and the check of the homes, so an
// appliance added here is covered by all three.
constexpr const char* kAppliances[] = {"blender", "grill", "ice_cream_maker", "ice_cream_fridge", "microwave", "oven",
                                       "pan",     "pot",   "toaster"};

class CookingTest : public CharacterTest {
protected:
    void SetUpKitchen(const std::string& applianceID) {
        EnterHouse();
        appliance = Place(applianceID, kApplianceSpot);
    }

    /// Brings the item there with the finger on the middle of the appliance, as a child would.
    void HoldOverAppliance(const ItemView& item) {
        // The height comes from the middle of the item's bounds, a quarter unit up, and x from its
        // position: bounds centred at y = -1.8 put the finger at -1.55.
        const Rect body = appliance->DropHandler()->ItemBounds();
        PickUp(item);
        HoldAt(Vec2(appliance->GetObject().Position().x, body.Center().y + 0.25f));
    }
    void Feed(const ItemView& item) {
        HoldOverAppliance(item);
        LetGo();
    }
    void Feed(const std::string& id) { Feed(*Place(id, kIngredientSpot)); }

    /// Empty if it does not come to rest within reach.
    Item AwaitDish(const std::string& id) {
        // The id is looked up anew at each poll, and a dish that exists but does not take input
        // yet is not ready. An older dish with the same id would satisfy this at once, so clear it
        // away first.
        const auto isReady = [&] { return TheItem(id) && TheItem(id)->InputHandler()->InputEnabled(); };
        return WaitUntil(isReady, kLongerThanAnyRun) ? TheItem(id) : nullptr;
    }

    // The offset is in world units from the appliance's position and is turned into pixels only
    // here.
    void TapAppliance(Vec2 offset) { Tap(drive::WorldToPixel(Vec2(appliance->GetObject().Position()) + offset)); }
    std::string Playing() const { return FindOwn<Skeleton>(appliance->GetObject())->CurrentName(); }
    bool IsDoorOpen() const { return appliance->GetComponent<ItemStorageHandler>()->SurfaceGroups().front().IsOpen; }

    static auto CountPlaying(const std::string& clip) {
        // A source may have no clip, so that is checked before the name is read.
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    static auto CountSizzles() { return CountPlaying("sizzle"); }

    // The appliance that the helpers act on, empty until a test sets it. A test that turns to
    // another appliance must assign it here first.
    Item appliance;
};

TEST_F(CookingTest, BreadBecomesToastAtHomeAndNeverComesBack) {
    EnterHouse("03.0 User House");
    appliance = TheItem("toaster");
    Feed(*TheItem("bread"));
    // The toaster takes no input while it works, and takes it again once the toast is ready.
    EXPECT_FALSE(appliance->InputHandler()->InputEnabled());

    const Item toast = AwaitDish("toast");
    ASSERT_TRUE(toast);
    EXPECT_TRUE(appliance->InputHandler()->InputEnabled());
    const auto shadow = Find("toast/Shadow")->GetComponent<SpriteRenderer>();
    EXPECT_FALSE(shadow->IsEnabled()) << "it floats";
    Carry(*toast, {-1, -2.5f});
    EXPECT_TRUE(shadow->IsEnabled());

    ComeBack();
    EXPECT_TRUE(TheItem("toast"));
    EXPECT_THAT(ItemsOf("bread"), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(CookingTest, AnIngredientStaysConsumedWhenTheGameIsQuitInTheMiddleOfARun) {
    SetUpKitchen("toaster");
    Feed("bread");
    // Comes back without waiting for the toast. The run itself is not resumed: the bread is gone
    // and the toaster is free again.
    ComeBack();
    EXPECT_THAT(ItemsOf("bread"), testing::IsEmpty());
    EXPECT_TRUE(TheItem("toaster")->InputHandler()->InputEnabled());
}

TEST_F(CookingTest, WhatIsNoIngredientOfItsOwnIsPutDownUnharmed) {
    SetUpKitchen("microwave");
    const Item carrot = Place("carrot", kIngredientSpot);
    HoldOverAppliance(*carrot);
    EXPECT_EQ(Playing(), "") << "the door opened";
    LetGo();
    // The text is matched against the program's own log, in Spanish "no combination was found", so
    // rewording that message breaks the tests that look for it.
    AwaitLogged("No se encontró combinación");
    AwaitSettled();
    EXPECT_TRUE(carrot);
    // The microwave and the carrot: nothing was consumed and nothing was made.
    EXPECT_EQ(Scenes::FindAll<ItemView>().size(), 2u);
    ExpectHouseInOrder();
}

TEST_F(CookingTest, WhatTheToasterOnTheCounterRefusesComesBackInView) {
    EnterHouse("03.0 User House");
    appliance = TheItem("toaster");
    const Rect toaster = appliance->DropHandler()->ItemBounds();
    const auto isInView = [&](const Item& item) { return !item->DropHandler()->ItemBounds().Overlaps(toaster); };

    // From the dining table, it goes back to the table.
    const Item apple = TheItem("apple");
    const Item table = ContainerOf(apple);
    ASSERT_TRUE(table);
    // The id is kept as a string because the table is a different object after ComeBack, and only
    // its id can be compared.
    const std::string tableID = table->ItemModelData()->ID;
    const Vec2 home = apple->GetObject().Position();
    Feed(*apple);
    EXPECT_EQ(ContainerOf(apple), table);
    EXPECT_LT(Distance(Vec2(apple->GetObject().Position()), home), 0.01f);

    // A drink that was never put down has no place to go back to: it lands beside the toaster.
    appliance = Place("blender", {1, -3});
    Feed(*Place("milk", {2.5f, -3}));
    const Item shake = AwaitDish("milkshake");
    ASSERT_TRUE(shake);
    // Feed goes to whatever this field holds, so it is set back from the blender before the shake
    // is fed.
    appliance = TheItem("toaster");
    Feed(*shake);
    EXPECT_TRUE(isInView(shake));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("No se encontró combinación")));
    ExpectHouseInOrder();

    ComeBack();
    ASSERT_TRUE(ContainerOf(TheItem("apple")));
    EXPECT_EQ(ContainerOf(TheItem("apple"))->ItemModelData()->ID, tableID);
    EXPECT_TRUE(isInView(TheItem("milkshake")));
}

TEST_F(CookingTest, ADishPutOverTheToasterOnTheCounterStaysInFrontOfIt) {
    EnterHouse("03.0 User House");
    appliance = TheItem("toaster");
    Feed(*TheItem("bread"));
    ASSERT_TRUE(AwaitDish("toast"));
    Carry(*TheItem("toast"), {-1, -2.5f});
    // Looks both items up by id on each call, which lets the same check serve after ComeBack. The
    // distance limit makes sure that they still overlap, as the sorting order would prove little
    // for items standing apart.
    const auto expectToastInFront = [](float within) {
        const Item toast = TheItem("toast");
        const Item toaster = TheItem("toaster");
        ASSERT_EQ(ContainerOf(toast), ContainerOf(toaster));
        EXPECT_LT(Distance(Vec2(toast->GetObject().Position()), Vec2(toaster->GetObject().Position())), within);
        EXPECT_GT(toast->RenderingHandler()->SortingOrder(), toaster->RenderingHandler()->SortingOrder());
    };

    Feed(*TheItem("toast"));
    expectToastInFront(0.3f);
    // Put down last, partly over the toast (the counter would not let it hang right across), it still stands behind.
    Carry(*appliance, {-1, -3.3f});
    // The offset (0.6, 0.05) is about 0.602 long, which stays under the limit of 0.7 below.
    Carry(*appliance, Vec2(TheItem("toast")->GetObject().Position()) + Vec2(0.6f, 0.05f));
    expectToastInFront(0.7f);
    ComeBack();
    expectToastInFront(0.7f);
}

TEST_F(CookingTest, ATapOnThePanRingsTheClinkKeyedInItsShakeOnceAtATime) {
    SetUpKitchen("pan");
    EXPECT_EQ(CountPlaying("clink"), 0);
    TapAppliance({0, 0.2f});
    Step(2);
    EXPECT_EQ(Playing(), "tap");
    EXPECT_EQ(CountPlaying("clink"), 1);
    // Only two frames after the first count, so the first clink is still sounding when this tap
    // lands.
    TapAppliance({0, 0.2f});
    Step(2);
    EXPECT_EQ(CountPlaying("clink"), 1) << "a cue never overlaps itself";
}

TEST_F(CookingTest, OneDropUsesAnIngredientOnce) {
    SetUpKitchen("toaster");
    const Item cheese = Place("cheese", kApplianceSpot + Vec2(0, 0.6f));  // With bread, it would merge.
    const Item bread = Place("bread", kIngredientSpot);
    // The cheese lies within the toaster's reach, yet only the dropped bread may be used: the
    // cheese stays and no sandwich appears.
    Feed(*bread);
    ASSERT_TRUE(AwaitDish("toast"));
    EXPECT_TRUE(cheese);
    EXPECT_FALSE(TheItem("sandwich"));

    // The second of these finds it still there, since destruction waits for the end of the frame.
    appliance->GetComponent<Cook>()->ACook(&cheese->GetObject());
    appliance->GetComponent<Cook>()->ACook(&cheese->GetObject());
    EXPECT_TRUE(AwaitDish("cheese_toast"));
}

TEST_F(CookingTest, WhatACharacterInFrontOfTheApplianceTakesStaysInItsHand) {
    SetUpKitchen("oven");
    const Character cook = MoveIn(Characters::MIMSY, kApplianceSpot - Vec2(0, 0.3f));
    const Item apple = Place("apple", kIngredientSpot);
    Give(cook, apple);
    // Without this the test could pass merely because the oven never noticed the drop.
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("ACook"))) << "the drop did not reach the oven too";
    ASSERT_TRUE(apple);
    EXPECT_TRUE(apple->GetObject().IsWithin(cook->GetObject()));
}

TEST_F(CookingTest, AnApplianceBehindAClosedDoorTakesNothing) {
    SetUpKitchen("ice_cream_fridge");
    // The fridge is passed as the container before the field is overwritten; from here on the
    // appliance is the pan inside it.
    appliance = PlaceIn(appliance, "pan", {0, 0.33f});
    // What stands behind a closed door is scaled to zero width, which confirms that the pan is
    // shut in before the egg arrives.
    ASSERT_EQ(appliance->GetObject().LocalScale().x, 0);
    const Item egg = Place("egg", kIngredientSpot);
    Carry(*egg, kApplianceSpot + Vec2(0, 0.6f));
    EXPECT_TRUE(egg);
}

TEST_F(CookingTest, DoorsOpenForAnIngredientAndCloseWhenItLeaves) {
    EnterHouse();
    const Item milk = Place("milk", kIngredientSpot);
    const Item apple = Place("apple", kDishSpot);
    // The first entry spells out std::pair, and the element type of the whole list is deduced from
    // it.
    for (const auto& [id, ingredient] : {std::pair{"microwave", milk}, {"pot", milk}, {"oven", apple}}) {
        SCOPED_TRACE(id);
        appliance = Place(id, kApplianceSpot);
        const Vec2 home = ingredient->GetObject().Position();
        // The ingredient is only held here, never dropped, so nothing cooks and the door's
        // reaction can be seen alone.
        HoldOverAppliance(*ingredient);
        EXPECT_EQ(Playing(), "open");
        HoldAt(home + Vec2(0, 0.1f));
        EXPECT_EQ(Playing(), "close");
        LetGo();

        TapAppliance({0, 0.4f});
        EXPECT_EQ(Playing(), "open") << "a tap goes on from where the ingredient left the door";
        // Clears the spot, since the next appliance is placed at the same point.
        appliance->GetObject().Destroy();
    }
}

TEST_F(CookingTest, TheOvenShowsWhatBakesAndThenStandsOpenAsACupboard) {
    SetUpKitchen("oven");
    const auto window = Find("Food/Ingredient")->GetComponent<SpriteRenderer>();
    Feed("apple");
    // The window's sprite is set only while something bakes, so an empty one after the pie is done
    // means that the display was cleared.
    EXPECT_TRUE(window->Sprite());
    EXPECT_FALSE(IsDoorOpen());

    const Item pie = AwaitDish("pie");
    ASSERT_TRUE(pie);
    EXPECT_FALSE(window->Sprite());
    Carry(*pie, kApplianceSpot + Vec2(0, 0.5f));
    EXPECT_TRUE(IsDoorOpen());

    TapAppliance({0, 1.35f});
    EXPECT_EQ(Playing(), "close");
    // The pie was put in while the door stood open, and shutting the door hides it as in any other
    // storage.
    EXPECT_TRUE(appliance->GetComponent<ItemStorageHandler>()->IsHidden(*pie));
}

TEST_F(CookingTest, TheBlenderSplashesOnlyWithoutItsLid) {
    SetUpKitchen("blender");
    const auto isSplashing = [] { return static_cast<bool>(Find("Splashes")); };
    Feed("banana");
    // Watches for the full time, which also lets the banana's run end before the lid is tapped.
    EXPECT_FALSE(WaitUntil(isSplashing, kLongerThanAnyRun));

    TapAppliance({0, 0.2f});
    Feed("orange");
    EXPECT_TRUE(WaitUntil(isSplashing, kLongerThanAnyRun));
    ASSERT_TRUE(AwaitDish("orange_juice"));
    EXPECT_FALSE(isSplashing());
}

TEST_F(CookingTest, NoSizzleOutlastsTheGrillsWork) {
    SetUpKitchen("grill");
    Feed("sausage");
    Feed("fish");
    // The fish joins while the sausage is still on the grill, and the two share one sizzle.
    EXPECT_EQ(CountSizzles(), 1);
    ASSERT_TRUE(AwaitDish("grilled_fish"));
    EXPECT_TRUE(TheItem("hot_dog"));
    EXPECT_EQ(CountSizzles(), 0);

    // Destroyed in the middle of a run, when no end of cooking is left to stop the sound.
    Feed("corn");
    appliance->GetObject().Destroy();
    Await("the sizzle to stop with the grill", [] { return CountSizzles() == 0; }, Frames(0.1f));
}

TEST_F(CookingTest, ANewIceCreamReplacesTheLastUnlessThatWasTaken) {
    SetUpKitchen("ice_cream_maker");
    const auto isReady = [](const Item& item) { return item->InputHandler()->InputEnabled(); };
    const auto pressAndAwait = [&](std::string_view what, const std::function<bool()>& isMade) {
        TapAppliance({0, 0.3f});
        // all_of is true for an empty list, so isMade must itself prove that an ice cream exists.
        Await(what, [&] { return isMade() && std::ranges::all_of(ItemsOf("ice_cream"), isReady); });
    };
    // Starts the run, so that the tap inside pressAndAwait below falls into it and is ignored, as
    // the log then shows.
    TapAppliance({0, 0.3f});
    pressAndAwait("the first ice cream", [] { return static_cast<bool>(TheItem("ice_cream")); });
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("ignorando nuevo click")));
    const Item untouched = TheItem("ice_cream");

    // The ref turns empty once its ice cream is destroyed, which tells a replacement from the old
    // one still lying there.
    pressAndAwait("an ice cream in place of the first", [&] { return !untouched && TheItem("ice_cream"); });
    // Carrying it away counts as taking it, so the next press adds one instead of replacing it.
    Carry(*TheItem("ice_cream"), kDishSpot);

    pressAndAwait("a second ice cream beside the one taken", [] { return ItemsOf("ice_cream").size() == 2; });
    ExpectHouseInOrder();
}

TEST_F(CookingTest, TheIceCreamFridgesDoorAndButtonLockEachOther) {
    constexpr Vec2 kDoor{0, 0.8f};
    constexpr Vec2 kButton{0.48f, 2.06f};
    SetUpKitchen("ice_cream_fridge");
    TapAppliance(kDoor);
    TapAppliance(kButton);
    // With the door open the button starts nothing, even after the longest wait.
    EXPECT_FALSE(AwaitDish("rainbow_lolly"));

    TapAppliance(kDoor);
    TapAppliance(kButton);
    // The run has begun, so this tap on the door must leave it shut until the lolly is ready.
    TapAppliance(kDoor);
    EXPECT_FALSE(IsDoorOpen());
    EXPECT_TRUE(AwaitDish("rainbow_lolly"));
    TapAppliance(kDoor);
    EXPECT_TRUE(IsDoorOpen());
}

TEST_F(CookingTest, ThreeWildFingersLeaveEveryApplianceInWorkingOrder) {
    EnterHouse();
    // Nine appliances take the slots -4 to 4, at x from -5.2 to 5.2. Odd slots stand a unit higher
    // than even ones; -3 % 2 is -1, which also counts as true.
    for (int slot = -4; const char* id : kAppliances) {
        const Vec2 spot(1.3f * static_cast<float>(slot), slot % 2 ? -1.3f : -2.3f);
        const Item placed = Place(id, spot);
        // The first two ingredients of each appliance are laid out near it, so every appliance
        // here needs at least two recipes.
        const Cook::Recipes& recipes = placed->GetComponent<Cook>()->Combinations();
        Place(recipes.begin()->first->ID, {spot.x, -3.3f});
        Place(std::next(recipes.begin())->first->ID, {spot.x + 0.6f, -3.1f});
        ++slot;
    }
    drive::Masher(*player, 1).Play(1800);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    Await("every appliance to be done", [] {
        return std::ranges::all_of(Scenes::FindAll<Cook>(), [](const Ref<Cook>& cook) {
            return cook->GetComponent<ViewInputHandler>()->InputEnabled();
        });
    });
    AwaitSettled();
    // Guards against an empty success: the fingers must have matched at least one recipe, which
    // the log reports in Spanish as a combination found.
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Combinación encontrada"))) << "nothing was cooked";
    EXPECT_EQ(CountSizzles(), 0);
    ExpectHouseInOrder();
    const std::size_t saved = Records().size();
    ComeBack();
    // The same number of records after the reload means that none was lost or added on the way.
    EXPECT_EQ(Records().size(), saved);
    ExpectHouseInOrder();
}

TEST_F(CookingTest, EveryApplianceStandsInSomeHomeWithAnIngredientInTheSameRoom) {
    std::set<std::string> ready;
    for (const char* scene : {"03.0 User House", "03.1 Custardo House", "03.2 Mimsy House", "03.3 Vexie House"}) {
        Restart();
        EnterHouse(scene);
        for (const auto& cook : Scenes::FindAll<Cook>()) {
            const Item standing = cook->GetComponent<ItemView>();
            // Room and recipe must both match, so an ingredient elsewhere in the house does not
            // count.
            const auto isAtHand = [&](const Item& item) {
                return item->CurrentRoom() == standing->CurrentRoom() &&
                       cook->Combinations().Contains(item->ItemModelData());
            };
            if (std::ranges::any_of(Scenes::FindAll<ItemView>(), isAtHand)) ready.insert(standing->ItemModelData()->ID);
        }
    }
    // The ids gathered from all four homes must cover the list; further appliances in the homes do
    // no harm.
    EXPECT_THAT(ready, testing::IsSupersetOf(kAppliances));
}

class RecipesTest : public CookingTest, public testing::WithParamInterface<const char*> {};

TEST_P(RecipesTest, EveryRecipeCooksByTouch) {
    SetUpKitchen(GetParam());
    const Cook::Recipes& recipes = appliance->GetComponent<Cook>()->Combinations();
    EXPECT_GE(recipes.size(), 3u);

    for (const auto& [ingredient, result] : recipes) {
        SCOPED_TRACE(ingredient->ID);
        Feed(ingredient->ID);
        const Item dish = AwaitDish(result->ID);
        ASSERT_TRUE(dish);
        // The dish exists at this point but has not been put down anywhere, and so is not saved
        // yet.
        EXPECT_EQ(Records().size(), 1u) << "only the appliance is in the save";
        // Removed before the next recipe, or a later one with the same result would find this dish
        // and pass without cooking.
        dish->GetObject().Destroy();
    }
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("not Found")))) << "a sound is missing";
}

// The ids double as test names, so they must be unique and hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Appliances, RecipesTest, testing::ValuesIn(kAppliances),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace mimsy
