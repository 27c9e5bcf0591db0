/*
 * Opens the things that hold other things, namely gifts, figure boxes and a locked chest, and
 * cooks a recipe that a book shows. The tests list the items of a kind beforehand, open the box,
 * and let AwaitNewOf pick out the one that was not there. They then check three places: the scene,
 * the saved records, and the room after a reload. A gift stays in view until its animation is
 * over, while a figure box or the chest is gone by the time its content can be touched.
 */
#include "app/audio/AudioManager.h"
#include "app/catalogue/MergeMatrix.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/boxes/ClosedBox_Handler.h"
#include "items/boxes/KeepsyHandler.h"
#include "items/boxes/PresentHandler.h"
#include "items/common/FindOwn.h"
#include "items/recipes/InGameRecipesBook.h"
#include "support/DrawerTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr const char* kCustardosHouse = "03.1 Custardo House";
constexpr int kBedroom = 2;
/// Long enough for a box to open and for what it held to come to rest.
constexpr float kLongerThanAnOpening = 2.5f;
/// A spot of the bedroom's floor that nothing covers.
constexpr Vec2 kClearFloor{1.2f, -3.55f};

class Gifts : public DrawerTest {
protected:
    void SetUp() override { EnterRoom(kCustardosHouse, kBedroom); }

    // Reads the records, so it tells what the next visit would restore, even while the scene still
    // shows something else.
    std::size_t Saved(const std::string& id) const {
        return std::ranges::count_if(Records(), [&](const auto& record) { return record->ItemID == id; });
    }
    /// The one of its kind that is not among those there were before.
    static Item NewOf(const std::string& id, const std::vector<Item>& before) {
        // Handles are compared, not ids, so the earlier list must come from the same visit; after
        // a reload each item would count as new.
        for (const Item& item : ItemsOf(id)) {
            if (std::ranges::find(before, item) == before.end()) return item;
        }
        return nullptr;
    }
    // The result of the wait is dropped on purpose. After a timeout the last look is returned,
    // which may be empty or an item that takes no input yet, so callers assert on it.
    Item AwaitNewOf(const std::string& id, const std::vector<Item>& before) {
        Item made;
        (void)WaitUntil([&] { return (made = NewOf(id, before)) && made->InputHandler()->InputEnabled(); },
                        kLongerThanAnOpening);
        return made;
    }
    static Vec2 BonePosition(const Item& gift) { return FindOwn<Skeleton>(gift->GetObject())->BonePosition("ITEM"); }
    // The middle of the collider is compared with the bone, as an item's position need not be the
    // middle of its shape.
    static Vec2 MiddleOf(const Item& item) { return item->GetComponent<PolygonCollider>()->Bounds().Center(); }
};

TEST_F(Gifts, AGiftTappedTwiceOpensOnceAndItsTeddyRidesOutOfItUntilItIsTaken) {
    const Item gift = TheItem("gift");
    ASSERT_TRUE(gift);
    const auto teddies = ItemsOf("teddy_bear");
    const std::size_t savedTeddies = Saved("teddy_bear");

    // The second tap follows with no wait between, while the gift is already opening, and must not
    // bring out a second teddy.
    TapItem(gift);
    TapItem(gift);
    EXPECT_TRUE(gift->GetComponent<PresentHandler>()->IsOpened());
    EXPECT_EQ(FindOwn<Skeleton>(gift->GetObject())->CurrentName(), "open");
    const Item teddy = AwaitNewOf("teddy_bear", teddies);
    ASSERT_TRUE(teddy);
    EXPECT_EQ(ItemsOf("teddy_bear").size(), teddies.size() + 1) << "one teddy, however many taps";

    // It rides on the gift's bone while the gift, open, stays in view; and it is kept already.
    Wait(0.3f);
    // Measured after a short wait, so that the teddy has had to follow the moving bone and not
    // just start from it.
    EXPECT_LT(Distance(MiddleOf(teddy), BonePosition(gift)), 0.05f);
    EXPECT_TRUE(gift->GetObject().IsActive());
    EXPECT_EQ(Saved("teddy_bear"), savedTeddies + 1);
    // The gift's record is gone although the gift is still in view, so a child who leaves during
    // the animation does not find it whole again.
    EXPECT_EQ(Saved("gift"), 0u);

    Carry(*teddy, InRoom(kClearFloor));
    Wait(kLongerThanAnOpening);
    EXPECT_FALSE(gift->GetObject().IsActive()) << "the empty gift goes once its animation is over";
    // The teddy settles where it lands, hence the wider tolerance of 0.4 here.
    EXPECT_LT(Distance(Vec2(teddy->GetObject().Position()), InRoom(kClearFloor)), 0.4f);
    ExpectHouseInOrder();

    ComeBackToRoom();
    EXPECT_THAT(ItemsOf("gift"), testing::IsEmpty());
    EXPECT_EQ(ItemsOf("teddy_bear").size(), teddies.size() + 1);
}

