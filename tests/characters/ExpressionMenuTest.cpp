/*
 * Checks the expression menu on its own, with rows of faces handed to it, and then through the
 * handlers of friends in a house. The menu reports a tapped tab by its index, and the tests choose
 * a row through OnClickCategory. The handlers put chosen entries into a buffer that the friends
 * share, first asking the running ones whether they are done. A test entry records these questions
 * and gives the answers that its content sets.
 */
#include "characters/expressions/CharacterExpressionHandler.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/ExpressionMenuRenderV2.h"
#include "characters/expressions/ExpressionTabRender.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/SnapList.h"
#include "houses/rooms/RoomController.h"
#include "support/CharacterTest.h"

namespace mimsy {

/// An entry that remembers what it was asked, and may keep running or close the menu.
class TestEntry : public ExpressionMenuEntrySO {
public:
    // Makes both flags readable from content, so a test sets them with a line such as
    // keepsRunning: true.
    static void Describe(engine::Schema<TestEntry>& schema) {
        schema.Extends<ExpressionMenuEntrySO>()
            .Field("keepsRunning", &TestEntry::keepsRunning)
            .Field("closes", &TestEntry::closes);
    }
    // True means that this entry is done and leaves the buffer; false keeps it running beside the
    // next.
    bool OnChangeState(const engine::Ref<ExpressionMenuEntrySO>& next) override {
        asked.push_back(next);
        return !keepsRunning;
    }
    bool ClosesMenu() const override { return closes; }

    std::vector<engine::Ref<ExpressionMenuEntrySO>> asked;
    bool keepsRunning = false;
    bool closes = false;
};
// Registered so that content can name it, as AddEntry does with class: TestEntry.
ENGINE_REGISTER(TestEntry);

namespace {

using Entries = std::vector<engine::Ref<ExpressionMenuEntrySO>>;
using Filter = ExpressionMenuEntrySO::Filter;
using enum Characters;

/// The real menu on its own, given rows of faces.
class ExpressionMenuTest : public GameTest {
protected:
    ExpressionMenuTest() {
        // For the sounds of the menu.
        Boot();
        menu = engine::Instantiate(engine::Assets::Load<ExpressionMenuRenderV2>("characters/expressions/menu"));
        faces = engine::Assets::Load<CharacterMenuSO>("characters/expressions/menus/mimsy")->categories[0];
        // Both tabs show the same category, so only their indexes tell them apart. The index of a
        // tapped tab ends up in chosen.
        menu->Initialize(engine::Camera::Main(), {faces, faces}, [this](int index) { chosen = index; }, {});
        menu->Open([] {});
        Wait(0.6f);
    }
    Entries Faces(int count) const { return {faces.menuOptions.begin(), faces.menuOptions.begin() + count}; }
    int Panel() const { return menu->ScrollSnap()->SelectedPanel(); }

