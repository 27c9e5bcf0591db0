/*
 * Furnishes a house through the drawer by touch and checks what is placed, saved and shown, also
 * after a reload or a restart. ShowTab opens a tab, Pull drags an item out of its tile and DropAt
 * puts it down, while a tap on a tile leaves an item waiting, unsaved until it is dragged. The
 * helpers wait for lists, popups and the drawer to come to rest before the next touch, as
 * positions are measured in pixels at that moment. Several tests skip those waits on purpose, to
 * see that quick fingers do no harm.
 */
#include <map>
#include <set>

#include "app/catalogue/ItemCategory.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/popups/PopUpRender.h"
#include "app/save/UserInfo.h"
#include "app/scenes/SceneNames.h"
#include "app/tips/HandView.h"
#include "app/widgets/ButtonRender.h"
#include "drive/Masher.h"
#include "engine/core/Screen.h"
#include "engine/effects/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "houses/drawer/InventoryEntryData.h"
#include "houses/drawer/InventoryLayoutView.h"
#include "houses/drawer/ItemUIBin.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ViewInputHandler.h"
#include "support/DrawerTest.h"

namespace mimsy {
namespace {

using namespace engine;

class UsingTheDrawerTest : public DrawerTest {
protected:
    // Inactive items are left out. The tests below take the last one as the newest.
    static std::vector<Item> AllItems() { return Scenes::FindAll<ItemView>(); }
    static float Scrolled() { return Find("Panel/List")->GetComponent<ScrollView>()->Content().AnchoredPosition().y; }
    /// From screen points, y up, to pixels of the window.
    static Vec2 Pixels(Vec2 points) { return points * Vec2(1, -1) * (720 / Screen::Height()); }

    // The button is counted from 0 in the order of the popup's descendants; in the layout question
    // 0 cancels and 1 confirms. The popup must be still before the tap, or its button could move
    // away from the measured pixel.
    void Answer(int button) {
        const Ref<PopUpRender> popup = AwaitA<PopUpRender>("the question");
        AwaitStill(popup->GetObject());
        Tap(*popup->GetComponentsInDescendants<ButtonRender>().at(button));
        Await("the question to go", [] { return !Find<PopUpRender>(); });
        AwaitSettled();
    }

    /// Rests before it lifts, so that nothing coasts on.
    void Swipe(Vec2 from, Vec2 by) {
        Press(from);
        Glide(from + by);
        // The rest is what stops it.
        Wait(0.2f);
        Release();
        AwaitScrollEnd();
    }

    void AwaitScrollEnd() {
        float last = Scrolled();
        // The exchange stores the present offset and hands back that of the poll before, so the
        // wait ends when two polls in a row agree: 120, 150, 150 ends at the third.
        Await("the list to stop", [&] { return std::exchange(last, Scrolled()) == Scrolled(); });
    }

    /// Scrolls to the item's tile, pulls it out and lets it go.
    void Fetch(const std::string& tab, const std::string& id, Vec2 position) {
        constexpr int kMostSwipes = 20;
        ShowTab(tab);
        // Each swipe drags the list up by 200 pixels, so at most 4000 in all. A tile that is still
        // out of reach then fails in the pull, rather than keeping the loop going for ever.
        for (int swipe = 0; swipe < kMostSwipes && !IsWithinReach(*Tile(id)); ++swipe) {
            Swipe(PixelOf(*Find("Panel/List")), {0, -200});
        }
        Pull(*Tile(id));
        DropAt(position);
    }

    /// Holds the item at the right edge of the screen until the house has scrolled to it.
    void CarryAlong(const Item& item, Vec2 position) {
        PickUp(*item);
        // Ten pixels from the right edge of a window 1280 wide. The house scrolls on while the
        // finger rests there, so this works only for goals further right; for one to the left the
        // wait would end at once.
        player->Move(0, {1270, 400});
        Await("the house to scroll", [&] { return house->MainCamera()->GetObject().Position().x >= position.x; });
        HoldAt(position);
        LetGo();
    }