TEST_F(Gifts, WhatCameOutOfAGiftThatNobodyTookIsThereAtTheNextVisit) {
    const std::size_t teddies = ItemsOf("teddy_bear").size();
    const Item gift = TheItem("gift");
    const Vec2 stood = gift->GetObject().Position();
    TapItem(gift);
    // Nobody touches the teddy, so it has to come to rest by itself before the room is left.
    Wait(kLongerThanAnOpening);

    ComeBackToRoom();
    EXPECT_THAT(ItemsOf("gift"), testing::IsEmpty());
    ASSERT_EQ(ItemsOf("teddy_bear").size(), teddies + 1);
    // Other teddies may be in the room, so the one closest to the gift's old place is taken. The
    // minimum of an empty list is undefined, which the assertion on the count above rules out.
    const auto nearest = std::ranges::min(ItemsOf("teddy_bear"), {}, [&](const Item& teddy) {
        return Distance(Vec2(teddy->GetObject().Position()), stood);
    });
    EXPECT_LT(Distance(Vec2(nearest->GetObject().Position()), stood), 0.3f) << "where the gift stood, on the floor";
    ExpectHouseInOrder();
}

TEST_F(Gifts, AFigureBoxOnAShelfLetsItsFigureOutOntoTheShelf) {
    const Item box = TheItem("figure_box_custardo");
    ASSERT_TRUE(box);
    const Item shelf = ContainerOf(box);
    ASSERT_TRUE(shelf);
    // The shelf's handle will not outlast the reload, so its id is kept for the comparison at the
    // end.
    const std::string shelfId = shelf->ItemModelData()->ID;
    const Vec2 stood = box->GetObject().Position();

    TapItem(box);
    TapItem(box);
    // The list of earlier figures is empty, so any figure found will do; the count below makes
    // sure that there is just one.
    const Item figure = AwaitNewOf("figure_custardo", {});
    ASSERT_TRUE(figure);
    EXPECT_FALSE(box) << "the box is gone";
    EXPECT_EQ(ItemsOf("figure_custardo").size(), 1u);
    EXPECT_EQ(ContainerOf(figure), shelf);
    EXPECT_LT(Distance(Vec2(figure->GetObject().Position()), stood), 0.05f);
    EXPECT_EQ(Saved("figure_custardo"), 1u);
    EXPECT_EQ(Saved("figure_box_custardo"), 0u);
    ExpectHouseInOrder();

    ComeBackToRoom();
    ASSERT_TRUE(TheItem("figure_custardo"));
    ASSERT_TRUE(ContainerOf(TheItem("figure_custardo")));
    EXPECT_EQ(ContainerOf(TheItem("figure_custardo"))->ItemModelData()->ID, shelfId);
    EXPECT_THAT(ItemsOf("figure_box_custardo"), testing::IsEmpty());
}

TEST_F(Gifts, TheGoldenKeyOpensTheChestAndIsUsedUpAndTheCrownTakesItsPlace) {
    const Item chest = TheItem("chest");
    const Item key = TheItem("golden_key");
    ASSERT_TRUE(chest && key);
    const auto crowns = ItemsOf("crown");
    const Vec2 stood = chest->GetObject().Position();

    // Anything else let go over it only lands.
    TapItem(chest);
    EXPECT_FALSE(chest->GetComponent<ClosedBox_Handler>()->IsOpening());

    // Let go half a unit above the chest's position. The key must be gone as soon as Carry
    // returns, with no wait for the chest to open.
    Carry(*key, stood + Vec2(0, 0.5f));
    EXPECT_FALSE(key) << "the key is used up";
    const Item crown = AwaitNewOf("crown", crowns);
    ASSERT_TRUE(crown);
    EXPECT_FALSE(chest);
    EXPECT_LT(Distance(Vec2(crown->GetObject().Position()), stood), 0.05f);
    // Both records must be gone, or the next visit would bring back the key or the chest beside
    // the crown.
    EXPECT_EQ(Saved("golden_key"), 0u);
    EXPECT_EQ(Saved("chest"), 0u);
    ExpectHouseInOrder();

    ComeBackToRoom();
    EXPECT_THAT(ItemsOf("chest"), testing::IsEmpty());
    EXPECT_THAT(ItemsOf("golden_key"), testing::IsEmpty());
    EXPECT_EQ(ItemsOf("crown").size(), crowns.size() + 1);
}

TEST_F(Gifts, ABoxFromTheDrawerIsOpenedAndWhatCameOutOfItIsKept) {
    // The two boxes end differently: the figure box is destroyed, while the gift is only switched
    // off after its animation.
    for (const std::string box : {"figure_box_mimsy", "gift"}) {
        SCOPED_TRACE(box);
        const std::string inside = box == "gift" ? "teddy_bear" : "figure_mimsy";
        const auto before = ItemsOf(inside);
        // The room may hold a box of this kind already, so the one from the drawer is told apart
        // by this list. After the reload only the sizes of both lists are used, because their
        // handles are out of date.
        const auto boxesBefore = ItemsOf(box);
        ShowTab("toys");
        ScrollTo(box);
        Pull(*Tile(box));
        DropAt(InRoom(kClearFloor));
        TapEditButton();
        const Item fresh = NewOf(box, boxesBefore);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(Saved(box), boxesBefore.size() + 1) << "it was filed as it landed";

        TapItem(fresh);
        ASSERT_TRUE(AwaitNewOf(inside, before));
        // Lets the opening finish before the house is checked, since the new item may take input
        // while it is still on its way.
        Wait(kLongerThanAnOpening);
        ExpectHouseInOrder();

        ComeBackToRoom();
        EXPECT_EQ(ItemsOf(inside).size(), before.size() + 1) << "what came out was kept";
        EXPECT_EQ(ItemsOf(box).size(), boxesBefore.size()) << "and the box was not";
    }
}

