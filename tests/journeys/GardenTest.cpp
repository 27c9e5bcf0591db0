/*
 * Plays with the things in the houses' gardens: the tree and its leaves, the rake, the flower, the
 * balloons and the snowman. Most tests enter a garden, act by touch, and compare the items in the
 * scene with the records that are saved. Reloading the room then shows what lasts, such as a
 * filled balloon, and what starts afresh, such as the flower. Handles belong to one visit, so
 * items are looked up again after ComeBackToRoom. Waits are matched to the animations, and a check
 * moved earlier may see one still under way.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "app/save/UserInfo.h"
#include "drive/Masher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/behaviours/ItemBehaviour.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"
#include "items/common/FindOwn.h"
#include "items/garden/HelliumTankInflateBalloons.h"
#include "items/garden/MainTree.h"
#include "items/garden/PlantsBehaviour.h"
#include "items/garden/RakeHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr int kGarden = 4;
/// Longer than a pile takes to go, without a break.
constexpr float kRakeLong = 3;

class GardenTest : public HouseTest {
protected:
    // Counts saved records, whereas ItemsOf counts what is in the scene; the tests compare both,
    // because an item can be in one and not in the other.
    std::size_t SavedOf(const std::string& id) const {
        return std::ranges::count_if(Records(), [&](const auto& record) { return record->ItemID == id; });
    }
    static std::string Playing(const Item& item) { return FindOwn<Skeleton>(item->GetObject())->CurrentName(0); }
    static float AlphaOf(const Item& item) {
        return item->GetObject().FindChild("Picture")->GetComponent<Renderer>()->Tint().a;
    }
    /// The tree of the scenery that stands in view.
    static Ref<MainTree> TreeInView() {
        for (const auto& tree : Scenes::FindAll<MainTree>()) {
            if (drive::Locate(tree->GetObject()).Center().x > 0) return tree;
        }
        return {};
    }
    static auto CountPlaying(const std::string& clip) {
        // A source may have no clip, so that is tested before the name is read.
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    static void MuteEffects() {
        if (!wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
    }
    /// Carries the rake to just over the pile, holds it there for a time, and takes it off again.
    void Rake(const Item& pile, float seconds) {
        PickUp(*TheItem("rake"));
        HoldAt(Vec2(pile->GetObject().Position()) + Vec2(0.1f, 0.05f));
        Wait(seconds);
        // The pile may have gone during the wait, and its position can then no longer be read, so
        // the rake is taken to a fixed spot in the room instead.
        if (pile)
            HoldAt(Vec2(pile->GetObject().Position()) + Vec2(2.5f, 0));
        else
            HoldAt(InRoom({-3, -2.8f}));
        LetGo();
    }
    void Water(const Item& flower) {
        PickUp(*TheItem("watering_can"));
        HoldAt(Vec2(flower->GetObject().Position()) + Vec2(-0.5f, 1.6f));
        // The can is held still before it is taken away, as the flower is watered during this
        // pause and not by letting go.
        Wait(0.5f);
        HoldAt(InRoom({4, -2.9f}));
        LetGo();
    }
};

TEST_F(GardenTest, MimsysTreeDropsLeavesThatTheRakeSweepsAwayForGood) {
    EnterRoom("03.2 Mimsy House", kGarden);
    const Ref<MainTree> tree = TreeInView();
    ASSERT_TRUE(tree);
    // With a chance of 1 the shake is sure to drop a pile, so the test does not hang on luck.
    tree->SetChanceToDrop(1);
    const std::size_t piles = SavedOf("pile_of_leaves");
    // Tap takes pixels, so the point three units above the tree's position is converted first.
    const Vec2 crown = drive::WorldToPixel(Vec2(tree->GetObject().Position()) + Vec2(0, 3));
    // A spawn point under the bottom of the view, where a child could not see the new pile, or reach it.
    const Rect view = Camera::Main()->View();
    const Ref<Object> spawnPoint = tree->GetObject().FindChild("SpawnPoint");
    // One unit below the visible edge; the check further down wants the pile no lower than that
    // edge, give or take 0.001.
    spawnPoint->SetPosition(Vec3(spawnPoint->Position().x, view.min.y - 1, 0));

    Tap(crown);
    Step(2);
    EXPECT_TRUE(tree->IsShaking());
    Wait(1);
    Tap(crown);  // while it shakes: nothing more
    ASSERT_TRUE(WaitUntil([&] { return ItemsOf("pile_of_leaves").size() == piles + 1; }, 5));
    // A second pile from the tap during the shake would need time to appear, so the count is taken
    // again after another second.
    Wait(1);
    EXPECT_EQ(ItemsOf("pile_of_leaves").size(), piles + 1) << "one pile for one shake";
    EXPECT_EQ(SavedOf("pile_of_leaves"), piles + 1) << "the new pile is saved at once";
    EXPECT_FALSE(tree->IsShaking());
    for (const Item& pile : ItemsOf("pile_of_leaves")) EXPECT_GE(pile->GetObject().Position().y, view.min.y - 0.001f);

    // It comes back whole, although it grew in from nothing.
    ComeBackToRoom();
    for (const Item& pile : ItemsOf("pile_of_leaves")) EXPECT_FLOAT_EQ(pile->GetObject().LocalScale().x, 1);

    // Taken off too soon, the rake leaves a pile whole; held on, it sweeps it away.
    const Item pile = ItemsOf("pile_of_leaves").back();
    // Half of kRakeLong is too short to finish the pile. The second go lasts the full 3 seconds
    // and must not rely on the time already spent.
    Rake(pile, 1.5f);
    ASSERT_TRUE(pile);
    EXPECT_FLOAT_EQ(AlphaOf(pile), 1);
    Rake(pile, kRakeLong);
    EXPECT_FALSE(pile);
    ExpectHouseInOrder();

    ComeBackToRoom();
    // The shake added one pile and the rake removed one, so the saved count is back where it
    // began.
    EXPECT_EQ(SavedOf("pile_of_leaves"), piles);
    EXPECT_TRUE(TheItem("rake"));
}

TEST_F(GardenTest, APileThatGoesAnotherWayWhileItIsRakedTakesItsScratchAlong) {
    EnterRoom("03.2 Mimsy House", kGarden);
    const Item pile = TheItem("pile_of_leaves");
    ASSERT_TRUE(pile);
    PickUp(*TheItem("rake"));
    HoldAt(Vec2(pile->GetObject().Position()) + Vec2(0.1f, 0.05f));
    Step(5);
    EXPECT_EQ(CountPlaying("scratch"), 1);
    // Removes the pile while the rake is still held over it, so the sound has to end with the
    // pile, without the rake being lifted.
    ItemBehaviour::TakeAway(*pile);
    Step(2);
    EXPECT_EQ(CountPlaying("scratch"), 0);
    LetGo();
}

TEST_F(GardenTest, MimsysFlowerTakesNoTapUntilItIsWateredAndThenGrowsOnce) {
    EnterRoom("03.2 Mimsy House", kGarden);
    const Item flower = TheItem("growing_flower");
    ASSERT_TRUE(flower);
    const Ref<Object> bee = flower->GetObject().FindChild("Bee");
    EXPECT_FALSE(bee->IsActive());
    TapItem(flower);
    Step(5);
    EXPECT_EQ(Playing(flower), "sprout") << "a tap before the water";

    Water(flower);
    EXPECT_TRUE(flower->GetComponent<PlantsBehaviour>()->HasGrown());
    // Water also carries the can away before it returns, so the growth may be under way or already
    // over by now.
    EXPECT_THAT(Playing(flower), testing::AnyOf("grow", "idle"));
    Wait(1.5f);
    EXPECT_EQ(Playing(flower), "idle");
    EXPECT_TRUE(bee->IsActive());

    // Every trick ends in the idle, and more water grows nothing more.
    for (const char* trick : {"wiggle", "spin"}) {
        TapItem(flower);
        Step(2);
        EXPECT_EQ(Playing(flower), trick);
        Wait(1.4f);
        EXPECT_EQ(Playing(flower), "idle") << "after " << trick;
    }
    Water(flower);
    Step(2);
    EXPECT_EQ(Playing(flower), "idle") << "it grew twice";
    ExpectHouseInOrder();

    // It is not saved: back in the house, it waits for water again.
    ComeBackToRoom();
    EXPECT_EQ(Playing(TheItem("growing_flower")), "sprout");
}

TEST_F(GardenTest, CustardosTankFillsEitherEmptyBalloonWhichFloatsAndIsKept) {
    // Ties each empty balloon to the id of the full one that should replace it.
    struct Fill {
        std::string empty;
        std::string full;
    };
    // The red one is also the balloon that a friend blows up (PlayingWithWhatTheyHoldTest).
    const Fill fills[] = {{"empty_balloon", "helium_balloon"}, {"empty_balloon_blue", "helium_balloon_blue"}};
    EnterRoom("03.1 Custardo House", kGarden);
    for (const auto& [emptyID, fullID] : fills) {
        SCOPED_TRACE(emptyID);
        // Looked up in each pass, because the reload at the end of the pass before has replaced
        // the scene's items.
        const Item tank = TheItem("helium_tank");
        const Item empty = TheItem(emptyID);
        ASSERT_TRUE(tank && empty);
        // Full balloons may be there already, so one more than this is expected, both in the scene
        // and in the records.
        const std::size_t full = SavedOf(fullID);

        PickUp(*empty);
        HoldAt(Vec2(tank->GetObject().Position()) + Vec2(0, 1));
        LetGo();
        ASSERT_TRUE(WaitUntil([&] { return ItemsOf(fullID).size() == full + 1; }, 3));
        EXPECT_FALSE(empty) << "the empty one is used up";
        const Item balloon = ItemsOf(fullID).back();
        // The last of the list is taken as the new balloon; that it is still inflating bears this
        // out, as one from before would be idle.
        EXPECT_EQ(Playing(balloon), "inflate");
        Wait(1.5f);
        AwaitSettled();
        EXPECT_EQ(Playing(balloon), "idle");
        EXPECT_GT(balloon->GetObject().Position().y, tank->GetObject().Position().y + 1) << "it floats";
        EXPECT_TRUE(balloon->InputHandler()->InputEnabled());
        ExpectHouseInOrder();

        ComeBackToRoom();
        EXPECT_EQ(SavedOf(fullID), full + 1);
        EXPECT_EQ(SavedOf(emptyID), 0u);
        // Each balloon of the kind is checked, so those from before must float after the reload
        // too.
        for (const Item& floating : ItemsOf(fullID)) {
            EXPECT_GT(floating->GetObject().Position().y, TheItem("helium_tank")->GetObject().Position().y + 1);
        }
    }
}

TEST_F(GardenTest, WhatIsNoEmptyBalloonGoesBackFromTheTank) {
    EnterRoom("03.1 Custardo House", kGarden);
    const Item tank = TheItem("helium_tank");
    const Item football = TheItem("football");
    ASSERT_TRUE(tank && football);
    const Vec2 home = football->GetObject().Position();
    // As if it were heard by the tank's listener when it is let go there.
    football->InputHandler()->OnEndDrag.Subscribe(
        *tank, [&] { tank->GetComponent<HelliumTankInflateBalloons>()->InflateBalloons(&football->GetObject()); },
        end_drag::kLetGo);
    // The listener added above hears this drag end and calls the tank with the football, which
    // must refuse it and leave it to travel home.
    PickUp(*football);
    HoldAt(Vec2(tank->GetObject().Position()) + Vec2(0, 1));
    LetGo();
    AwaitSettled();
    EXPECT_LT(Distance(Vec2(football->GetObject().Position()), home), 0.01f) << "left hanging at the nozzle";
    // The drag must be fully over: an item left in the dragging layer would be drawn among those
    // being carried.
    EXPECT_NE(football->GetComponent<SortingGroup>()->Layer(), SortingLayer::Dragging);
    EXPECT_TRUE(football->InputHandler()->InputEnabled());
    ExpectHouseInOrder();
}

TEST_F(GardenTest, TheGardenPlaysWithTheEffectsMuted) {
    EnterRoom("03.2 Mimsy House", kGarden);
    MuteEffects();
    const Item pile = TheItem("pile_of_leaves");
    ASSERT_TRUE(pile);
    // Runs both endings with the effects muted: a rake lifted after 1 second, then one held until
    // the pile is gone.
    Rake(pile, 1);
    Rake(pile, kRakeLong);
    EXPECT_FALSE(pile);
    Water(TheItem("growing_flower"));
    EXPECT_TRUE(TheItem("growing_flower")->GetComponent<PlantsBehaviour>()->HasGrown());
    ExpectHouseInOrder();
}

TEST_F(GardenTest, VexiesSnowmanStaysTillTheLastDayOfFebruaryIsOver) {
    struct Case {
        const char* now;
        bool shown;
    };
    EnterRoom("03.3 Vexie House", kGarden);
    const Item snowman = TheItem("big_snowman");
    ASSERT_TRUE(snowman);
    // The times close in on the turn of the month: two seconds before midnight the snowman is
    // still shown, one second after it he is not.
    for (const auto& [now, shown] :
         {Case{"2026-12-29T10:00", true}, Case{"2027-02-28T23:59:58", true}, Case{"2027-03-01T00:00:01", false}}) {
        SCOPED_TRACE(now);
        // The clock has to be set before the object is switched on, since that is when the date is
        // read.
        Use<Device>().SetClock(*DateTime::Parse(now));
        // It looks again whenever it is switched on.
        snowman->GetObject().SetActive(false);
        snowman->GetObject().SetActive(true);
        Step();
        // The object was switched on just above, so when it is found inactive, the snowman has
        // hidden himself.
        EXPECT_EQ(snowman->GetObject().IsActive(), shown);
    }
    EXPECT_EQ(SavedOf("big_snowman"), 1u) << "hidden, it is still kept";
}

/// The houses' own mashing stays in the first room; these gardens hold the tree, the rake, the flower and the tank.
TEST_F(GardenTest, ThreeWildFingersLeaveTheGardensInOrder) {
    for (const char* scene : {"03.2 Mimsy House", "03.1 Custardo House"}) {
        SCOPED_TRACE(scene);
        EnterRoom(scene, kGarden);
        drive::Masher child(*player, 3);
        child.Play(900);
        // Taken before the garden settles, so that problems from the wild play are reported by
        // themselves.
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
        AwaitSettled();
        ExpectHouseInOrder();

        // Counted once all has settled; an equal number after the reload means that the play left
        // no record without an item to restore, nor an item that is filed twice on the way back.
        const std::size_t saved = Records().size();
        ComeBackToRoom();
        ExpectHouseInOrder();
        EXPECT_EQ(Records().size(), saved);
    }
}

}  // namespace
}  // namespace mimsy