    Ref<ExpressionMenuRenderV2> menu;
    ExpressionCategory faces;
    int chosen = -1;
};

TEST_F(ExpressionMenuTest, AShortRowIsCentredAndALongOneRunsRoundWhereTheArrowsJumpAPageAtATime) {
    // Three entries give panels 0 to 2 with the middle one chosen. A whole page would go past the
    // end, so the arrow stops at 2.
    menu->OnClickCategory(0, Faces(3));
    Step(2);
    EXPECT_FALSE(menu->ScrollSnap()->IsEndless());
    EXPECT_EQ(Panel(), 1);
    menu->OnClickNext();
    EXPECT_EQ(Panel(), 2) << "held at the end";

    // The table: entries, the arrow, and the panel that it goes to from the first.
    for (const auto& [count, next, panel] : {std::tuple(4, true, 0), {9, true, 4}, {9, false, 5}, {5, false, 1}}) {
        SCOPED_TRACE(testing::Message() << count << (next ? " next" : " previous"));
        // Choosing the same tab again must build the row anew and start it at panel 0, whatever
        // panel the last row was left on.
        menu->OnClickCategory(0, Faces(count));
        Step(2);
        EXPECT_TRUE(menu->ScrollSnap()->IsEndless());
        EXPECT_EQ(Panel(), 0);
        next ? menu->OnClickNext() : menu->OnClickPrevious();
        EXPECT_EQ(Panel(), panel);
    }
    EXPECT_EQ(menu->Entries().size(), 5U) << "the row is rebuilt, not added to";
}

TEST_F(ExpressionMenuTest, TheChosenTabTakesNoTapAndHandsBackItsPlaceWhenAnotherIsChosen) {
    ASSERT_EQ(menu->Tabs().size(), 2U);
    EXPECT_EQ(menu->SelectedCategory(), -1) << "none until the menu asks";
    // A tab hangs under a place of its own, and the chosen one moves to the place named
    // SelectedTab until another is chosen.
    EXPECT_EQ(menu->Tabs()[0]->GetObject().Parent()->Name(), "Tab 1");
    menu->OnClickCategory(0, Faces(2));
    EXPECT_FALSE(menu->Tabs()[0]->Button()->IsInteractable());
    EXPECT_EQ(menu->Tabs()[0]->GetObject().Parent()->Name(), "SelectedTab");
    menu->Tabs()[1]->Button()->onClick.Raise();
    Wait(0.4f);
    EXPECT_EQ(chosen, 1);
    menu->OnClickCategory(1, Faces(2));
    EXPECT_EQ(menu->Tabs()[0]->GetObject().Parent()->Name(), "Tab 1");
    EXPECT_TRUE(menu->Tabs()[0]->Button()->IsInteractable());
}

/// The handlers of friends in a house.
class ExpressionHandlerTest : public CharacterTest {
protected:
    static Ref<CharacterExpressionHandler> HandlerOf(const Character& character) {
        return character->GetComponent<CharacterExpressionHandler>();
    }
    // Content has to be added before Entry loads it by the same name.
    void AddEntry(const std::string& name, const std::string& fields = "") {
        AddContent("test/" + name, "class: TestEntry\n" + fields);
    }
    static Ref<TestEntry> Entry(const std::string& name) { return engine::Assets::Load<TestEntry>("test/" + name); }
};

TEST_F(ExpressionHandlerTest, AnEntryIsOfferedOnlyWhileAllItsConditionsHold) {
    EnterHouse();
    const Character hopsy = MoveIn(HOPSY, {-3, -3});
    ExpressionMenuEntrySO entry;
    const Item apple = Place("apple", {3, -3});
    // Each row gives the conditions, whether the friend sits, whether it holds the apple, and
    // whether the entry is offered. An empty list and NONE ask for nothing, while HOLDING_ITEM
    // with STAND needs both: holding while sitting is not enough.
    for (const auto& [conditions, sitting, holding, offered] :
         {std::tuple(std::vector<Filter>{}, false, false, true),
          {std::vector{Filter::NONE}, true, false, true},
          {std::vector{Filter::STAND}, false, false, true},
          {std::vector{Filter::STAND}, true, false, false},
          {std::vector{Filter::SIT}, true, false, true},
          {std::vector{Filter::HOLDING_ITEM, Filter::STAND}, false, false, false},
          {std::vector{Filter::HOLDING_ITEM, Filter::STAND}, false, true, true},
          {std::vector{Filter::HOLDING_ITEM, Filter::STAND}, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << conditions.size() << " conditions" << (sitting ? ", sitting" : "")
                                        << (holding ? ", holding" : ""));
        entry.conditions = conditions;
        hopsy->SetCurrentState(sitting ? CharacterState::Sit : CharacterState::Idle);
        // The apple stays in the hand from one row to the next, so it is given or taken only where
        // a row asks for a change.
        if (holding && !hopsy->HasAttachedItem()) Give(hopsy, apple);
        if (!holding && hopsy->HasAttachedItem()) Carry(*apple, {3, -3});
        EXPECT_EQ(entry.IsValid(*hopsy), offered);
    }
}

TEST_F(ExpressionHandlerTest, AChoiceAsksWhatRunsWhetherItIsDoneAndAnyReleaseForgetsItAll) {
    AddEntry("shared");
    AddEntry("lasting", "keepsRunning: true");
    EnterHouse();
    const Ref<TestEntry> shared = Entry("shared");
    const Ref<TestEntry> lasting = Entry("lasting");
    const Character hopsy = MoveIn(HOPSY, {-3, -3});
    const Character vexie = MoveIn(VEXIE, {3, -3});
    // A reference, so it shows the buffer as each click changes it.
    const auto& running = CharacterExpressionHandler::ExpressionEntriesBuffer();

    // The first click finds nothing running. The second asks lasting, which stays. The third, by
    // the other friend, asks lasting again and shared about itself; shared is done but is also the
    // new choice, so the buffer still holds lasting and then shared, once each.
    HandlerOf(hopsy)->OnClickExpressionEntry(lasting);
    HandlerOf(hopsy)->OnClickExpressionEntry(shared);
    HandlerOf(vexie)->OnClickExpressionEntry(shared);
    EXPECT_EQ(shared->asked, (std::vector<Ref<ExpressionMenuEntrySO>>{shared})) << "asked about itself";
    EXPECT_EQ(lasting->asked.size(), 2U);
    EXPECT_EQ(running, (std::vector<Ref<ExpressionMenuEntrySO>>{lasting, shared}));

    // Nothing is held at the head, yet the whole buffer is emptied, the choice of the other friend
    // included.
    hopsy->DeattachItem(GenericBone::Head, false);
    EXPECT_TRUE(running.empty()) << "even a release of nothing";
}

TEST_F(ExpressionHandlerTest, AKindThatClosesTheMenuClosesItWithoutBeingToldToAndOthersLeaveItOpen) {
    AddEntry("staying");
    AddEntry("closing", "closes: true");
    AddEntry("told", "CloseOnPlay: true");
    EnterHouse();
    const Ref<TestEntry> staying = Entry("staying"), closing = Entry("closing"), told = Entry("told");
    const Character hopsy = MoveIn(HOPSY, {-3, -3});
    const auto handler = HandlerOf(hopsy);
    // One entry closes the menu through ClosesMenu of its class, another through its CloseOnPlay
    // field.
    for (const auto& [entry, closes] : {std::pair(staying, false), {closing, true}, {told, true}}) {
        SCOPED_TRACE(entry->Name());
        handler->OpenMenu();
        Wait(0.6f);
        const auto menu = handler->View();
        handler->OnClickExpressionEntry(entry);
        Wait(0.6f);
        EXPECT_EQ(!menu, closes);
        // Called even where the entry has closed the menu already, so that every row ends without
        // one.
        handler->CloseMenu();
        Await("the menu to go", [&] { return !menu; });
    }
}

TEST_F(ExpressionHandlerTest, AFriendWithoutTabsOpensAnEmptyMenuThatStillCloses) {
    AddContent("test/no_tabs", "class: CharacterMenuSO");
    AddContent("test/plain_friend", R"(
extends: characters/cast/grumpen
CharacterExpressionHandler: {entriesSO: test/no_tabs}
)");
    EnterHouse();
    const auto object = engine::Instantiate(engine::Assets::Load<Object>("test/plain_friend"),
                                            {house->CharacterTransform(), engine::Vec3(0, -3, 0)});
    const Character grumpen = object->GetComponent<CharacterView>();
    // This friend comes from the test's own content and not through MoveIn, so the test itself has
    // to give it the house.
    grumpen->Setup(house);
    Step();
    Tap(drive::WorldToPixel(GripOf(*grumpen)));
    Wait(0.7f);
    const auto menu = HandlerOf(grumpen)->View();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->Tabs().empty());
    EXPECT_TRUE(menu->Entries().empty());
    // A tap on an empty spot beside the friend must close the menu even though it has no tabs or
    // entries.
    Tap(drive::WorldToPixel({5, -3.4f}));
    Await("the menu to go", [&] { return !menu; });
}

TEST_F(ExpressionHandlerTest, WhatIsHeldOutsideEveryRoomIsLetGoIntoTheFriendsRoomAndTheHandIsFree) {
    EnterHouse();
    const Character mimsy = MoveIn(MIMSY, {-3, -3});
    const Item apple = Place("apple", {3, -3});
    Give(mimsy, apple);
    ASSERT_TRUE(mimsy->HasAttachedItem());
    // Lifted high over the house, beyond the top of every room.
    apple->GetObject().SetPosition(engine::Vec2(-3, 40));
    // Makes sure of the case: no room lies at the apple's place, so the release has to fall back
    // on the room where the friend stands, at (-3, -3).
    ASSERT_FALSE(house->GetRoomByPosition(apple->GetObject().Position()));
    mimsy->DeattachItem(GenericBone::Hand, false);
    EXPECT_FALSE(mimsy->HasAttachedItem());
    EXPECT_EQ(apple->GetObject().Parent(), house->GetRoomAtPosition({-3, -3})->ItemsContainer());
    // A finger that takes it now lets go of nothing else.
    const Item pear = Place("pear", {4, -3});
    // The pear now fills the hand. Had the apple kept a tie to the friend, carrying it away would
    // empty the hand of the pear.
    Give(mimsy, pear);
    apple->GetObject().SetPosition(engine::Vec2(0, -3));
    Carry(*apple, {5, -3});
    EXPECT_EQ(mimsy->HandSlot().AttachedItem, &pear->GetObject());
}

}  // namespace
}  // namespace mimsy
