/*
 * Opens the menu over a friend's head, picks faces and moves from its tabs and checks what the
 * friend then shows. A typical path is OpenMenuOf, TapTab, a look at what is offered, Choose, and
 * a tap outside or on the friend to close it. The menu grows and shrinks over time, so a test
 * waits for it to open or go before relying on either. The tabs and entries depend on the friend's
 * state, so they are read again after it sits down or lets go of something.
 */
#include "app/audio/AudioManager.h"
#include "characters/expressions/CharacterExpressionHandler.h"
#include "characters/expressions/ExpressionButtonRender.h"
#include "characters/expressions/ExpressionMenuEntrySO.h"
#include "characters/expressions/ExpressionMenuRenderV2.h"
#include "characters/expressions/ExpressionTabRender.h"
#include "drive/Masher.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnapList.h"
#include "support/MenuTest.h"

namespace mimsy {
namespace {

using engine::Vec2;
using enum Characters;

constexpr const char* kMimsysHouse = "03.2 Mimsy House";

// Adds nothing to MenuTest; it names the suite and gives the mashing tests below their base.
class ExpressionsTest : public MenuTest {};

TEST_F(ExpressionsTest, MimsyIsTappedMakesAFaceAndAMoveFromHerMenuAndHerHouseIsKept) {
    EnterHouse(kMimsysHouse);
    const Character mimsy = The(MIMSY);
    ASSERT_TRUE(mimsy);
    const auto records = Records().size();
    const Vec2 place = mimsy->GetObject().Position();

    const Menu menu = OpenMenuOf(mimsy);
    // Compares heights in the house: the menu has to be more than 2 units above the friend's own
    // position.
    EXPECT_GT(menu->GetObject().Position().y, place.y + 2) << "above her head";
    ASSERT_EQ(menu->Tabs().size(), 3U) << "faces, moves and clothes";
    EXPECT_EQ(menu->Entries().size(), 9U);
    Choose(mimsy, "superhappy");
    EXPECT_EQ(FaceOf(mimsy), "Expressions/superhappy");
    EXPECT_EQ(MenuOf(mimsy), menu) << "a face leaves the menu open";

    TapTab(menu, 1);
    // The vectors are compared in order, so moving an entry to another place in the menu fails
    // here too.
    EXPECT_EQ(Offered(mimsy), (std::vector<std::string>{"wave", "clap", "thanks", "jump", "dance", "cheer", "sulk"}));
    Choose(mimsy, "dance");
    EXPECT_EQ(MoveOf(mimsy), "Common/dance");
    EXPECT_EQ(FaceOf(mimsy), "Expressions/superhappy") << "the face stays through the move";
    // The move ends by itself, whereas the face chosen earlier has no such wait.
    Await("Mimsy to idle again", [&] { return MoveOf(mimsy) == "Common/idle"; });

    Tap(Outside());
    // The tap only starts the closing, so the menu's object has to be awaited before its absence
    // is checked.
    AwaitNoObject("ExpressionMenu");
    EXPECT_FALSE(MenuOf(mimsy));
    ExpectHouseInOrder();

    ComeBack();
    ASSERT_TRUE(The(MIMSY));
    EXPECT_LT(engine::Distance(Vec2(The(MIMSY)->GetObject().Position()), place), 0.01f);
    EXPECT_EQ(Records().size(), records);
    ExpectHouseInOrder();
}

TEST_F(ExpressionsTest, EveryFriendInEveryHouseOpensItsOwnMenuAtATapAndClosesItAtAnother) {
    // A failed ASSERT returns from this lambda alone, so the loops below still go on to the next
    // friend.
    const auto check = [this](const Character& character) {
        SCOPED_TRACE(character->Label());
        const Menu menu = OpenMenuOf(character);
        const std::string who = engine::NameOf(character->CharacterType());
        ASSERT_EQ(menu->Tabs().size(), 3U);
        const auto icon = menu->Tabs()[1]->Artwork()->GetSprite();
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->Path().find("moves-"), std::string::npos) << icon->Path();
        // Every button is drawn from the friend's own rig.
        for (const auto& button : menu->Entries()) {
            const auto portrait = button->GetComponentInDescendants<engine::Puppet>();
            ASSERT_TRUE(portrait);
            EXPECT_EQ(portrait->Rig(), BodyOf(character).Rig());
        }
        // The second tap is aimed at the friend itself and not outside, since the friend has to
        // work as a switch for its own menu.
        Tap(drive::WorldToPixel(GripOf(*character)));
        Await("the menu to go", [&] { return !MenuOf(character); });
    };
    for (const auto& [scene, owner] : {std::pair("03.1 Custardo House", CUSTARDO), std::pair(kMimsysHouse, MIMSY),
                                       std::pair("03.3 Vexie House", VEXIE)}) {
        Restart();
        EnterHouse(scene);
        ASSERT_TRUE(The(owner));
        check(The(owner));
    }
    Restart();
    EnterHouse();
    float x = -6.5f;
    std::vector<Character> everyone;
    for (const Characters who : {MIMSY, VEXIE, HOPSY, CUSTARDO, PUPCAKE, WADDLER, GRUMPEN, ROSELLA, FLUFFIN}) {
        // The step is added before use, so the first friend stands at x -5.05 and the ninth at
        // 6.55. Hopsy and Waddler stand one unit lower than the others.
        everyone.push_back(MoveIn(who, {x += 1.45f, who == HOPSY || who == WADDLER ? -3.4f : -2.4f}));
    }
    // The checks start once the nine are in, so a tap has to find the right friend among its
    // neighbours.
    for (const Character& character : everyone) check(character);
}

TEST_F(ExpressionsTest, WhatAFriendCanDoDependsOnWhetherItSitsAndWhatItHolds) {
    EnterHouse();
    const Character hopsy = MoveIn(HOPSY, {-2, -3});
    const Item book = Place("storybook", {3, -3});
    Give(hopsy, book);
    Menu menu = OpenMenuOf(hopsy);
    ASSERT_EQ(menu->Tabs().size(), 4U) << "what it holds adds the last tab";
    EXPECT_EQ(menu->Tabs()[3]->Artwork()->GetSprite()->Path(), "icons/open-book");
    TapTab(menu, 3);
    EXPECT_EQ(Offered(hopsy), std::vector<std::string>{"read"});
    // The book offers a single entry, and a list of one must not wrap around.
    EXPECT_FALSE(menu->ScrollSnap()->IsEndless());
    Choose(hopsy, "read");
    EXPECT_EQ(MoveOf(hopsy), "Props/read");

    // Once it lets go, the book's tab is gone, and so is what was running.
    EXPECT_FALSE(CharacterExpressionHandler::ExpressionEntriesBuffer().empty());
    // The menu is closed before the book is taken, and the move has to stop because of the book
    // and not because of a choice in the menu.
    Tap(Outside());
    Carry(*book, {4, -3});
    EXPECT_TRUE(CharacterExpressionHandler::ExpressionEntriesBuffer().empty());
    menu = OpenMenuOf(hopsy);
    EXPECT_EQ(menu->Tabs().size(), 3U);
    Tap(Outside());
    AwaitNoObject("ExpressionMenu");

    Seat(hopsy, Place("sofa", {0, -1.4f}));
    ASSERT_EQ(hopsy->CurrentState(), CharacterState::Sit);
    menu = OpenMenuOf(hopsy);
    TapTab(menu, 1);
    // Sitting keeps the first three moves, drops jump and dance, and puts seated forms in place of
    // cheer and sulk.
    EXPECT_EQ(Offered(hopsy), (std::vector<std::string>{"wave", "clap", "thanks", "seated_cheer", "seated_sulk"}));
    Choose(hopsy, "seated_cheer");
    EXPECT_EQ(MoveOf(hopsy), "Common/sit_win");
}

TEST_F(ExpressionsTest, ATapOnTheFriendWhileItsMenuClosesClosesItAndTheNextOpensWhereTheFriendIsNow) {
    EnterHouse();
    const Character pupcake = MoveIn(PUPCAKE, {-2, -3});
    Tap(drive::WorldToPixel(GripOf(*pupcake)));
    ASSERT_TRUE(MenuOf(pupcake));
    // The state is read straight after the tap, before the menu has grown; -1 stands for no tab,
    // and the entries come with the first one.
    EXPECT_EQ(MenuOf(pupcake)->SelectedCategory(), -1) << "no tab is chosen while the menu grows";
    EXPECT_TRUE(MenuOf(pupcake)->Entries().empty());
    const Menu first = MenuOf(pupcake);
    Await("the menu to open", [&] { return IsStillOpen(first) && first->SelectedCategory() == 0; });
    Tap(drive::WorldToPixel(GripOf(*pupcake)));
    // The handle turns false once the menu is destroyed, so this shows that the tap did not remove
    // it at once.
    ASSERT_TRUE(first) << "it shrinks before it goes";
    EXPECT_TRUE(first->IsAnimating());
    // A tap during the shrinking must neither reopen this menu nor start a second one; the check
    // after the wait covers both.
    Tap(drive::WorldToPixel(GripOf(*pupcake)));
    Await("the first menu to go", [&] { return !first; });
    EXPECT_FALSE(MenuOf(pupcake));

    Carry(*pupcake, {2, -3});
    WaitForLanding(pupcake);
    // The friend has moved from x -2 to 2, so a menu that remembered its old place would be 4
    // units off.
    const Menu second = OpenMenuOf(pupcake);
    EXPECT_NEAR(second->GetObject().Position().x, pupcake->GetObject().Position().x, 0.01f);
}

TEST_F(ExpressionsTest, AMenuBesideTheEdgeOfTheViewIsWhollyOnTheScreen) {
    EnterHouse();
    const engine::Rect view = house->MainCamera()->View();
    // Tries both sides, with the friend 0.6 units inside the edge, where a centred menu is most
    // likely to stick out.
    for (const float x : {view.min.x + 0.6f, view.max.x - 0.6f}) {
        SCOPED_TRACE(x);
        const Character waddler = MoveIn(WADDLER, {x, -3});
        const Menu menu = OpenMenuOf(waddler);
        // The box is compared with the screen's size in pixels, so it is a place on the screen and
        // not in the house.
        const engine::Rect box = drive::Locate(menu->GetObject());
        EXPECT_GE(box.min.x, 0);
        EXPECT_LE(box.max.x, static_cast<float>(engine::Screen::Pixels().x));
        // The menu is left open on purpose, since deleting the friend has to take it along. It
        // also clears the way for the other edge.
        waddler->Delete(true);
        Await("the menu to go with its friend", [&] { return !menu; });
    }
}

TEST_F(ExpressionsTest, WithTheEffectsMutedTheMenuAndItsEntriesPlayWithoutASound) {
    EnterHouse(kMimsysHouse);
    AudioManager::Get()->SetSfxMute();
    const Character mimsy = The(MIMSY);
    const Menu menu = OpenMenuOf(mimsy);
    Choose(mimsy, "love");
    TapTab(menu, 1);
    Choose(mimsy, "wave");
    Tap(Outside());
    AwaitNoObject("ExpressionMenu");
    EXPECT_EQ(FaceOf(mimsy), "Expressions/love");
    for (const auto& source : engine::Scenes::FindAll<engine::AudioSource>()) {
        const std::string clip = source->Clip() ? source->Clip()->Name() : "";
        // The current music is let through because the effects alone are muted; any other source
        // that plays is a failure.
        EXPECT_FALSE(source->IsPlaying() && source != AudioManager::Get()->CurrentMusic()) << clip << " was heard";
    }
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The parameter is the seed of the random fingers, so a failing run can be repeated.
class ExpressionMashingTest : public ExpressionsTest, public testing::WithParamInterface<int> {};

TEST_P(ExpressionMashingTest, ThreeWildFingersOverAnOpenMenuLogNoErrorAndLoseNobody) {
    EnterHouse(kMimsysHouse);
    MoveIn(HOPSY, {-2, -3});
    Give(MoveIn(ROSELLA, {2, -3}), Place("teddy_bear", {4, -3}));
    OpenMenuOf(The(ROSELLA));

    drive::Masher child(*player, static_cast<std::uint64_t>(GetParam()));
    child.Play(900);
    // The log is read before the house settles and reloads, so it covers the mashing itself.
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    AwaitSettled();
    ExpectHouseInOrder();
    ComeBack();
    // Positions are not compared, because the fingers may have carried the friends anywhere; they
    // only have to be there still.
    for (const Characters who : {HOPSY, ROSELLA}) EXPECT_TRUE(The(who)) << engine::NameOf(who);
}

// googletest numbers the runs by position, so the one ending in /2 uses seed 10.
INSTANTIATE_TEST_SUITE_P(Seeds, ExpressionMashingTest, testing::Values(0, 1, 10));

}  // namespace
}  // namespace mimsy
