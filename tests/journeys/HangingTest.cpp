/*
 * Plays one long visit to two rooms by touch, then returns and checks that everything is where it
 * was left. Play runs the kitchen, the bathroom, ComeBack and ExpectAllAsLeft in that order, so
 * the anchors and looks expected at the end are the final positions of the two plays: a move
 * changed in one needs its expectation changed too. The helpers read where an item hangs from its
 * live components and, separately, from its saved record.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Json.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "items/common/FindOwn.h"
#include "items/hanging/HangableTowel.h"
#include "items/hanging/HangingZone.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr const char* kMimsysHouse = "03.2 Mimsy House";
constexpr int kKitchen = 0;
constexpr int kBathroom = 3;

/// Mimsy's kitchen and bathroom, by touch: tools change hooks, towels come down, fold and go up again, the rack and
/// the pegs move, and all of it is found so at the next visit.
class HangingJourney : public HouseTest {
protected:
    static Ref<HangableItemBase> HangerOf(const Item& item) { return item->GetComponent<HangableItemBase>(); }
    static Ref<HangingZone> ZoneOf(const Item& item) { return item->GetComponent<HangingZone>(); }
    static Vec2 Anchor(const Item& hook, int index) { return ZoneOf(hook)->AnchorPoints().at(index)->Position(); }
    // Gives the index of the item's anchor in its current zone, or -1 when it is not hung. An
    // anchor missing from the zone's list yields the list's size, so with three anchors the answer
    // would be 3, which is no valid index.
    static int AnchorOf(const Item& item) {
        const auto hanger = HangerOf(item);
        if (!hanger->IsHung()) return -1;
        const auto& anchors = hanger->CurrentZone()->AnchorPoints();
        return static_cast<int>(std::ranges::find(anchors, hanger->AnchorPoint()) - anchors.begin());
    }
    static std::string Look(const Item& towel) { return FindOwn<Skeleton>(towel->GetObject())->CurrentName(0); }
    /// The hook that the record names, by its GUID.
    static std::string SavedHook(const Item& item) {
        // Kitchen tools and towels keep their hook under different keys, and the towel's record
        // nests it one level deeper, in baseData. The fallback text equals no GUID, so a missing
        // record shows up plainly in the failed comparison.
        for (const ExtensionEntry& entry : item->PersistenceHandler()->ItemData()->ExtensionEntries()) {
            if (entry.Key == "HANGABLE_KITCHENTOOL_PERSISTENCY_EXTENSION") {
                return FromJson<HangableItemDto>(entry.Json).ZoneUGUI;
            }
            if (entry.Key == "HANGABLE_TOWEL_PERSISTENCY_EXTENSION")
                return FromJson<TowelDto>(entry.Json).baseData.ZoneUGUI;
        }
        return "no record of it";
    }

    /// A tool's pivot is its foot, half a unit under its hole when it hangs there; a towel's is its loop.
    void HangOn(const Item& item, const Item& hook, int anchor, float below) {
        PickUp(*item);
        // The item is held by its pivot, so a tool must stop short of the anchor for its hole to
        // meet it: with the anchor at y = 2 and below = 0.5 it is held at y = 1.5.
        HoldAt(Anchor(hook, anchor) - Vec2(0, below));
        LetGo();
        Step();
    }

    void PlayInTheKitchen() {
        LookAtRoom(kKitchen);
        const Item rack = TheItem("hook_rack_meadow");
        const Item ladle = TheItem("ladle");
        const Item whisk = TheItem("whisk");
        ASSERT_EQ(AnchorOf(ladle), 0) << "the scene hangs it there";
        ASSERT_EQ(AnchorOf(whisk), 2);

        // The two tools trade anchors, so one has to come down first: the whisk frees anchor 2 for
        // the ladle, which in turn frees anchor 0 for the whisk.
        Carry(*whisk, InRoom({1.2f, -2.6f}));
        EXPECT_EQ(AnchorOf(whisk), -1);
        HangOn(ladle, rack, 2, 0.5f);
        EXPECT_EQ(AnchorOf(ladle), 2);
        HangOn(whisk, rack, 0, 0.5f);
        EXPECT_EQ(AnchorOf(whisk), 0);

        SetDesignMode(true);
        Carry(*rack, Vec2(rack->GetObject().Position()) + Vec2(0.1f, 0.1f));
        SetDesignMode(false);
        EXPECT_EQ(AnchorOf(ladle), 2) << "what hangs moves with the rack";
        // The record is checked after the move because it names the rack by GUID, which has to
        // hold wherever the rack stands.
        EXPECT_EQ(SavedHook(ladle), rack->UniqueSceneGUID());
        ExpectHouseInOrder();
    }

    void PlayInTheBathroom() {
        LookAtRoom(kBathroom);
        const Item pegs = TheItem("towel_hooks_meadow");
        const Item teal = TheItem("towel_teal");
        const Item sun = TheItem("towel_sun");
        ASSERT_EQ(AnchorOf(teal), 2);
        EXPECT_EQ(Look(teal), "hanging");
        EXPECT_TRUE(sun->GetComponent<HangableTowel>()->IsFolded());

        Carry(*teal, InRoom({1.5f, -3}));
        EXPECT_EQ(Look(teal), "lying");
        TapItem(teal);
        EXPECT_EQ(Look(teal), "folded");
        TapItem(teal);
        EXPECT_EQ(Look(teal), "lying");
        HangOn(teal, pegs, 1, 0);
        EXPECT_EQ(AnchorOf(teal), 1);

        // The soap comes off the folded towel, which then unfolds at a tap.
        Carry(*TheItem("soap"), InRoom({-3, -3}));
        TapItem(sun);
        EXPECT_EQ(Look(sun), "lying");

        SetDesignMode(true);
        Carry(*pegs, Vec2(pegs->GetObject().Position()) + Vec2(0.2f, -0.1f));
        SetDesignMode(false);
        EXPECT_EQ(SavedHook(teal), pegs->UniqueSceneGUID());
        ExpectHouseInOrder();
    }

    void ExpectAllAsLeft() {
        LookAtRoom(kKitchen);
        EXPECT_EQ(AnchorOf(TheItem("ladle")), 2);
        EXPECT_EQ(AnchorOf(TheItem("whisk")), 0);
        // Neither play touches the spatula or the coral towel, so their anchors show that moving
        // their neighbours and the racks leaves them in place.
        EXPECT_EQ(AnchorOf(TheItem("spatula")), 1);
        LookAtRoom(kBathroom);
        EXPECT_EQ(AnchorOf(TheItem("towel_teal")), 1);
        EXPECT_EQ(Look(TheItem("towel_teal")), "hanging");
        EXPECT_EQ(AnchorOf(TheItem("towel_coral")), 0);
        EXPECT_EQ(Look(TheItem("towel_sun")), "lying");
        ExpectHouseInOrder();
    }

    void Play(bool muted = false) {
        EnterRoom(kMimsysHouse, kKitchen);
        // Muted before the first item is picked up, so that both plays run without effects.
        if (muted && !wick::AudioCoreManager::Get()->IsSfxMuted()) wick::AudioCoreManager::Get()->SetSfxMute();
        PlayInTheKitchen();
        PlayInTheBathroom();
        ComeBack();
        ExpectAllAsLeft();
    }
};

TEST_F(HangingJourney, ToolsAndTowelsChangeHooksAndAreFoundSoAfterTheRacksMoved) { Play(); }

TEST_F(HangingJourney, TheSameWithEffectsMuted) { Play(/*muted=*/true); }

}  // namespace
}  // namespace mimsy
