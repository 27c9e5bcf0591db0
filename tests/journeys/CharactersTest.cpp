/*
 * Plays through whole visits to a house with simulated fingers and checks where characters and
 * items end up, on screen and in the save. The tests enter a house, set the scene with helpers
 * such as Place, MoveIn, Seat and Give, then read the outcome from live views, from Records() or
 * from a fresh visit made by ComeBack(). Coming back replaces the house's objects, so handles
 * taken before it are stale and the tests look characters and items up again through The() and
 * TheItem(). Landing, scrolling and scene changes take several frames, which is why waits stand
 * between an action and its check. The last suite replaces scripted moves with seeded random play
 * and checks general rules instead of exact places.
 */
#include <set>

#include "app/catalogue/ItemManager.h"
#include "app/save/HousePersistencyData.h"
#include "characters/panel/PlacementGapView.h"
#include "characters/persistence/CharacterSkinHandler.h"
#include "characters/seating/CharacterActivityZone.h"
#include "drive/Masher.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonPart.h"
#include "houses/drawer/ItemUIBin.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/CharacterTest.h"

namespace mimsy {
namespace {

using engine::SortingLayer;
using engine::Vec2;
using enum Characters;

// The entry of a character's saved record that holds its skin. One test removes it to get a
// character without a saved skin, another overwrites it with broken text, so it must match the key
// that the skin handler saves under.
constexpr const char* kSkinKey = "CHARACTERSKINHANDLER_PERSISTENCY_EXTENSION";

class CharactersTest : public CharacterTest {
protected:
    static Vec2 PlaceOf(const auto& view) { return view->GetObject().Position(); }
    static bool Holds(const Character& character, const Item& item) {
        // Compares object addresses, so another item of the same kind in the hand does not count.
        return character->HandSlot().AttachedItem == &item->GetObject();
    }
    static bool Wears(const Character& character, const Item& item) {
        return character->HeadSlot().AttachedItem == &item->GetObject();
    }
    bool IsPanelOpen() const { return static_cast<bool>(Find("CharacterPanel/Sheet")); }

    /// What the body played while the finger went that many pixels a frame.
    std::set<std::string> GaitsAt(const Character& character, Vec2& finger, float pixels, int frames) {
        // The finger is taken by reference and moves on with the body, so one call starts where
        // the last one ended: 50 frames at 2, 50 at 9 and 20 at -2 leave it 510 pixels further
        // right. Names are sampled once a frame into a set, which tells whether a gait was seen
        // but not for how long or in what order.
        std::set<std::string> gaits;
        for (int frame = 0; frame < frames; ++frame) {
            finger.x += pixels;
            Glide(finger, 1);
            gaits.insert(BodyOf(character).CurrentName());
        }
        return gaits;
    }

    /// What a character lets go of falls in a way of its own.
    void AwaitRest(std::initializer_list<Item> items) {
        // Two conditions must hold together: the item is back on the ordinary layer, and the place
        // in its saved data equals the place where it is drawn. The comparison is exact, so the
        // wait goes on until the save has caught up with the final position.
        Await("what was let go of to come to rest", [&] {
            return std::ranges::all_of(items, [](const Item& item) {
                const Vec2 saved(item->PersistenceHandler()->ItemData()->worldPosition.ToVector3());
                return item->SortingLayer() == SortingLayer::ItemOrCharacter && saved == PlaceOf(item);
            });
        });
    }