    /// What stands where, and on which walls and floors.
    std::multiset<std::string> Scenery() const {
        // A multiset, because the order in which items are found may differ after a restart, while
        // two identical lines must still count as two.
        std::multiset<std::string> lines;
        for (const Item& item : Scenes::FindAll<ItemView>(Inactive::Include)) {
            const Item container = ContainerOf(item);
            lines.insert(Format("{} in room {} at {} in '{}'", item->ItemModelData()->ID, item->CurrentRoom(),
                                item->GetObject().Position(), container ? container->ItemModelData()->ID : ""));
        }
        // Stops short of the garden, so only the rooms before it are asked for a back wall and a
        // floor.
        for (int room = 0; room < BuildingControl::kGardenRoom; ++room) {
            for (const char* surface : {"BackWall", "Floor"}) {
                const std::string path = Format("Room{}/{}", room, surface);
                lines.insert(path + " " + Find(path)->GetComponent<Mesh>()->SharedMaterial()->Picture()->Path());
            }
        }
        return lines;
    }
};

TEST_F(UsingTheDrawerTest, AnAfternoonOfFurnishingByTouchAloneIsAllThereAfterARestart) {
    // Used for the first visit and again after the restart, so both arrive by the same way. It
    // also renews the house pointer, which would otherwise still refer to the house from before
    // the restart.
    const auto walkInFromTown = [this] {
        Boot();
        Open(scenes::kTown);
        AwaitStill(*Find("Buildings"));
        Tap(*Find("Buildings/Home"));
        AwaitScene("03.0 User House");
        house = Find<BuildingControl>();
        Await("the house to be furnished", [this] { return house->IsReady(); });
    };
    // The house may already have items of the same kind, so the last one is taken as the one just
    // placed.
    const auto lastPlaced = [](const std::string& id) { return ItemsOf(id).back(); };
    // A fatal failure inside the lambda would end only the lambda; this makes it end the test.
    ASSERT_NO_FATAL_FAILURE(walkInFromTown());
    const std::size_t atFirst = Records().size();

    Fetch("kitchen", "counter", {-1, -3.2f});
    const Item cupboard = lastPlaced("counter");
    TapAt(cupboard, {0.4f, 0.8f});
    Fetch("fruit", "apple", Vec2(cupboard->GetObject().Position()) + Vec2(0, 0.6f));
    const Item apple = lastPlaced("apple");
    ASSERT_EQ(ContainerOf(apple), cupboard);
    CarryAlong(cupboard, {17, -3.3f});
    EXPECT_EQ(cupboard->CurrentRoom(), 1);
    EXPECT_EQ(apple->CurrentRoom(), 1);

    Fetch("pantry", "bread", {13.5f, -3.2f});
    Fetch("pantry", "cheese", Vec2(lastPlaced("bread")->GetObject().Position()) + Vec2(0, 0.3f));
    // The bread and the cheese turn into one new item, which can be carried only once its input is
    // enabled.
    Await("the sandwich", [] { return TheItem("sandwich") && TheItem("sandwich")->InputHandler()->InputEnabled(); });
    Carry(*TheItem("sandwich"), {14.5f, -3.2f});

    Fetch("fruit", "lemon", {13.5f, -3.2f});
    const Item lemon = lastPlaced("lemon");
    // The bin is part of the screen and not of the house, so the lemon is glided to a pixel
    // instead of carried to a place.
    Press(drive::WorldToPixel(GripOf(*lemon)));
    Glide(PixelOf(*Find<ItemUIBin>()));
    Release();
    Await("the bin to take the lemon", [&] { return !lemon; });
    // Five things were fetched: the bread and the cheese became one, and the lemon is gone, which
    // leaves three.
    EXPECT_EQ(Records().size(), atFirst + 3) << "the cupboard, the apple and the sandwich";

    ShowTab("wallpapers");
    const std::string wallpaper = Tiles()[2]->Name();
    TapWhenWithinReach(*Tile(wallpaper), "the wallpaper to be saved",
                       [&] { return house->Record().GetSurfaceDataByRoom(1)->WallsMaterialID == wallpaper; });

    for (int swipe = 0; swipe < 3; ++swipe) Swipe({700, 716}, {-520, 0});
    // An item of the third room, which the layout must clear away, while the cupboard in the
    // second room has to stay.
    const Item replaced = house->GetRoomByIndex(2)->GetItems().front();
    ShowTab("layouts");
    Tap(*Find<InventoryLayoutView>());
    Answer(1);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(cupboard);

    const auto left = Scenery();
    Restart();
    ASSERT_NO_FATAL_FAILURE(walkInFromTown());
    EXPECT_EQ(Scenery(), left);
    ExpectHouseInOrder();
}

TEST_F(UsingTheDrawerTest, WhatIsPulledOutStaysAndWhatIsBinnedIsGone) {
    EnterHouse();
    ShowTab("kitchen");
    EXPECT_TRUE(house->IsDesignMode());
    const std::string furniture = Tiles()[0]->Name();
    Pull(*Tile(furniture));
    EXPECT_FALSE(Drawer().IsOpen());
    // The pull must flow into a drag of the new item under the same finger, without a second
    // press.
    ASSERT_TRUE(TheItem(furniture)->InputHandler()->IsDragging());
    DropAt({-2, -2.5f});
    const Vec2 place = TheItem(furniture)->GetObject().Position();
    EXPECT_NEAR(place.x, -2, 0.1f);

    ShowTab("fruit");
    const std::string fruit = Tiles()[0]->Name();
    Pull(*Tile(fruit));
    DropAt({2, -2.5f});
    ASSERT_EQ(Records().size(), 2);
    Press(drive::WorldToPixel(GripOf(*TheItem(fruit))));
    Glide(PixelOf(*Find<ItemUIBin>()));
    Release();
    Await("the bin to take the fruit", [&] { return !TheItem(fruit); });

    TapEditButton();
    EXPECT_FALSE(house->IsDesignMode());
    EXPECT_FALSE(Find<ItemUIBin>());
    EXPECT_FALSE(Find("Hud/Drawer"));

    ComeBack();
    ExpectHouseInOrder();
    // The fruit was binned before the reload, so only the furniture may come back.
    ASSERT_EQ(AllItems().size(), 1);
    EXPECT_LT(Distance(Vec2(TheItem(furniture)->GetObject().Position()), place), 0.001f);
}

TEST_F(UsingTheDrawerTest, ADragScrollsOrPullsAndNeverBothAtTheSameWindowPixelsOnAnyWindow) {
    struct Case {
        const char* what;
        /// From the press, in the window's pixels.
        std::vector<Vec2> path;
        bool scrolls;
        bool pulls;
    };
    // Only the last one pulls.
    const Case cases[] = {
        {"up, then far left", {{0, -120}, {-500, -120}}, true, false},
        {"left, but not far enough", {{-97, 0}}, false, false},
        {"a little left, then up", {{-40, 0}, {-40, -200}}, false, false},
        {"diagonal", {{-150, -150}}, false, false},
        {"diagonal, then up", {{-60, -60}, {-60, -160}}, true, false},
        {"right", {{150, 0}}, false, false},
        {"left, then up", {{-103, 0}, {-103, -200}}, false, true},
    };
    // The drags of 97 and 103 pixels lie on either side of the distance that pulls. On a window
    // twice as large the same numbers must give the same answers; a distance that grew with the
    // window would make 103 fall short.
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(2560, 1440)}) {
        options.windowSize = size;
        Restart();
        EnterHouse();
        // What the last one pulled is there at the next start.
        const std::size_t before = AllItems().size();
        ShowTab("living");
        for (const Case& each : cases) {
            SCOPED_TRACE(Format("{} at {}x{}", each.what, size.x, size.y));
            // Each case starts from the top, so the offset checked below comes from this drag
            // alone.
            Find("Panel/List")->GetComponent<ScrollView>()->SetProgress(0);
            const Vec2 start = PixelOf(*Tiles()[4]);
            Press(start);
            for (const Vec2& point : each.path) Glide(start + point, 8);
            Release();
            AwaitScrollEnd();
            AwaitSettled();
            // An offset of up to 30 is let pass as no scrolling.
            EXPECT_EQ(Scrolled() > 30, each.scrolls);
            EXPECT_EQ(AllItems().size() - before, each.pulls ? 1 : 0);
            // Pulling closes the drawer and nothing here opens it again, which is why the case
            // that pulls has to stay last.
            EXPECT_EQ(Drawer().IsOpen(), !each.pulls);
        }
    }
}

