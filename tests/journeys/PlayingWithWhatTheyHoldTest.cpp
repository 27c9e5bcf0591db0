/*
 * Puts items into characters' hands, starts and stops what their menus offer for them, and checks
 * the character's move, the item's own handler and the saved records. The usual path is
 * WithInHand, then ChooseWithHeld, then something that interrupts: a drag, another move or the
 * same entry again. Tests that end with ComeBack count items and records by id, to show that
 * nothing was lost or doubled on the way. Items and characters are looked up again after ComeBack,
 * and references from before it are not used. The seeded tests at the end put the same entries
 * under random touches.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "app/audio/AudioManager.h"
#include "app/catalogue/ItemManager.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ObjectWithMenuEntries.h"
#include "characters/expressions/entries/UseUpEntries.h"
#include "characters/persistence/CharacterSkinHandler.h"
#include "drive/Masher.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/render/Light.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/trash/TrashControl.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/common/FindOwn.h"
#include "items/drinks/CoffeeItemController.h"
#include "items/drinks/LiquidDropHandler.h"
#include "items/entertainment/BookHandler.h"
#include "items/entertainment/BubblesHandler.h"
#include "items/entertainment/GameConsoleHandler.h"
#include "items/entertainment/MusicInstrumentHandler.h"
#include "support/MenuTest.h"

namespace mimsy {
namespace {

using namespace engine;
using enum Characters;

/// Friends use what they hold through the last tab of their menus: every kind of entry, by touch, and then the save.
class PlayingWithWhatTheyHoldTest : public MenuTest {
protected:
    /// What the friend holds in its hand, or empty.
    static Item HeldBy(const Character& character) {
        const BoneSlot& hand = character->HandSlot();
        // The slot is asked first, so that AttachedItem is dereferenced only when the slot reports
        // itself taken.
        return CharacterView::IsSlotOcuppied(hand) ? hand.AttachedItem->GetComponent<ItemView>() : nullptr;
    }
    /// The record of the item's kind that the save has, for each one.
    std::size_t SavedOf(const std::string& id) const {
        // count_if returns a signed count; the cast lets it be compared with sizes and 1U without
        // mixing signs.
        return static_cast<std::size_t>(
            std::ranges::count_if(Records(), [&](const auto& record) { return record->ItemID == id; }));
    }
    static Vec2 SavedPlace(const Item& item) {
        const auto& record = item->PersistenceHandler()->ItemData();
        // An item without a record gives NaN, which is near no number, so EXPECT_NEAR fails. A
        // zero would let an unsaved item pass as one saved at the origin.
        return record ? Vec2(record->worldPosition.x, record->worldPosition.y) : Vec2(NAN, NAN);
    }
    /// Moves in, holding a new item of that kind which lay on the floor beside it.
    Character WithInHand(Characters who, Vec2 place, const std::string& id) {
        const Character character = MoveIn(who, place);
        // The item starts 1.5 to the right of the friend: for a friend at {-3, -3} it lies at
        // {-1.5, -3}. Tests with several friends space them out with that in mind.
        const Item item = Place(id, place + Vec2(1.5f, 0));
        Give(character, item);
        // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_EQ(HeldBy(character), item) << engine::NameOf(who) << " took the " << id;
        return character;
    }
    /// Until the friend idles again, its menu shut.
    void Settle(const Character& character) {
        CloseMenu();
        // Fits moves that end by themselves, such as a wave or a photo. A looping one such as the
        // cuddle has to be stopped by choosing it again.
        Await("the friend to idle", [&] { return MoveOf(character) == "Common/idle"; });
    }
};

TEST_F(PlayingWithWhatTheyHoldTest, BubblesABookAndAConsoleGoOnThroughANewFaceAndStopWhenTheFriendIsPickedUp) {
    EnterHouse();
    const Character hopsy = WithInHand(HOPSY, {-3, -3}, "bubble_wand");
    const Item pot = HeldBy(hopsy);
    // Kept from the start, so that the same handler is asked before, during and after the blowing.
    const auto bubbles = pot->GetComponent<BubblesHandler>();
    EXPECT_FALSE(bubbles->IsBlowing());

    ChooseWithHeld(hopsy, "bubbles");
    EXPECT_TRUE(bubbles->IsBlowing());
    EXPECT_EQ(MoveOf(hopsy), "Props/blow");
    // A new face is only a face: the bubbles go on...
    TapTab(MenuOf(hopsy), 0);
    Choose(hopsy, "love");
    EXPECT_TRUE(bubbles->IsBlowing());
    CloseMenu();
    // ...and picking the friend up still stops them.
    Carry(*hopsy, {-1.5f, -3});
    WaitForLanding(hopsy);
    EXPECT_FALSE(bubbles->IsBlowing()) << "the bubbles blew on after a face change and a drag";
    // Dragging the friend moves the item along with it; only the blowing ends, and the hand keeps
    // the very same object.
    EXPECT_EQ(HeldBy(hopsy), pot);

    // A book opens to be read, and shuts when a finger takes it away.
    const Character vexie = WithInHand(VEXIE, {1.5f, -3}, "storybook");
    const Item book = HeldBy(vexie);
    ChooseWithHeld(vexie, "read");
    // Reading shuts the menu by itself, so this waits for it to go and no CloseMenu is needed.
    AwaitNoObject("ExpressionMenu");
    EXPECT_TRUE(book->GetComponent<BookHandler>()->IsOpen()) << "reading closes the menu";
    EXPECT_EQ(MoveOf(vexie), "Props/read");
    // Here the item is dragged and not the friend, the other way in which an entry can be
    // interrupted.
    Carry(*book, {4.5f, -3});
    EXPECT_FALSE(book->GetComponent<BookHandler>()->IsOpen());

    // A console plays until a move that is not a face.
    const Character pupcake = WithInHand(PUPCAKE, {-4.5f, -3}, "game_console");
    const auto console = HeldBy(pupcake)->GetComponent<GameConsoleHandler>();
    ChooseWithHeld(pupcake, "play_console");
    EXPECT_TRUE(console->IsOn());
    TapTab(MenuOf(pupcake), 1);
    // A wave replaces the whole move, unlike the face chosen for Hopsy above, and so it switches
    // the console off.
    Choose(pupcake, "wave");
    EXPECT_FALSE(console->IsOn());
    Settle(pupcake);

    ComeBack();
    // One record for each kind: none would mean that the item was lost on the way through the
    // hand, two that it was saved twice.
    EXPECT_EQ(SavedOf("bubble_wand"), 1U);
    EXPECT_EQ(SavedOf("storybook"), 1U);
    EXPECT_EQ(SavedOf("game_console"), 1U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, TwoFriendsPourFromTheirOwnTeapotsAndATeapotLetGoOfStandsUp) {
    EnterHouse();
    const Character mimsy = WithInHand(MIMSY, {-3, -3}, "teapot");
    const Character rosella = WithInHand(ROSELLA, {2, -3}, "teapot");
    // Each teapot has its own handler, so the test can tell whose pour a choice started or
    // stopped.
    const auto mine = HeldBy(mimsy)->GetComponent<LiquidDropHandler>();
    const auto hers = HeldBy(rosella)->GetComponent<LiquidDropHandler>();

    ChooseWithHeld(mimsy, "pour");
    AwaitNoObject("ExpressionMenu");
    EXPECT_TRUE(mine->IsDropping());
    ChooseWithHeld(rosella, "pour");
    EXPECT_TRUE(hers->IsDropping()) << "Rosella's choice stopped Mimsy's pour in place of starting her own";
    // Asked again after Rosella's choice, since the second pour must leave the first one running.
    EXPECT_TRUE(mine->IsDropping());

    // Chosen again, it stops; let go of, it stands up.
    ChooseWithHeld(mimsy, "pour");
    EXPECT_FALSE(mine->IsDropping());
    EXPECT_TRUE(hers->IsDropping());
    // Fetched while she still holds it, because after the drag her hand no longer leads to it.
    const Item teapot = HeldBy(rosella);
    Carry(*teapot, {5, -3});
    EXPECT_FALSE(hers->IsDropping()) << "the teapot poured on after it was let go of";
    EXPECT_NEAR(teapot->GetObject().Angle(), 0, 1);

    ComeBack();
    // Both teapots share one id, so two records are right here.
    EXPECT_EQ(SavedOf("teapot"), 2U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, CustardoServesCoffeeFromTheJugThatTheMachineBrewed) {
    EnterHouse("03.1 Custardo House");
    const Character custardo = The(CUSTARDO);
    const Item machine = TheItem("coffee_machine");
    const Item jug = TheItem("coffee_jug");
    ASSERT_TRUE(custardo && machine && jug);
    Carry(*jug, machine->GetObject().Position());
    // The jug cannot be dragged while the coffee is being made, so the end of that lock is the
    // sign that it can be handed over.
    Await("the coffee", [&] { return !jug->InputHandler()->IsDraggingDisabled(); });
    Give(custardo, jug);
    ASSERT_EQ(HeldBy(custardo), jug);

    ChooseWithHeld(custardo, "serve_coffee");
    const auto coffee = jug->GetComponent<CoffeeItemController>();
    EXPECT_TRUE(FindOwn<Particles>(jug->GetObject())->IsPlaying()) << "the coffee runs";
    // Plain Choose is enough, because this entry leaves the menu open; pouring from a teapot
    // closes it.
    Choose(custardo, "serve_coffee");
    EXPECT_FALSE(FindOwn<Particles>(jug->GetObject())->IsPlaying());
    // Stopping the flow does not use the coffee up, and the jug can serve again.
    EXPECT_TRUE(coffee->CanServeCoffee());
    CloseMenu();

    ComeBack();
    EXPECT_EQ(ItemsOf("coffee_jug").size(), 1U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, TheGuitarPlaysUntilChosenAgainAndTheCameraTakesOnePhotoAtATime) {
    EnterHouse();
    const Character waddler = WithInHand(WADDLER, {-3, -3}, "guitar");
    const Item guitar = HeldBy(waddler);
    const auto music = guitar->GetComponent<MusicInstrumentHandler>();
    ChooseWithHeld(waddler, "strum");
    EXPECT_EQ(MoveOf(waddler), "Props/strum");
    // The item has a skeleton of its own, whose animation on track 0 must start and stop together
    // with the friend's move.
    EXPECT_EQ(FindOwn<Skeleton>(guitar->GetObject())->CurrentName(0), "strum");
    Choose(waddler, "strum");
    EXPECT_EQ(MoveOf(waddler), "Common/idle");
    EXPECT_EQ(FindOwn<Skeleton>(guitar->GetObject())->CurrentName(0), "idle");
    EXPECT_FALSE(music->IsPlaying());
    CloseMenu();

    const Character fluffin = WithInHand(FLUFFIN, {2, -3}, "camera");
    // Found while the camera is still in the hand; the light's object is switched on only for the
    // flash.
    const Ref<Light> flash = FindOwn<Light>(HeldBy(fluffin)->GetObject());
    ChooseWithHeld(fluffin, "photo");
    EXPECT_EQ(MoveOf(fluffin), "Props/photo");
    // The second choice comes while the first photo is still under way. It must be turned down
    // with a log line, and the flash awaited below shows that the first photo goes on regardless.
    Choose(fluffin, "photo");
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Already taken a photo. Skip")));
    Await("the flash", [&] { return flash->GetObject().IsActive(); }, Frames(1));
    Settle(fluffin);

    ComeBack();
    EXPECT_EQ(SavedOf("guitar"), 1U);
    EXPECT_EQ(SavedOf("camera"), 1U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, AFriendPickedUpWhileItEatsFinishesItsFoodFromTheMenu) {
    EnterHouse();
    const Character grumpen = MoveIn(GRUMPEN, {-2, -3});
    const Item curry = Place("curry", {1, -3});
    Give(grumpen, curry);
    // Giving food starts the meal without any menu, so the test first has to interrupt it before
    // the entry can be tried.
    ASSERT_EQ(MoveOf(grumpen), "Props/eat_loop");
    // Picked up, it stops and has its food back whole.
    Carry(*grumpen, {-3, -3});
    WaitForLanding(grumpen);
    ASSERT_EQ(HeldBy(grumpen), curry);

    ChooseWithHeld(grumpen, "eat");
    EXPECT_EQ(MoveOf(grumpen), "Props/eat_loop");
    CloseMenu();
    // A reference turns false once its object is destroyed, which is how this and other tests see
    // that an item is used up.
    Await("the curry eaten", [&] { return !curry; }, Frames(8));
    // The count is checked first, so TheItem is asked only when there is one plate. Its record
    // must exist as well, or coming back could be too early for the plate to have been saved.
    Await("the plate on the floor",
          [&] { return ItemsOf("plate").size() == 1 && TheItem("plate")->PersistenceHandler()->ItemData(); });

    ComeBack();
    EXPECT_THAT(ItemsOf("curry"), testing::IsEmpty());
    EXPECT_EQ(SavedOf("curry"), 0U);
    EXPECT_EQ(ItemsOf("plate").size(), 1U) << "the plate it came on is left on the floor";
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, TheButtonsOfWhatAFriendHoldsShowItInItsPawWithinTheDisc) {
    EnterHouse();
    const Character hopsy = WithInHand(HOPSY, {-3, -3}, "party_popper");
    const Ref<Sprite> icon = HeldBy(hopsy)->ItemModelData()->Icon;
    const Menu menu = OpenMenuOf(hopsy);
    // Gives null both for a prop that is missing and for one that is there but switched off, so
    // either counts as not shown.
    const auto propOf = [](const Ref<ExpressionButtonRender>& button) {
        const Ref<Object> prop = button->GetObject().FindChild("Disc/Portrait/Prop");
        return prop && prop->IsActive() ? prop : nullptr;
    };
    for (const auto& button : menu->Entries()) EXPECT_FALSE(propOf(button)) << "a face with a popper";

    // The popper goes off in a raised paw: the farthest out that a prop is held.
    TapTab(menu, static_cast<int>(menu->Tabs().size()) - 1);
    // With no entries the loop below would check nothing and pass.
    ASSERT_FALSE(menu->Entries().empty());
    for (const auto& button : menu->Entries()) {
        const Ref<Object> prop = propOf(button);
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->GetComponent<Image>()->GetSprite(), icon);
        const auto portrait = button->GetObject().FindChild("Disc/Portrait")->GetComponent<CanvasSkeleton>();
        const Rect box = drive::Locate(*prop);
        // The bone's place is turned into pixels, because the prop's box is measured in pixels
        // too.
        const Vec2 paw = drive::WorldToPixel(portrait->BonePosition(hopsy->HandSlot().BoneName));
        // The limit is the diagonal of the prop's box: a prop of 30 by 40 pixels may have its
        // centre less than 50 pixels from the paw.
        EXPECT_LT(Distance(box.Center(), paw), Length(box.Size())) << "held away from the paw";
        // Grown by one pixel to forgive rounding at the edge. Two opposite corners inside the
        // rectangle mean that the whole box is inside.
        const Rect disc = drive::Locate(*button->GetObject().FindChild("Disc")).Grown(1);
        EXPECT_TRUE(disc.Contains(box.min) && disc.Contains(box.max)) << "cut by the disc";
    }
}

TEST_F(PlayingWithWhatTheyHoldTest, ABalloonBlownUpTakesThePlaceOfTheEmptyOneAndFloatsAwayWhenLetGoOf) {
    EnterHouse();
    const Character mimsy = WithInHand(MIMSY, {-2, -3}, "empty_balloon");
    const Item empty = HeldBy(mimsy);
    ChooseWithHeld(mimsy, "blow_up");
    AwaitNoObject("ExpressionMenu");
    EXPECT_EQ(MoveOf(mimsy), "Props/blow");
    // The full balloon is a new item with another id. The hand is checked first, as it may be
    // empty between the two.
    Await("the balloon", [&] { return HeldBy(mimsy) && HeldBy(mimsy)->ItemModelData()->ID == "balloon_meadow"; });
    EXPECT_FALSE(empty);
    EXPECT_EQ(SavedOf("empty_balloon"), 0U);
    // The record has to change along with the item, before the house is left, so that the old
    // balloon does not return on the next visit.
    EXPECT_EQ(SavedOf("balloon_meadow"), 1U);

    // Fetched before it is let go of, since afterwards the hand is empty and no longer leads to
    // it.
    const Item balloon = HeldBy(mimsy);
    ChooseWithHeld(mimsy, "let_go");
    EXPECT_FALSE(HeldBy(mimsy));
    Await("the balloon to float up", [&] { return IsStill(balloon->GetObject()); });
    // Mimsy stands at about -2, so two units above means higher than 0, the same height that is
    // asked for after coming back.
    EXPECT_GT(balloon->GetObject().Position().y, mimsy->GetObject().Position().y + 2);

    ComeBack();
    ASSERT_EQ(ItemsOf("balloon_meadow").size(), 1U);
    EXPECT_GT(ItemsOf("balloon_meadow")[0]->GetObject().Position().y, 0) << "kept where it floated";
    EXPECT_THAT(ItemsOf("empty_balloon"), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, TheBalloonOnCustardosPicnicTableIsTheOneThatAFriendBlowsUp) {
    constexpr int kGarden = 4;
    EnterRoom("03.1 Custardo House", kGarden);
    // As a house saved before holds it: by its id, read back from the save.
    ComeBackToRoom();
    const Item empty = TheItem("empty_balloon");
    ASSERT_TRUE(empty);
    const Character pupcake = MoveIn(PUPCAKE, InRoom({-4, -3}));
    // Given directly and not through WithInHand, which would place a new balloon; this test needs
    // the one that the house came with.
    Give(pupcake, empty);
    ChooseWithHeld(pupcake, "blow_up");
    Await("the balloon", [&] { return HeldBy(pupcake) && HeldBy(pupcake)->ItemModelData()->ID == "balloon_meadow"; });
    EXPECT_FALSE(empty);

    ComeBackToRoom();
    EXPECT_EQ(SavedOf("empty_balloon"), 0U);
    EXPECT_EQ(ItemsOf("empty_balloon_blue").size(), 1U) << "the tank's other balloon is still there";
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, TheCatalogueHasOneEmptyBalloonToBlowUpInEachOfItsColours) {
    EnterHouse();
    // Asks the prefab and not a placed item, so the whole catalogue can be searched without
    // filling a room. Items with no prefab or no menu entries count as not blowing up.
    const auto blowsUp = [](const Ref<ItemModelData>& item) {
        const Ref<Object> prefab = item->Prefab.Get();
        const auto entries = prefab ? prefab->GetComponent<ObjectWithMenuEntries>() : nullptr;
        return entries &&
               std::ranges::any_of(entries->GetExtraEntries().menuOptions, [](const Ref<ExpressionMenuEntrySO>& entry) {
                   // The cast gives null for entries of other types, so only the one that inflates
                   // a balloon is matched.
                   return static_cast<bool>(entry.As<InflateBalloonEntrySO>());
               });
    };
    std::vector<std::string> blown;
    for (const auto& item : ItemManager::Instance()->ItemModels()) {
        if (blowsUp(item)) blown.push_back(item->ID);
    }
    // One empty balloon, in two colours: a second item of the same kind would split the saves between them.
    EXPECT_THAT(blown, testing::UnorderedElementsAre("empty_balloon", "empty_balloon_blue"));
}

TEST_F(PlayingWithWhatTheyHoldTest, AnEmptyBalloonTakenBackBeforeItSwellsIsKeptAndWhatIsHeldThenIsNotLost) {
    EnterHouse();
    const Character hopsy = WithInHand(HOPSY, {-2, -3}, "empty_balloon");
    const Item empty = HeldBy(hopsy);
    ChooseWithHeld(hopsy, "blow_up");
    // Quicker than the breath: the child takes the balloon and hands over a teddy.
    const Item teddy = Place("teddy_bear", {2, -3});
    // The order matters: the balloon leaves the hand first, and the teddy takes its place while
    // the blowing is still pending. The swap must then touch neither of them.
    Carry(*empty, {-4, -3});
    Give(hopsy, teddy);
    // Gives the pending swap time to come due; checked at once, the lines below could pass before
    // anything had a chance to go wrong.
    Wait(1);
    EXPECT_TRUE(empty) << "the empty balloon was used up out of the child's hand";
    EXPECT_TRUE(teddy) << "the teddy was taken for the empty balloon";
    EXPECT_EQ(HeldBy(hopsy), teddy);
    EXPECT_THAT(ItemsOf("balloon_meadow"), testing::IsEmpty()) << "a balloon came from nothing";

    ComeBack();
    EXPECT_EQ(SavedOf("empty_balloon"), 1U);
    EXPECT_EQ(SavedOf("teddy_bear"), 1U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, AThrownBallIsKeptWhereItLandsAndAThrownEggBreaks) {
    EnterHouse();
    const Character custardo = WithInHand(CUSTARDO, {-4, -2}, "beach_ball");
    const Item ball = HeldBy(custardo);
    ChooseWithHeld(custardo, "throw");
    AwaitNoObject("ExpressionMenu");
    EXPECT_EQ(MoveOf(custardo), "Props/throw");
    // Both are asked, because a ball can seem still for a moment while its tween is running.
    Await("the ball to land", [&] { return IsStill(ball->GetObject()) && !tween::IsTweening(ball->GetObject()); });
    // Thrown from x = -4 it should land near 1, so anything from 0.4 to 1.6 passes.
    EXPECT_NEAR(ball->GetObject().Position().x, -4 + 5, 0.6f) << "five to the right";
    const Vec2 landed = ball->GetObject().Position();
    // The record must hold the landing place and not the hand's, or the ball would jump back on
    // the next visit.
    EXPECT_NEAR(SavedPlace(ball).x, landed.x, 0.05f) << "the ball was not put down where it lay";

    const Item egg = Place("egg", {2, -3});
    Give(custardo, egg);
    ChooseWithHeld(custardo, "smash");
    Await("the egg to break", [&] { return !egg; }, Frames(2));
    // The egg's record has to go with it, otherwise it would be whole again after coming back.
    EXPECT_EQ(SavedOf("egg"), 0U);

    ComeBack();
    ASSERT_EQ(ItemsOf("beach_ball").size(), 1U);
    EXPECT_NEAR(ItemsOf("beach_ball")[0]->GetObject().Position().x, landed.x, 0.05f);
    EXPECT_THAT(ItemsOf("egg"), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, APopperIsUsedUpAndATeddyIsCuddledUntilChosenAgain) {
    EnterHouse();
    const Character rosella = WithInHand(ROSELLA, {-2, -3}, "party_popper");
    const Item popper = HeldBy(rosella);
    ChooseWithHeld(rosella, "pop");
    EXPECT_EQ(MoveOf(rosella), "Common/win");
    Wait(0.5f);
    EXPECT_TRUE(popper);
    // The popper is shrunk to nothing while its object still exists, and is destroyed only later.
    // That gap is the time in which it can still be taken back.
    EXPECT_EQ(popper->GetObject().LocalScale().x, 0) << "gone from sight first";
    Await("the popper used up", [&] { return !popper; }, Frames(1));
    EXPECT_EQ(SavedOf("party_popper"), 0U);

    // Taken back before it vanishes, a popper is the child's to keep, and is whole.
    Give(rosella, Place("party_popper", {2, -3}));
    const Item kept = HeldBy(rosella);
    ChooseWithHeld(rosella, "pop");
    // Taken out of the hand before the popper vanishes, which must call off both the shrinking and
    // the destruction.
    Carry(*kept, {4, -3});
    Wait(1);
    ASSERT_TRUE(kept);
    // Compared with the item's own scale and not with 1, since items may be drawn at other sizes.
    EXPECT_EQ(kept->GetObject().LocalScale().x, kept->RenderingHandler()->OriginalScale().x);
    // The first popper's record is gone and the second's is kept, which makes one.
    EXPECT_EQ(SavedOf("party_popper"), 1U);

    const Item teddy = Place("teddy_bear", {2, -3});
    Give(rosella, teddy);
    ChooseWithHeld(rosella, "cuddle");
    Wait(2);
    EXPECT_EQ(MoveOf(rosella), "Common/dance") << "it loops";
    // Choosing the running entry again is what ends it, as with the guitar.
    ChooseWithHeld(rosella, "cuddle");
    EXPECT_EQ(MoveOf(rosella), "Common/idle");

    ComeBack();
    EXPECT_EQ(ItemsOf("party_popper").size(), 1U);
    EXPECT_EQ(SavedOf("teddy_bear"), 1U);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, AFriendDressedUpIsStillDressedUpAtTheNextVisit) {
    EnterHouse("03.3 Vexie House");
    const Character vexie = The(VEXIE);
    ASSERT_TRUE(vexie);
    const Menu menu = OpenMenuOf(vexie);
    TapTab(menu, 2);
    // The exact list in order: an extra entry or a swapped pair fails.
    EXPECT_EQ(Offered(vexie), (std::vector<std::string>{"outfit", "plain"}));
    Choose(vexie, "outfit");
    EXPECT_EQ(BodyOf(vexie).SkinName(), "Outfit");
    CloseMenu();

    ComeBack();
    ASSERT_TRUE(The(VEXIE));
    // Read from the character that the new visit made, so the skin can only have come from what
    // was saved.
    EXPECT_EQ(BodyOf(The(VEXIE)).SkinName(), "Outfit");
    const Menu again = OpenMenuOf(The(VEXIE));
    TapTab(again, 2);
    Choose(The(VEXIE), "plain");
    // Entry ids and skin names are different things: "plain" puts on the skin called "Full".
    EXPECT_EQ(BodyOf(The(VEXIE)).SkinName(), "Full");
}

TEST_F(PlayingWithWhatTheyHoldTest, AnItemPushedOutOfAHandByAnotherIsKeptWhereItLands) {
    EnterHouse();
    const Character pupcake = WithInHand(PUPCAKE, {-2, -3}, "teddy_bear");
    const Item teddy = HeldBy(pupcake);
    // The hand is already full, so taking the book pushes the teddy out without any finger on it.
    Give(pupcake, Place("storybook", {2, -3}));
    Await("the teddy to land", [&] { return !tween::IsTweening(teddy->GetObject()) && IsStill(teddy->GetObject()); });
    // A teddy that has landed must react to being dropped again like any other item on the floor.
    EXPECT_FALSE(teddy->DropHandler()->BehaviourDisabled());
    const Vec2 landed = teddy->GetObject().Position();
    // No finger put the teddy down, so this shows that the landing itself writes the record.
    EXPECT_NEAR(SavedPlace(teddy).x, landed.x, 0.05f) << "not saved where it landed";

    ComeBack();
    ASSERT_EQ(ItemsOf("teddy_bear").size(), 1U);
    EXPECT_NEAR(ItemsOf("teddy_bear")[0]->GetObject().Position().x, landed.x, 0.05f);
    ExpectHouseInOrder();
}

TEST_F(PlayingWithWhatTheyHoldTest, WithTheEffectsMutedTheEntriesThatSoundPlayWithoutASource) {
    EnterHouse();
    // Muted before the first entry is chosen, so that none of them starts with a sound to hold on
    // to.
    wick::AudioCoreManager::Get()->SetSfxMute();
    const Character hopsy = WithInHand(HOPSY, {-4, -3}, "bubble_wand");
    ChooseWithHeld(hopsy, "bubbles");
    const Character waddler = WithInHand(WADDLER, {-1, -3}, "guitar");
    ChooseWithHeld(waddler, "strum");
    const Character pupcake = WithInHand(PUPCAKE, {2, -3}, "game_console");
    ChooseWithHeld(pupcake, "play_console");
    const Character fluffin = WithInHand(FLUFFIN, {4.5f, -3}, "camera");
    ChooseWithHeld(fluffin, "photo");
    // The egg pushes the camera out of her hand, so the smash is tried on the same friend.
    Give(fluffin, Place("egg", {6, -3}));
    ChooseWithHeld(fluffin, "smash");
    Wait(1.5f);
    for (const auto& source : Scenes::FindAll<AudioSource>()) {
        // A source may have no clip, so the name for the failure message falls back to an empty
        // one.
        const std::string clip = source->Clip() ? source->Clip()->Name() : "";
        // Music is not an effect and may go on playing; any other source that plays is a failure.
        EXPECT_FALSE(source->IsPlaying() && source != AudioManager::Get()->CurrentMusic()) << clip << " was heard";
    }
    // Stopping what has no source stops nothing else, and logs nothing.
    Carry(*HeldBy(hopsy), {-4, -1.5f});
    Carry(*HeldBy(waddler), {-1, -1.5f});
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace mimsy

namespace mimsy {
namespace {

// Inherits the helpers above and adds a seed. The tests of the base fixture are registered under
// that one and do not run again here.
class HeldEntriesMashingTest : public PlayingWithWhatTheyHoldTest, public testing::WithParamInterface<int> {};

TEST_P(HeldEntriesMashingTest, WildFingersOverTheTabOfWhatAFriendHoldsLogNoErrorAndLoseNothing) {
    EnterHouse("03.2 Mimsy House");
    // The house may already hold wands, so they are counted first and one more is expected at the
    // end.
    const std::size_t wands = ItemsOf("bubble_wand").size();
    const Character hopsy = WithInHand(HOPSY, {-3, -3}, "bubble_wand");
    ChooseWithHeld(hopsy, "bubbles");
    const Character rosella = WithInHand(ROSELLA, {2.5f, -3}, "teapot");
    ChooseWithHeld(rosella, "pour");
    // Pouring closed Rosella's menu, while the bubbles entry leaves its menu open. Choosing it
    // last means that the wild fingers start with a held item's tab on the screen.
    ChooseWithHeld(hopsy, "bubbles");

    // A wand that a finger lets go of over the bin is rightly thrown away; here only the entries may not lose one.
    for (const auto& bin : Scenes::FindAll<TrashControl>()) bin->Enabled = false;
    drive::Masher child(*player, static_cast<std::uint64_t>(GetParam()));
    child.Play(900);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    // Whatever the last touches left in motion has to come to rest before the house and its save
    // are checked.
    AwaitSettled();
    ExpectHouseInOrder();
    ComeBack();
    for (const Characters who : {HOPSY, ROSELLA}) EXPECT_TRUE(The(who)) << engine::NameOf(who);
    EXPECT_EQ(ItemsOf("bubble_wand").size(), wands + 1);
}

// Each seed becomes a test of its own, so a failure shows which one caused it.
INSTANTIATE_TEST_SUITE_P(Seeds, HeldEntriesMashingTest, testing::Values(0, 1, 10));

}  // namespace
}  // namespace mimsy