    // The saved place must equal the shown one exactly, so call this once the item has come to
    // rest; for something that may still be falling, AwaitRest comes first. The scale check
    // catches an item that kept the scale of a hand or head it hung from.
    void ExpectLyingOnTheFloor(const Item& item) {
        EXPECT_LT(PlaceOf(item).y, -0.8f);
        EXPECT_EQ(item->SortingLayer(), SortingLayer::ItemOrCharacter);
        EXPECT_NEAR(item->GetObject().WorldScale().x, 1, 0.01f);
        EXPECT_EQ(Vec2(item->PersistenceHandler()->ItemData()->worldPosition.ToVector3()), PlaceOf(item));
    }
};

TEST_F(CharactersTest, AGuestIsPulledOutWalksRunsSitsIsGivenPresentsAndGoesBack) {
    EnterHouse();
    const Item sofa = Place("sofa", {3, -1.4f});
    const Item hat = Place("top_hat", {5.5f, -2.6f});
    const Item apple = Place("apple", {0.5f, -2.6f});
    TapPaw();
    EXPECT_EQ(Offered(), (std::vector{MIMSY, VEXIE, ROSELLA, FLUFFIN, CUSTARDO, PUPCAKE, HOPSY, GRUMPEN, WADDLER}));

    const Character vexie = PullOut(VEXIE);
    ASSERT_TRUE(vexie && vexie->InputHandler()->IsDragging());
    EXPECT_FALSE(IconOf(VEXIE));
    // The pointer position is turned into window pixels because Glide and GaitsAt work in those.
    Vec2 finger = engine::Screen::ToWindow(vexie->InputHandler()->PointerPosition());
    const auto walk = GaitsAt(vexie, finger, 2, 50);
    EXPECT_TRUE(walk.contains("Lateral/walk_R") && !walk.contains("Lateral/run_R"));
    EXPECT_TRUE(GaitsAt(vexie, finger, 9, 50).contains("Lateral/run_R"));
    EXPECT_TRUE(GaitsAt(vexie, finger, -2, 20).contains("Lateral/walk_L"));
    // Takes the finger high up the window without changing the variable, so that the later
    // Glide(finger) brings Vexie back down to the height she was walking at before she is
    // released.
    Glide({finger.x, 40});
    Await("Vexie's dangling", [&] { return BodyOf(vexie).CurrentName() == "Common/drag"; });
    Glide(finger);
    Release();
    WaitForLanding(vexie);
    EXPECT_TRUE(IsPanelOpen()) << "putting a character down is no tap outside";

    Seat(vexie, sofa);
    EXPECT_EQ(SeatOf(vexie), sofa);
    EXPECT_EQ(vexie->CurrentState(), CharacterState::Sit);
    // Track 2 of the body carries the pose and track 1 the expression, while the call without a
    // number gives the movement such as a walk or a drag. Getting up must leave track 2 with an
    // empty name, as is checked after the pick-up below.
    EXPECT_EQ(BodyOf(vexie).CurrentName(2), "Poses/sit");
    TapPaw();
    EXPECT_FALSE(IsPanelOpen());
    PutOnHead(vexie, hat);
    Give(vexie, apple);
    EXPECT_TRUE(Wears(vexie, hat) && Holds(vexie, apple));

    TapPaw();
    PickUp(*vexie);
    EXPECT_EQ(vexie->CurrentState(), CharacterState::Idle);
    EXPECT_EQ(BodyOf(vexie).CurrentName(2), "");
    // Half-way between the two icons is where Vexie should be filed, which is not her old place
    // between Mimsy and Rosella. The order expected after she is let go shows that the panel
    // follows the finger and not its first order.
    player->Move(0, (PixelOf(*IconOf(FLUFFIN)) + PixelOf(*IconOf(CUSTARDO))) / 2.0f);
    // The gaps are equally wide until one opens, so a widest that exceeds the narrowest means that
    // the panel has made room. It must also have stopped moving before the finger lets go.
    Await("a gap to open between them", [] {
        std::vector<float> widths;
        for (const auto& gap : engine::Scenes::FindAll<PlacementGapView>())
            widths.push_back(gap->GetElement().Size().x);
        return std::ranges::max(widths) > std::ranges::min(widths) && IsStill(*Find("CharacterPanel"));
    });
    LetGo();
    // These handles turn false once their objects are gone, so the wait ends when Vexie, the hat
    // on her head and the apple in her hand have all left the house. The sofa alone stays, hence
    // the single record after coming back.
    Await("Vexie to go back with her things", [&] { return !(vexie || hat || apple); });
    EXPECT_EQ(Offered(), (std::vector{MIMSY, ROSELLA, FLUFFIN, VEXIE, CUSTARDO, PUPCAKE, HOPSY, GRUMPEN, WADDLER}));

    ComeBack();
    EXPECT_FALSE(The(VEXIE));
    EXPECT_EQ(Records().size(), 1U);
}

TEST_F(CharactersTest, ThePanelScrollsSidewaysAndClosesOnlyOnATouchOutside) {
    EnterHouse();
    TapPaw();
    // 300 * 0.006946 is 2.0838, so the open panel must have lowered the camera to about y =
    // -2.084. After closing, it has to be back at exactly 0.
    EXPECT_NEAR(PlaceOf(house->MainCamera()).y, -300 * 0.006946f, 0.001f);

    const Vec2 icon = PixelOf(*IconOf(CUSTARDO));
    Press(icon);
    Glide(icon + Vec2(-200, 0));
    EXPECT_LT(PixelOf(*IconOf(CUSTARDO)).x, icon.x - 10);
    // The drag is already scrolling sideways when it turns upwards by 200 pixels, more than the
    // pull that brings a character out elsewhere in these tests. Custardo must stay in the panel
    // all the same, and also after the plain tap that follows.
    Glide(icon + Vec2(-200, -200));
    Glide(icon);
    Release();
    Tap(icon);
    // Long enough for a character to come out, which a tap must not bring.
    Wait(1);
    EXPECT_FALSE(The(CUSTARDO));
    EXPECT_TRUE(IsPanelOpen());

    Tap(drive::WorldToPixel({0, 0}));
    AwaitNoObject("CharacterPanel/Sheet");
    Await("the camera back down", [this] { return PlaceOf(house->MainCamera()).y == 0; });
    EXPECT_TRUE(Find("EditButton"));
}

TEST_F(CharactersTest, AGuestComesOutAfterTheSameWindowPixelsOnAnyWindow) {
    // Whoever came out at the first size is in the house at the second.
    for (const auto& [size, who] :
         {std::pair{engine::Vec2i(1280, 720), CUSTARDO}, {engine::Vec2i(2560, 1440), VEXIE}}) {
        SCOPED_TRACE(size.x);
        // The size is set before Restart() so that the new run starts with it. The same pull is
        // then tried at both sizes: 145 pixels up must not bring the character out and 155 must,
        // which puts the threshold between them whether the window is 720 or 1440 high.
        options.windowSize = size;
        Restart();
        EnterHouse();
        TapPaw();
        const Vec2 icon = PixelOf(*IconOf(who));
        Press(icon);
        Glide(icon - Vec2(0, 145));
        EXPECT_FALSE(The(who));
        Glide(icon - Vec2(0, 155), 2);
        EXPECT_TRUE(The(who));
        Release();
        AwaitSettled();
    }
}

TEST_F(CharactersTest, AllNineCanMoveInAndNobodyIsLeftBelowTheFloor) {
    EnterHouse();
    TapPaw();
    // The list is asked for once, before anyone moves in, while the panel loses an icon with each
    // round. That is also why the round ends by waiting for the panel to stand still: the next one
    // reads its icon's pixel position first.
    for (const Characters who : Offered()) {
        const Vec2 icon = PixelOf(*IconOf(who));
        const Character character = PullOut(who);
        ASSERT_TRUE(character);
        EXPECT_EQ(character->CharacterType(), who);
        Glide({icon.x, icon.y * 0.8f}, 5);
        // Held still for a moment, so that it is put down and not thrown.
        Step(10);
        Release();
        WaitForLanding(character);
        EXPECT_GT(PlaceOf(character).y, -3.8f);
        Await("the panel to close the gap", [] { return IsStill(*Find("CharacterPanel")); });
    }
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(Find("AllHome")->LocalScale().x, 1);
}

TEST_F(CharactersTest, TheThreeOwnersLiveInTheirHomesOnceOnly) {
    // An owner already lives in the house at the first visit, so the panel offers the other eight
    // of nine. Coming back must find the saved owner and not add a second one, which is why the
    // views are counted as well as the place compared.
    for (const auto& [scene, owner] : {std::pair("03.1 Custardo House", CUSTARDO), std::pair("03.2 Mimsy House", MIMSY),
                                       std::pair("03.3 Vexie House", VEXIE)}) {
        Restart();
        EnterHouse(scene);
        ASSERT_TRUE(The(owner));
        const Vec2 place = PlaceOf(The(owner));
        ComeBack();
        EXPECT_EQ(engine::Scenes::FindAll<CharacterView>().size(), 1U);
        EXPECT_LT(engine::Distance(PlaceOf(The(owner)), place), 0.01f);
        TapPaw();
        EXPECT_EQ(Offered().size(), 8U);
        EXPECT_FALSE(IconOf(owner));
    }
}

TEST_F(CharactersTest, EveryoneIsBackWhereTheyWereLeftEvenOnASeatThatWasMoved) {
    EnterHouse();
    const Item bed = Place("bed", {-4, -1.4f});
    const Item chair = Place("chair", {1, -2});
    Seat(MoveIn(HOPSY, {-1, -3}), bed);
    Seat(MoveIn(PUPCAKE, {-1, -3}), chair);
    Carry(*MoveIn(GRUMPEN, {-1, -3}), {5.5f, -3});
    The(GRUMPEN)->CharacterSkinHandler()->SetSkin("Outfit");
    SetDesignMode(true);
    Carry(*chair, {3, -2.5f});
    std::map<Characters, Vec2> places;
    for (const Characters who : {HOPSY, PUPCAKE, GRUMPEN}) places[who] = PlaceOf(The(who));
    // The chair was carried from x = 1 to x = 3 after Pupcake sat down, so a place beyond 2.5
    // shows that the sitter went along. The places are noted after that move because they are what
    // the next visits must restore.
    EXPECT_GT(places[PUPCAKE].x, 2.5f);

    // Giving the sleeper a skin must not save over its place before that is read.
    house->Record().GetCharacterData(HOPSY)->Remove(kSkinKey);
    // The second visit loads what the first one left in the save, so it catches a load that shows
    // the right thing but writes back something else.
    for (int visit = 0; visit < 2; ++visit) {
        ComeBack();
        AwaitSettled();
        for (const auto& [who, place] : places) EXPECT_LT(engine::Distance(PlaceOf(The(who)), place), 0.01f);
        EXPECT_EQ(SeatOf(The(PUPCAKE)), TheItem("chair"));
        EXPECT_EQ(BodyOf(The(HOPSY)).CurrentName(2), "Poses/lie");
        EXPECT_EQ(BodyOf(The(HOPSY)).SkinName(), "Full");
        EXPECT_EQ(BodyOf(The(GRUMPEN)).SkinName(), "Outfit");
    }

    EXPECT_EQ(BodyOf(The(HOPSY)).CurrentName(1), "Expressions/asleep");
    // Lying down makes the body wide, so touch bounds more than 2 units across show that they
    // follow the pose and not the upright figure.
    EXPECT_TRUE(The(HOPSY)->DropHandler()->ItemBounds().Width() > 2) << "a sleeper is touched where it lies";
    PickUp(*The(HOPSY));
    EXPECT_EQ(BodyOf(The(HOPSY)).CurrentName(1), "Expressions/idle");
}

TEST_F(CharactersTest, LeavingTheHouseKeepsEveryoneButDeletingOneDoesNot) {
    EnterHouse();
    MoveIn(HOPSY, {-2, -3});
    MoveIn(WADDLER, {0, -3})->Delete(true);
    Step();
    house->OnClickBack();
    // The order matters here: leaving must have begun, but the house must still exist when Rosella
    // moves in. Waiting for the house handle to turn false then makes sure that the departure is
    // complete before the return.
    Await("the scene change to begin", [this] { return player->IsLoading(); });
    MoveIn(ROSELLA, {2, -3});
    Await("the house to be left", [this] { return !house; });
    ComeBack();
    EXPECT_TRUE(The(HOPSY));
    EXPECT_TRUE(The(ROSELLA)) << "she came after the scene change had begun";
    EXPECT_FALSE(The(WADDLER));
}

TEST_F(CharactersTest, ADamagedRecordIsReportedAndTheRestOfItStillLoads) {
    EnterHouse();
    MoveIn(HOPSY, {2, -3});
    auto& record = *house->Record().GetCharacterData(HOPSY);
    // A lone opening brace cannot be read as a value, while the entry below is well formed under a
    // key that nobody knows. Hopsy's place is in the same record and must survive both.
    record[kSkinKey] = "{";
    record["UNKNOWN"] = "{}";
    ComeBack();
    std::vector<std::string> problems;
    Await("the damage to be reported", [&] {
        // Problems are gathered over the polls, because a report taken in one poll would otherwise
        // be lost to the count below. The wait ends with the first poll that brings something, and
        // exactly one report is expected although two entries were tampered with.
        std::ranges::move(TakeProblems(), std::back_inserter(problems));
        return !problems.empty();
    });
    EXPECT_EQ(problems.size(), 1U);
    EXPECT_NEAR(PlaceOf(The(HOPSY)).x, 2, 0.01f);
    EXPECT_FALSE(house->Record().GetCharacterData(HOPSY)->Contains("UNKNOWN"));
}

TEST_F(CharactersTest, WhatACharacterLetsGoOfLandsAndIsSaved) {
    EnterHouse();
    const Character mimsy = MoveIn(MIMSY, {1.5f, -2.5f});
    const Item hat = Place("top_hat", {3, -3}), cap = Place("cap", {5, -3});
    const Item apple = Place("apple", {-3, -3}), pear = Place("pear", {-5, -1.8f});
    PutOnHead(mimsy, hat);
    PutOnHead(mimsy, cap);
    EXPECT_TRUE(Wears(mimsy, hat)) << "a covered head refuses";
    ExpectLyingOnTheFloor(cap);
    Carry(*mimsy, {-0.5f, -2.5f});

    Give(mimsy, apple);
    Give(mimsy, pear);
    // Giving the pear pushes the apple out of the hand. The hat has left the head by now too, so
    // both are awaited, and the cap that was refused before can go on later.
    AwaitRest({apple, hat});
    EXPECT_TRUE(Holds(mimsy, pear));
    ExpectLyingOnTheFloor(apple);
    ExpectLyingOnTheFloor(hat);
    // The apple was first placed at x = -3 and Mimsy now stands near -0.5, so this tells an apple
    // dropped beside her from one sent back to its old place.
    EXPECT_GT(PlaceOf(apple).x, -2);

    PutOnHead(mimsy, cap);
    Carry(*pear, {-5, -1.8f});
    // Taking the pear out of the hand brings the cap down as well, so both must come to rest
    // before Mimsy is found with nothing attached.
    AwaitRest({pear, cap});
    EXPECT_FALSE(mimsy->HasAttachedItem());
    ExpectLyingOnTheFloor(pear);
    ExpectLyingOnTheFloor(cap);
    ExpectHouseInOrder();
}

TEST_F(CharactersTest, WhatIsHandedStraightFromTheDrawerIsAtTheFeetAtTheNextVisit) {
    EnterHouse();
    const Character mimsy = MoveIn(MIMSY, {1, -2.5f});
    ShowTab("clothes");
    Pull(*Tile("crown"));
    DropAt(BodyOf(mimsy).BonePosition("hat") - Vec2(0, 0.3f));
    ASSERT_TRUE(Wears(mimsy, TheItem("crown")));
    ShowTab("fruit");
    // Takes whichever fruit the drawer shows first and remembers its name, so the test does not
    // depend on the order of the catalogue. The name is copied because the tile belongs to a
    // drawer that is gone after ComeBack().
    const std::string fruit = Tiles()[0]->Name();
    Pull(*Tile(fruit));
    DropAt(PlaceOf(mimsy) + Vec2(0, 0.3f));
    ASSERT_TRUE(Holds(mimsy, TheItem(fruit)));
    ExpectHouseInOrder();

    ComeBack();
    ExpectHouseInOrder();
    for (const std::string& id : {std::string("crown"), fruit}) {
        SCOPED_TRACE(id);
        const Item item = TheItem(id);
        ASSERT_TRUE(item);
        // Neither thing ever lay in the house before it was handed over, so there is no earlier
        // place to return to. Both must lie at Mimsy's x of 1 instead.
        EXPECT_NEAR(PlaceOf(item).x, 1, 0.01f);
        ExpectLyingOnTheFloor(item);
    }
}

TEST_F(CharactersTest, AHeldItemIsBackOnItsTableAtTheNextVisitThoughTheTableMoved) {
    EnterHouse();
    const Item table = Place("test_table", {3, -2});
    Give(MoveIn(MIMSY, {-3, -2.5f}), PlaceIn(table, "apple", {0, kTableTop}));
    ASSERT_TRUE(The(MIMSY)->HasAttachedItem());
    SetDesignMode(true);
    Carry(*table, {1, -2.5f});
    ComeBack();
    ASSERT_TRUE(TheItem("apple"));
    // The table was moved while the apple was in Mimsy's hand. Checking the parent and not a
    // position shows that the apple returns to the table itself, wherever that stands now.
    EXPECT_EQ(TheItem("apple")->GetObject().Parent(), &TheItem("test_table")->GetObject());
}

TEST_F(CharactersTest, AHeldItemOutlivesTheBasketThatItWasTakenFrom) {
    EnterHouse();
    const Item basket = Place("test_basket", {3, -2});
    const Item apple = PlaceIn(basket, "apple", {0, 0.3f});
    Give(MoveIn(MIMSY, {-3, -2.5f}), apple);
    ASSERT_TRUE(Holds(The(MIMSY), apple));
    // The apple is in the hand at this moment and so is not among the contents that go with the
    // basket. Its remembered container no longer exists, and the next visit must put it at (3,
    // -2), where the basket stood.
    RemoveWithContents(*basket);
    apple->SaveCurrentState();  // Which must not note the hand as its place.
    ComeBack();
    ExpectHouseInOrder();
    ASSERT_TRUE(TheItem("apple"));
    EXPECT_LT(engine::Distance(Vec2(PlaceOf(TheItem("apple"))), Vec2(3, -2)), 0.01f);
}

TEST_F(CharactersTest, ASitterWhoseSeatIsBinnedLeavesTheSaveWithWhatItHolds) {
    EnterHouse();
    const Item chair = Place("chair", {1, -2});
    const Character hopsy = MoveIn(HOPSY, {-3, -2.5f});
    Give(hopsy, Place("apple", {4, -3}));
    Seat(hopsy, chair);
    ASSERT_TRUE(SeatOf(hopsy) && hopsy->HasAttachedItem());

    Tap(*Find("Hud/EditButton"));
    Await("the design mode", [this] { return house->IsDesignMode() && IsStill(*Find("Hud")); });
    Press(drive::WorldToPixel(GripOf(*chair)));
    Glide(drive::WorldToPixel({-2, 0}));
    // The bin is awaited after the chair has been dragged off, and its pixel is read once it has
    // stopped moving. Releasing at a position read too early could miss it.
    const Ref<Object> bin = &AwaitA<ItemUIBin>("the bin")->GetObject();
    AwaitStill(*bin);
    Glide(PixelOf(*bin));
    Release();
    Await("the chair to be binned", [&] { return !chair; });
    ExpectHouseInOrder();

    ComeBack();
    EXPECT_FALSE(The(HOPSY));
    // Chair, sitter and the apple in the sitter's hand were the things in this house, so an empty
    // save proves that binning the seat took all three along.
    EXPECT_THAT(Records(), testing::IsEmpty());
}

TEST_F(CharactersTest, EveryPropButTheContainersCanBeHeld) {
    EnterHouse();
    const Character mimsy = MoveIn(MIMSY, {-3, -2.5f});
    for (const auto& kind : ItemManager::Instance()->ItemModels()) {
        if (kind->ID.starts_with("test_")) continue;
        const Item item = Place(kind->ID, {2, -2.5f});
        if (item->IsProp() && !item->GetComponent<ItemStorageHandler>()) {
            Give(mimsy, item);
            EXPECT_TRUE(Holds(mimsy, item)) << kind->ID;
        }
        // Destroying the item frees the hand, and the step lets that take effect before the next
        // kind is placed. Otherwise the next item would meet a full hand.
        item->GetObject().Destroy();
        Step();
    }
}

TEST_F(CharactersTest, ABalloonThatIsPushedOutOfTheHandFloatsUpAgain) {
    EnterHouse();
    const Character mimsy = MoveIn(MIMSY, {-3, -2.5f});
    const Item balloon = Place("balloon", {2, 0});
    Give(mimsy, balloon);
    ASSERT_TRUE(Holds(mimsy, balloon));
    Give(mimsy, Place("apple", {2, -3}));
    Await("the balloon to float up", [&] { return PlaceOf(balloon).y > 0; });
    AwaitSettled();
    ExpectHouseInOrder();
}

TEST_F(CharactersTest, ATapOnTheFrontOfTheBathOverItsBatherIsForTheBath) {
    EnterHouse();
    const Item bath = Place("bath", {1, -2});
    const Character hopsy = MoveIn(HOPSY, {-4, -3});
    Seat(hopsy, bath);
    ASSERT_EQ(SeatOf(hopsy), bath);
    const engine::Rect front = bath->GetComponentInDescendants<engine::SkeletonPart>()->Bounds();
    const engine::Rect body = hopsy->DropHandler()->ItemBounds();
    // Low on the bath's side, where the legs are behind it.
    const Vec2 both{hopsy->GetObject().Position().x, std::max(front.min.y, body.min.y) + 0.3f};
    ASSERT_TRUE(front.Contains(both) && body.Contains(both));

    int bathPresses = 0;
    bath->InputHandler()->OnPress.Subscribe(*bath, [&] { ++bathPresses; });
    Tap(drive::WorldToPixel(both));
    Step();
    EXPECT_EQ(bathPresses, 1);
    EXPECT_EQ(SeatOf(hopsy), bath);
}

TEST_F(CharactersTest, LetGoOverTheFrontOfFurnitureACharacterStandsInFrontAndTakesThePress) {
    EnterHouse();
    const Character hopsy = MoveIn(HOPSY, {-5, -3});
    int hopsyPresses = 0;
    int furniturePresses = 0;
    hopsy->InputHandler()->OnPress.Subscribe(*hopsy, [&] { ++hopsyPresses; });
    // Out in the room, with the feet let go above its base, and the body over its front.
    for (const char* id : {"counter", "sink_counter", "drawer_counter", "fridge", "oven_meadow", "wardrobe"}) {
        SCOPED_TRACE(id);
        const Item furniture = Place(id, {0.5f, -2.8f});
        const Vec2 base = PlaceOf(furniture);
        Carry(*hopsy, base + Vec2(0, 0.4f));
        WaitForLanding(hopsy);
        ASSERT_FALSE(SeatOf(hopsy));
        // A lower y is nearer to the viewer. Let go at 0.4 above the base, Hopsy has to land just
        // below it: for a base at -2.8, between -3.0 and -2.8.
        EXPECT_LT(PlaceOf(hopsy).y, base.y) << "it stands behind";
        EXPECT_GT(PlaceOf(hopsy).y, base.y - 0.2f) << "it went further than in front";

        // Carrying Hopsy here presses him too, so the counts are cleared after the landing and
        // before the one tap that is measured.
        hopsyPresses = furniturePresses = 0;
        furniture->InputHandler()->OnPress.Subscribe(*furniture, [&] { ++furniturePresses; });
        Tap(drive::WorldToPixel(hopsy->DropHandler()->ItemBounds().Center()));
        Step();
        EXPECT_EQ(hopsyPresses, 1);
        EXPECT_EQ(furniturePresses, 0);
        Carry(*hopsy, {-5, -3});
        furniture->GetObject().Destroy();
        Step();
    }
    // With the body above a low table, the feet hidden behind it, it stays behind.
    const Item table = Place("dining_table", {0.5f, -2.8f});
    const float top = table->DropHandler()->ItemBounds().max.y;
    Carry(*hopsy, {0.5f, top - 0.3f});
    WaitForLanding(hopsy);
    EXPECT_GT(PlaceOf(hopsy).y, PlaceOf(table).y);
}

TEST_F(CharactersTest, WhatIsLetGoOverTheFrontOfTheBathIsInItOrInFrontOfIt) {
    EnterHouse();
    const Item bath = Place("bath", {1, -2});
    const auto isInFront = [&](const auto& view) { return PlaceOf(view).y < PlaceOf(bath).y; };
    const Character hopsy = MoveIn(HOPSY, {-5, -3});
    // Both heights are below the bath's base at -2, so the feet are let go in front of it while
    // the body covers it. Sitting in it and standing in front are both accepted; landing behind is
    // not.
    for (const float y : {-2.6f, -2.3f}) {
        Carry(*hopsy, {1, y});
        WaitForLanding(hopsy);
        EXPECT_TRUE(SeatOf(hopsy) == bath || isInFront(hopsy)) << y;
        Carry(*hopsy, {-5, -3});
    }
    // Without and with a bather, whose hands are behind the front: from below its base up to its rim.
    for (const bool bathed : {false, true}) {
        if (bathed) Seat(hopsy, bath);
        for (const char* id : {"apple", "duck", "sailboat", "teddy_bear"}) {
            for (const float y : {-2.6f, -2.2f, -1.9f, -1.6f, -1.3f, -1.0f, -0.7f}) {
                SCOPED_TRACE(testing::Message() << id << " at " << y << (bathed ? " with a bather" : ""));
                // A new item is placed for each height and destroyed afterwards, so nothing left
                // in the water can influence the next drop.
                const Item item = Place(id, {-1.5f, -3.3f});
                Carry(*item, {1, y});
                Wait(0.3f);
                EXPECT_TRUE(ContainerOf(item) == bath || isInFront(item)) << PlaceOf(item).y;
                item->GetObject().Destroy();
                Step();
            }
        }
    }
}

TEST_F(CharactersTest, WhatFloatsInTheBathBesideItsBatherCanBeTakenOutAgain) {
    EnterHouse();
    const Item bath = Place("bath", {1, -2});
    const Character hopsy = MoveIn(HOPSY, {-4, -3});
    Seat(hopsy, bath);
    ASSERT_EQ(SeatOf(hopsy), bath);
    // Let go over the water, in the middle where the bather is and on either side of it.
    for (const char* id : {"apple", "duck", "teddy_bear"}) {
        for (const float x : {-0.7f, -0.3f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << id << " at " << x);
            const Item item = Place(id, {-2.5f, -3.3f});
            Carry(*item, Vec2(PlaceOf(bath)) + Vec2(x, 1.1f));
            Wait(0.3f);
            ASSERT_EQ(ContainerOf(item), bath);
            // The item is pressed where it floats, close to or over the bather. The press has to
            // reach the item, or Hopsy would be lifted out instead, which the seat check below
            // would show.
            Carry(*item, {-2.5f, -3.3f});
            Wait(0.3f);
            EXPECT_NE(ContainerOf(item), bath) << "taken out";
            EXPECT_EQ(SeatOf(hopsy), bath) << "the bather stays";
            item->GetObject().Destroy();
            Step();
        }
    }
}

TEST_F(CharactersTest, ASeatWithASitterRefusesASecondWhoLandsInFrontOfIt) {
    EnterHouse();
    const Character hopsy = MoveIn(HOPSY, {-4, -3});
    const Character fluffin = MoveIn(FLUFFIN, {-5.5f, -3});
    for (const char* id : {"bath", "sofa", "bed", "toilet"}) {
        SCOPED_TRACE(id);
        const Item furniture = Place(id, {1, -2});
        Seat(hopsy, furniture);
        ASSERT_EQ(SeatOf(hopsy), furniture);
        const Vec2 sitter = PlaceOf(hopsy);
        Seat(fluffin, furniture);
        WaitForLanding(fluffin);
        EXPECT_FALSE(SeatOf(fluffin)) << "refused";
        EXPECT_LT(PlaceOf(fluffin).y, PlaceOf(furniture).y) << "in front of it";
        EXPECT_EQ(SeatOf(hopsy), furniture);
        // The comparison is exact: the attempt of the second must not shift the sitter even
        // slightly.
        EXPECT_EQ(PlaceOf(hopsy), sitter) << "the first is not moved";

        // Once the first has got up, the seat is free again.
        Carry(*hopsy, {-4, -3});
        Seat(fluffin, furniture);
        EXPECT_EQ(SeatOf(fluffin), furniture);
        Carry(*fluffin, {-5.5f, -3});
        furniture->GetObject().Destroy();
        Step();
    }
}

TEST_F(CharactersTest, AWideSofaTakesTwoFriendsSideBySide) {
    EnterHouse();
    const Character hopsy = MoveIn(HOPSY, {-4, -3});
    const Character fluffin = MoveIn(FLUFFIN, {-5.5f, -3});
    const Item sofa = Place("sofa", {1, -2});
    // The two are let go 0.8 to either side of this point, 1.6 apart, and must end more than 1.0
    // apart. Snapping both to one spot in the middle would fail that.
    const Vec2 seat = Vec2(sofa->GetObject().Position()) + Vec2(0, 1.2f);
    Carry(*hopsy, seat - Vec2(0.8f, 0));
    Carry(*fluffin, seat + Vec2(0.8f, 0));
    WaitForLanding(fluffin);
    EXPECT_EQ(SeatOf(hopsy), sofa);
    EXPECT_EQ(SeatOf(fluffin), sofa) << "at the other end of the sofa";
    EXPECT_GT(PlaceOf(fluffin).x - PlaceOf(hopsy).x, 1.0f) << "side by side, not on a lap";
}

TEST_F(CharactersTest, EverySeatOfTheCatalogueTakesASitter) {
    EnterHouse();
    const Character fluffin = MoveIn(FLUFFIN, {-4, -3});
    for (const char* id : {"sofa",        "armchair",        "fox_chair",     "throne",     "beanbag", "chair",
                           "stool",       "bench",           "bed",           "castle_bed", "car_bed", "toilet",
                           "bath",        "swing",           "rocking_horse", "play_tent",  "sandpit", "paddling_pool",
                           "sofa_meadow", "chair_starlight", "bed_sunshine"}) {
        SCOPED_TRACE(id);
        const Item furniture = Place(id, {1, -2});
        Seat(fluffin, furniture);
        EXPECT_EQ(SeatOf(fluffin), furniture);
        EXPECT_EQ(fluffin->SortingLayer(), SortingLayer::ChildView);
        Carry(*fluffin, {-4, -3});
        // Fluffin is used again for the next seat, so he must be off this one before it is
        // destroyed: a sitter goes with a seat that is removed.
        ASSERT_FALSE(SeatOf(fluffin));
        furniture->GetObject().Destroy();
    }
}

TEST_F(CharactersTest, ASeatCatchesWithinItsReachAndItsDoorHidesTheSitter) {
    // The content has to be added before the house is entered and the booth placed. Its two
    // surfaces are equally high but 3 apart, which lets the queries below tell whether height or
    // sideways distance decides.
    AddContent("test/booth", R"(
extends: items/base/furniture
with: {picture: items/furniture/armchair}
Prefab:
  CharacterActivityZone:
    surfaceGroups:
      - {IsOpen: true, GroupBounds: [-1, 0, 2, 0.5], GroupBounds2: [-1, 0, 2, 0.5], surfaces: [{yPosition: 1}, {yPosition: 1, xPosition: 3}]}
)");
    EnterHouse();
    const Item booth = Place("booth", {0, -2});
    const auto zone = booth->GetComponent<CharacterActivityZone>();
    // The booth stands at y = -2 and its surfaces are 1 higher, at -1. Asking at above - 1
    // therefore asks that far over the surface: 2.4 becomes y = 1.4 and is caught, 2.5 becomes 1.5
    // and is not. Below it, -0.9 is still caught and -1.0 is not.
    for (const auto& [above, isCaught] : {std::pair(2.4f, true), {2.5f, false}, {-0.9f, true}, {-1.0f, false}}) {
        EXPECT_EQ(zone->GetClosestSurfaceBelow({3, above - 1, 0}, false) != nullptr, isCaught) << above;
    }
    // The point is right at the x of the second surface, yet the first is returned. Sideways
    // distance does not count, and equal heights keep the earlier entry.
    EXPECT_EQ(zone->GetClosestSurfaceBelow({3, 0, 0}, false)->xPosition, 0) << "the first of two equals";

    const Character hopsy = MoveIn(HOPSY, {-4, -3});
    Seat(hopsy, booth);
    // This is 0.5 to the right of the booth and 0.3 above its base, inside the bounds given for
    // the door. Closing it hides Hopsy and also withdraws the surface from the search; opening it
    // again must show him at once, without a wait.
    Tap(drive::WorldToPixel({0.5f, -1.7f}));
    Await("the door to hide Hopsy", [&] { return !hopsy->GetObject().IsActive(); });
    EXPECT_FALSE(zone->GetClosestSurfaceBelow({0, 0, 0}, false));
    zone->OpenSurfaceGroupByIndex(0, false);
    EXPECT_TRUE(hopsy->GetObject().IsActive());
}

class CharacterMashingTest : public CharactersTest, public testing::WithParamInterface<int> {};

TEST_P(CharacterMashingTest, ThreeWildFingersLoseAndDoubleNobody) {
    EnterHouse("03.2 Mimsy House");
    float x = -6;
    // x grows by 2 before each use, so the five stand at -4, -2, 0, 2 and 4, in a row along the
    // floor.
    for (const Characters who : {VEXIE, HOPSY, ROSELLA, GRUMPEN, WADDLER}) MoveIn(who, {x += 2, -3.3f});
    TapPaw();

    drive::Masher child(*player, static_cast<std::uint64_t>(GetParam()));
    child.Play(900);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    AwaitSettled();
    ExpectHouseInOrder();

    // Describes the house by who is where, and checks on the way that nobody is there twice, since
    // emplace refuses a second entry for the same character. The Sit state and having a seat must
    // agree, and whoever has no seat must stand between -3.9 and -0.7. It runs before and after
    // the return, so a loaded house has to meet the same rules.
    const auto residents = [] {
        std::map<Characters, Vec2> places;
        for (const Character& each : engine::Scenes::FindAll<CharacterView>()) {
            EXPECT_TRUE(places.emplace(each->CharacterType(), PlaceOf(each)).second) << each->Label();
            EXPECT_EQ(each->CurrentState() == CharacterState::Sit, static_cast<bool>(SeatOf(each))) << each->Label();
            EXPECT_TRUE(SeatOf(each) || (PlaceOf(each).y > -3.9f && PlaceOf(each).y < -0.7f)) << each->Label();
        }
        return places;
    };
    const auto before = residents();
    ComeBack();
    auto after = residents();
    for (const auto& [who, place] : before) EXPECT_LT(engine::Distance(after[who], place), 0.6f) << engine::NameOf(who);
    // Mimsy moves in again when she was put away.
    EXPECT_EQ(after.size(), before.size() + !before.contains(MIMSY));
}

// Each value seeds one run of the wild play, so a further number here adds a further run.
INSTANTIATE_TEST_SUITE_P(Seeds, CharacterMashingTest, testing::Values(0, 1, 10));

}  // namespace
}  // namespace mimsy