TEST_F(UsingTheDrawerTest, WhatIsLetGoWithoutMovingComesToRestWhereItCanStand) {
    struct Case {
        const char* tab;
        /// Where its pivot may rest.
        float lowest, highest;
    };
    // Heights in the house. A lamp has the same lowest and highest value, so it must hang at the
    // ceiling to within 0.01, while a thing for the walls must stay above -0.6, higher than the
    // back edge of the floor.
    constexpr float kFloorFront = -3.75f, kFloorBack = -0.8f, kCeiling = 3.75f;
    const Case cases[] = {
        {"fruit", kFloorFront, kFloorBack},   {"living", kFloorFront, kFloorBack}, {"kitchen", kFloorFront, kFloorBack},
        {"bedroom", kFloorFront, kFloorBack}, {"walls", -0.6f, kCeiling},          {"lamps", kCeiling, kCeiling},
    };
    EnterHouse();
    std::map<std::string, Vec2> places;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        ShowTab(each.tab);
        const std::string id = Tiles()[0]->Name();
        Pull(*Tile(id));
        // Released just where the pull ended, often a place where the item cannot stand, so the
        // house has to find it one.
        Release();
        Await("the item to be there", [&] { return static_cast<bool>(TheItem(id)); });
        AwaitSettled();
        const Item item = TheItem(id);
        const Vec2 place = item->GetObject().Position();
        EXPECT_GE(place.y, each.lowest - 0.01f);
        EXPECT_LE(place.y, each.highest + 0.01f);
        places[id] = place;
    }
    ExpectHouseInOrder();

    ComeBack();
    for (const auto& [id, place] : places) {
        ASSERT_TRUE(TheItem(id)) << id;
        EXPECT_LT(Distance(Vec2(TheItem(id)->GetObject().Position()), place), 0.01f) << id;
    }
}