TEST_F(Gifts, WithEffectsMutedAGiftOpensSilentlyAndTakingItsTeddyStopsNoOtherSound) {
    // Started before the mute, so there is a playing source that taking the teddy could stop by
    // mistake.
    const Ref<AudioSource> motor =
        AudioManager::Get()->PlaySound(Assets::Load<AudioClip>("audio/sounds/motor"), {}, false, true);
    ASSERT_TRUE(motor);
    AudioManager::Get()->SetSfxMute();
    const auto teddies = ItemsOf("teddy_bear");
    TapItem(TheItem("gift"));
    const Item teddy = AwaitNewOf("teddy_bear", teddies);
    ASSERT_TRUE(teddy);

    Carry(*teddy, InRoom(kClearFloor));
    Step(2);
    // The handle is tested first, as a stopped source may be gone altogether.
    EXPECT_TRUE(motor && motor->IsPlaying());
    ExpectHouseInOrder();
}

TEST_F(Gifts, TheGiftSingsUntilItsTeddyIsTakenAndTheTuneStopsNothingElse) {
    // Counts the sources that play the gift's tune now, so that a tune that started twice would
    // show as 2.
    const auto tunes = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == "waiting";
        });
    };
    const auto teddies = ItemsOf("teddy_bear");
    TapItem(TheItem("gift"));
    const Item teddy = AwaitNewOf("teddy_bear", teddies);
    ASSERT_TRUE(teddy);
    EXPECT_EQ(tunes(), 1);

    // Here the motor starts while the tune is playing, so only the tune's own source may be
    // stopped when the teddy is taken.
    const Ref<AudioSource> motor =
        AudioManager::Get()->PlaySound(Assets::Load<AudioClip>("audio/sounds/motor"), {}, false, true);
    Carry(*teddy, InRoom(kClearFloor));
    Step(2);
    EXPECT_EQ(tunes(), 0);
    EXPECT_TRUE(motor && motor->IsPlaying());
}

class LeafingThroughTheRecipeBook : public Gifts {
protected:
    // Replaces the setup of the base fixture, so these tests start in room 0 and not in the
    // bedroom.
    void SetUp() override { EnterRoom(kCustardosHouse, 0); }

    /// Pulls one of the item's kind out of the drawer's tab that holds it, and lets it go there.
    void Fetch(const ItemModelData& kind, Vec2 position) {
        // A prop's tab is the folder of its definition: items/props/<tab>/<id>.
        const std::string& path = kind.Path();
        // Two cuts at the last slash give the tab: items/props/toys/ball becomes items/props/toys,
        // and that becomes toys.
        const auto folder = path.substr(0, path.rfind('/'));
        ShowTab(folder.substr(folder.rfind('/') + 1));
        ScrollTo(kind.ID);
        Pull(*Tile(kind.ID));
        DropAt(position);
    }
};

TEST_F(LeafingThroughTheRecipeBook, MakingTheRecipeThatCustardosBookShowsTurnsItsPage) {
    const Item bookItem = TheItem("recipe_book");
    ASSERT_TRUE(bookItem);
    const auto book = bookItem->GetComponent<InGameRecipesBook>();
    const auto first = book->ShownA();
    const auto second = book->ShownB();
    ASSERT_TRUE(first && second);
    // Looks up what the shown pair makes, so the test follows whichever recipe the book is open
    // at.
    const auto result = Assets::Load<MergeMatrix>("items/recipes")->GetMergeResult(first, second);
    ASSERT_TRUE(result) << "it shows one of the house's own recipes";
    // Dishes of this kind that are there already must not be mistaken for the new one.
    const auto made = ItemsOf(result->ID);

    Fetch(*first, InRoom({1.2f, -3.3f}));
    const Item ingredient = NewOf(first->ID, {});
    ASSERT_TRUE(ingredient);
    // Let go 0.3 above the first ingredient, close enough for the two to merge.
    Fetch(*second, Vec2(ingredient->GetObject().Position()) + Vec2(0, 0.3f));
    TapEditButton();
    // Read with no wait, because the page turns only for a moment.
    EXPECT_EQ(FindOwn<Skeleton>(bookItem->GetObject())->CurrentName(), "turn");
    const Item dish = AwaitNewOf(result->ID, made);
    ASSERT_TRUE(dish);
    EXPECT_TRUE(book->ShownA() && book->ShownB()) << "and shows a recipe again";

    // Carries the dish clear of the spot where it was made, then checks that it has exactly one
    // new record.
    Carry(*dish, InRoom({-1.2f, -3.3f}));
    EXPECT_EQ(Saved(result->ID), made.size() + 1);
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