TEST_F(UsingTheDrawerTest, AFlickThatEndsBeforeTheItemArrivesStillPutsItDown) {
    EnterHouse();
    for (const char* tab : {"fruit", "living", "walls", "lamps"}) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        const std::string id = Tiles()[0]->Name();
        const Vec2 start = PixelOf(*Tile(id));
        player->Down(2, start);
        Step();
        player->Move(2, start - Vec2(400, 0));
        // No frame passes between the move and the lift, so the finger is already gone when the
        // drawer first hears of the movement.
        player->Up(2);
        Await("the flicked item", [&] { return static_cast<bool>(TheItem(id)); });
        AwaitSettled();
        // An item whose persistency is still disabled would be lost at the next visit.
        EXPECT_FALSE(TheItem(id)->PersistencyDisabled());
        ExpectHouseInOrder();
    }
}

TEST_F(UsingTheDrawerTest, OnlyTenTappedItemsWaitAndADraggedOneIsSafe) {
    EnterHouse();
    ShowTab("living");
    const auto tapTile = [&](int index) {
        Tap(*Tiles()[index]);
        // Taps are heeded once a second: the time itself is what counts here.
        Wait(1.1f);
        return AllItems().back();
    };
    const Item kept = tapTile(0);
    TapEditButton();
    Carry(*kept, {-4, -2.5f});
    EXPECT_EQ(kept->ItemType(), ItemType::Furniture);
    EXPECT_TRUE(kept->InputHandler()->IsDraggingDisabled()) << "furniture stays put outside edit mode";
    // Carrying the tapped item is what put it into the records.
    ASSERT_EQ(Records().size(), 1);

    ShowTab("fruit");
    Tap(*Tiles()[0]);
    // Less than the second within which a second tap is ignored.
    Wait(0.4f);
    const Item oldest = AllItems().back();
    // This tap comes 0.4 seconds after the last and is ignored, but the wait inside tapTile makes
    // the next one count.
    tapTile(1);
    EXPECT_EQ(AllItems().size(), 2) << "a second tap within a second is ignored";
    // Nine more make ten waiting, the most there may be, so the oldest is still there. The
    // eleventh pushes it out, and ten waiting with the one that was dragged make eleven.
    for (int more = 0; more < 9; ++more) tapTile(1);
    EXPECT_TRUE(oldest);
    tapTile(1);
    EXPECT_FALSE(oldest);
    EXPECT_TRUE(kept);
    EXPECT_EQ(AllItems().size(), 11);
}

TEST_F(UsingTheDrawerTest, NothingIsSavedAsLyingOnAnItemThatIsStillWaiting) {
    EnterHouse();
    const Item apple = Place("test_apple", {-4, -2.5f});
    TapEditButton();
    // Handed straight to the control, as if the table's tile had been tapped, which leaves the
    // table waiting and unsaved.
    Find<InventoryControl>()->OnClickItem({"test_table", InventoryEntryData::ModelType::ITEM, {}});
    Await("the table", [] { return TheItem("test_table") && TheItem("test_table")->InputHandler()->InputEnabled(); });
    const Item table = TheItem("test_table");
    Carry(*apple, Vec2(table->GetObject().Position()) + Vec2(0, kTableTop + 0.6f));
    // If the apple were saved as lying on the table, its record would name a container that is not
    // there at the next visit.
    EXPECT_FALSE(apple->GetObject().IsWithin(table->GetObject()));
    ComeBack();
    EXPECT_TRUE(TheItem("test_apple"));
    ExpectHouseInOrder();
}

TEST_F(UsingTheDrawerTest, AWallpaperIsTheOneTappedWhateverTabFollows) {
    EnterHouse();
    LookAt(14);
    ShowTab("wallpapers");
    const std::string wallpaper = Tiles()[1]->Name();
    // Measured before the wallpaper is tapped, so that the tap on the next tab can follow without
    // any search in between.
    const Vec2 floorsTab = PixelOf(*Find("SubCategories")->Child(1));
    Tap(*Tile(wallpaper));
    Tap(floorsTab);
    Await("the floors' tab", [] { return Drawer().SelectedSubCategory().ID == "floors"; });
    AwaitDrawer();
    const std::string floor = Tiles()[1]->Name();
    TapWhenWithinReach(*Tile(floor), "the floor to be saved", [&] {
        const auto surfaces = house->Record().GetSurfaceDataByRoom(1);
        // The record of a room may not exist until something in it has been saved, hence the check
        // before it is read.
        return surfaces && surfaces->FloorMaterialID == floor;
    });

    ComeBack();
    const auto surfaces = house->Record().GetSurfaceDataByRoom(1);
    ASSERT_TRUE(surfaces);
    EXPECT_EQ(surfaces->WallsMaterialID, wallpaper);
    EXPECT_EQ(surfaces->FloorMaterialID, floor);
}

TEST_F(UsingTheDrawerTest, ALayoutReplacesTheRoomOnlyWhenConfirmed) {
    constexpr int kCancel = 0, kOk = 1;
    EnterHouse();
    const Item apple = Place("test_apple", {0, -2.5f});
    ShowTab("layouts");
    Tap(*Find<InventoryLayoutView>());
    Answer(kCancel);
    EXPECT_TRUE(apple);

    // The tab changes under the question, which must still be about the layout that was tapped.
    const Vec2 otherTab = PixelOf(*Find("SubCategories")->Child(0));
    Tap(*Find<InventoryLayoutView>());
    Tap(otherTab);
    Answer(kOk);
    // Proves that the tab did change under the question, so the furniture that follows can only
    // come from the layout tapped earlier.
    EXPECT_TRUE(Drawer().SelectedSubCategory().ItemLayouts.empty());
    EXPECT_FALSE(apple);
    const std::size_t furnished = Records().size();
    EXPECT_GT(furnished, 5);

    ComeBack();
    ExpectHouseInOrder();
    EXPECT_EQ(AllItems().size(), furnished);
}

TEST_F(UsingTheDrawerTest, NewEntriesAreMarkedUntilTheyAreUsed) {
    EnterHouse();
    ShowTab("vegetables");
    const std::string gift = Tiles()[1]->Name();
    const InventoryData& inventory = UserInfo::Instance().Inventory();
    inventory.OwnedItems().At(gift)->isNewItem = true;
    ShowTab("layouts");
    // The last layout is marked on purpose: finding the mark on the first child afterwards shows
    // that new ones are moved to the front.
    const std::string lastLayout = Drawer().SelectedSubCategory().ItemLayouts.back()->ID;
    inventory.OwnedLayouts().At(lastLayout)->isNewItem = true;

    ShowTab("vegetables");
    EXPECT_FALSE(Tiles()[0]->FindChild("New")->IsActive());
    EXPECT_TRUE(Tile(gift)->FindChild("New")->IsActive());
    TapWhenWithinReach(*Tile(gift), "the mark to go", [&] { return !Tile(gift)->FindChild("New")->IsActive(); });

    ShowTab("layouts");
    EXPECT_TRUE(Find("Layouts")->Child(0)->FindChild("New")->IsActive()) << "new layouts come first";
    Tap(*Find("Layouts")->Child(0));
    // The question is left unanswered, as tapping the layout is already enough to take its mark
    // away.
    AwaitA<PopUpRender>("the question");

    ComeBack();
    EXPECT_FALSE(UserInfo::Instance().Inventory().OwnedItems().At(gift)->IsNewItem());
    EXPECT_FALSE(UserInfo::Instance().Inventory().OwnedLayouts().At(lastLayout)->IsNewItem());
}

TEST_F(UsingTheDrawerTest, ASectionFoldsToItsBarAndOpensAgain) {
    EnterHouse();
    ShowTab("living");
    const Ref<Object> section = Find("Sections")->Child(0);
    const Ref<Object> tile = Tiles()[0];
    Tap(*section->FindDescendant("Arrow"));
    Await("the section to fold", [&] { return !IsWithinReach(*tile); });
    // A folded section is no taller than its bar, so the next bar must come to within 80 pixels of
    // it.
    Await("the next one to move up",
          [&] { return PixelOf(*Find("Sections")->Child(1)->Child(0)).y - PixelOf(*section).y < 80; });

    // The emblem opens a folded section but, unlike the arrow, must not fold an open one.
    Tap(*section->FindDescendant("Emblem"));
    Await("the section to open", [&] { return IsWithinReach(*tile); });
    Tap(*section->FindDescendant("Emblem"));
    // Long enough to fold, which a tap on an open one's emblem must not do.
    Wait(0.4f);
    EXPECT_TRUE(IsWithinReach(*tile));
}

TEST_F(UsingTheDrawerTest, TheDrawerAgreesWithTheModeHoweverFastItIsSwitched) {
    EnterHouse();
    TapEditButton();
    // How fast it is switched is what is checked here.
    const auto switchAfter = [&](int frames) {
        Step(frames);
        Find<InventoryControl>()->OnClickEditMode();
    };
    for (const int pause : {1, 10, 22, 30}) {
        SCOPED_TRACE(pause);
        Find<InventoryControl>()->OnClickCategory(pause % 3);
        // Edit mode is on when each round begins. Two switches bring it back on, so the drawer
        // must end up open however far apart they were.
        switchAfter(2);
        switchAfter(pause);
        AwaitDrawer();
        EXPECT_TRUE(IsWithinReach(*Tiles()[0]));
        EXPECT_TRUE(IsWithinReach(*Find("ToggleButton")));
    }
}

TEST_F(UsingTheDrawerTest, WildFingersOnTheOpenDrawerLeaveTheHouseInOrder) {
    EnterHouse();
    TapEditButton();
    const Ref<InventoryControl> control = Find<InventoryControl>();
    drive::Masher child(*player, 1);
    for (int round = 0; round < 15; ++round) {
        // Pulling an item out closes the drawer, so it is opened again for the next round.
        if (!Drawer().IsOpen()) control->OnClickToggleButton();
        control->OnClickCategory(round % 5);
        child.Play(90);
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    }
    AwaitSettled();
    AwaitDrawer();
    // Without at least one item pulled out, the mashing would have tested little.
    EXPECT_FALSE(Records().empty()) << "nothing was pulled out";
    EXPECT_FALSE(Find("Hud")->GetComponentInDescendants<ScrollView>(Inactive::Include)->IsDragging());
    ExpectHouseInOrder();
}

TEST_F(UsingTheDrawerTest, TheLastTabOfEveryCategoryIsWithinReach) {
    EnterHouse();
    for (const auto& category : Drawer().ItemCategories()) {
        // Showing the tab is itself the check, since it has to be reached and tapped.
        ShowTab(category->SubCategories.back()->ID);
    }
    EXPECT_EQ(Drawer().ItemCategories().front()->ID, "food") << "the first tile must fit into any room";
}

TEST_F(UsingTheDrawerTest, ADrawerLeftOpenInOneHouseDoesNotHoldUpTheTipsOfTheNext) {
    EnterHouse();
    ShowTab("kitchen");
    Open("03.6 Emtpy House 2");
    const auto hand = [] { return Scenes::FindFirst<HandView>(); };
    AwaitA<HandView>("a hand that shows the way");
    // A hand must come, but not the one that teaches pulling, which belongs to the drawer of the
    // house before.
    EXPECT_NE(hand()->GetObject().Parent()->Name(), "PullTip");
}

TEST_F(UsingTheDrawerTest, AHandShowsTheWayAtTheFirstVisitOnly) {
    const auto waitForHandOn = [&](const char* path, float seconds) {
        // Gives false when the time runs out instead of failing, so it can also show that no hand
        // comes. The object at the path may not exist yet, hence the look before it is used.
        return WaitUntil(
            [&] { return Find<HandView>() && Find(path) && Find<HandView>()->GetObject().IsWithin(*Find(path)); },
            seconds);
    };
    EnterHouse();
    ASSERT_TRUE(waitForHandOn("Hud/EditButton", 6));
    TapEditButton();
    Await("the hand to go", [] { return !Find<HandView>(); }, Frames(1.2f));

    ASSERT_TRUE(waitForHandOn("PullTip", 3));
    const Ref<Object> hand = &Find<HandView>()->GetObject();
    // Turns the hand's place, measured from the bottom, into a pixel measured from the top: in a
    // window 720 high, (100, 200) becomes (100, 520).
    const auto handPixel = [&] { return Vec2(0, 720) + Pixels(hand->Position()); };
    Press(handPixel());
    // The finger follows the hand frame by frame, and the loop ends early when the hand vanishes
    // because the tip has been obeyed.
    for (int frame = 0; frame < 30 && hand; ++frame) Glide(handPixel(), 1);
    EXPECT_FALSE(hand);
    DropAt({0, -2.5f});
    EXPECT_EQ(Records().size(), 1) << "doing what the hand does gives an item";

    ComeBack();
    EXPECT_FALSE(waitForHandOn("Hud/EditButton", 5));
    TapEditButton();
    EXPECT_FALSE(waitForHandOn("PullTip", 3));
}

}  // namespace
}  // namespace mimsy
