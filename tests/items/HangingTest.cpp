/*
 * Plays out hanging in a house: an item is picked up, held at a point and let go, and the checks
 * read which zone and anchor point its hanger reports, where it stands and what JSON its record
 * keeps. The fixture places one rack with two hooks before each test, and static helpers lead from
 * an item to its hanger, its zone or its saved entry. Several tests then call ComeBack() for the
 * next visit. From there on they fetch items afresh by id through TheItem() and no longer use the
 * handles from before.
 */
#include "WickFramework/audio/AudioCoreManager.h"
#include "app/save/UserInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Json.h"
#include "houses/actions/ActionsListener.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"
#include "items/hanging/HangableItem.h"
#include "items/hanging/HangableTowel.h"
#include "items/hanging/HangingZone.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

/// A rack whose two hooks stand exactly as far from its middle, to the bit.
constexpr const char* kRacks = R"(
assets:
  two_hooks:
    extends: items/hanging/racks/hook_rack
    with: {id: two_hooks}
    Prefab:
      HangingZone: {anchorPoints: [Hook1, Hook3]}
      children:
        Hook1: {position: [-0.5, 0.86]}
        Hook3: {position: [0.5, 0.86]}
  # A string of onions that hangs by its top; no appliance has a recipe for it.
  onion_string:
    extends: items/base/ingredient
    with: {id: onion_string, icon: onion, size: 0.6}
    Prefab:
      HangableItem: {hangablePivot: Top}
      children: {Top: {position: [0, 0.6]}}
)";

// With x at 0 the hooks stand at x -0.5 and 0.5, exact mirror images in floating point, which the
// test of the tie depends on.
constexpr Vec2 kRackSpot{0, 1};
// Far below and to the left of the rack, so a tool starts out unhung. Tests with several tools
// shift the later ones by 1 or 2 in x to keep them apart.
constexpr Vec2 kToolSpot{-3, -3};
constexpr Vec2 kFloorSpot{3, -2.5f};
constexpr float kToolHole = 0.84f;
// Saved() compares keys exactly, so these two must equal the keys under which the hangers file
// their entries.
constexpr const char* kToolKey = "HANGABLE_KITCHENTOOL_PERSISTENCY_EXTENSION";
constexpr const char* kTowelKey = "HANGABLE_TOWEL_PERSISTENCY_EXTENSION";

class HangingTest : public HouseTest {
protected:
    // The content has to be added before Place() can ask for two_hooks by its id.
    void SetUp() override {
        AddContent("test/racks", kRacks);
        EnterHouse();
        rack = Place("two_hooks", kRackSpot);
    }

    // Asks for the base class, so one helper serves tools, the onion string and the towel alike.
    static Ref<HangableItemBase> HangerOf(const Item& item) { return item->GetComponent<HangableItemBase>(); }
    static Ref<HangableTowel> TowelOf(const Item& item) { return item->GetComponent<HangableTowel>(); }
    static Ref<HangingZone> ZoneOf(const Item& item) { return item->GetComponent<HangingZone>(); }
    // The index follows the prefab's anchorPoints list: 0 is Hook1 on the left, 1 is Hook3 on the
    // right.
    static Vec2 Anchor(const Item& hook, int index) { return ZoneOf(hook)->AnchorPoints().at(index)->Position(); }
    // Zone and anchor point must both agree, since the zone alone would not tell the two hooks
    // apart. The anchor is looked up only once the zone matches.
    static bool HangsOn(const Item& item, const Item& hook, int index) {
        return HangerOf(item)->CurrentZone() == ZoneOf(hook) &&
               HangerOf(item)->AnchorPoint() == ZoneOf(hook)->AnchorPoints().at(index);
    }

    /// Let go with its pivot there.
    void LetGoAt(const Item& item, Vec2 position) {
        PickUp(*item);
        HoldAt(position);
        LetGo();
        Step();
    }

    /// The JSON that its record keeps under that key; empty when there is none.
    static std::string Saved(const Item& item, const std::string& key) {
        // Reads the record that the item's own handler holds now, so it can be used straight after
        // a change, without a save or a new visit. The first entry with the key wins.
        for (const ExtensionEntry& entry : item->PersistenceHandler()->ItemData()->ExtensionEntries()) {
            if (entry.Key == key) return entry.Json;
        }
        return "";
    }

    Item rack;
};

// The rack's reach ends between two of these cases: at height 1.2 a ladle let go at x 1.1 still
// hangs, and one at x 1.3 does not.
TEST_F(HangingTest, AToolLetGoNearAHookHangsWithItsHoleOnTheNearestFreeAnchor) {
    struct Case {
        const char* where;
        Vec2 letGo;
        int anchor;  ///< -1: the houses' drop puts it down.
    };
    // For the first case the left hook at (-0.5, 1.86) is about 0.66 away and the right one about
    // 1.16, so anchor 0 is expected. For the second the right hook is about 0.37 away, so anchor
    // 1.
    for (const auto& [where, letGo, anchor] : {
             Case{"over the left of the board", {-0.45f, 1.2f}, 0},
             {"over the right of the board", {0.4f, 1.5f}, 1},
             {"just beside the board", {1.1f, 1.2f}, 1},
             {"a little too far beside it", {1.3f, 1.2f}, -1},
             {"on the floor", kFloorSpot, -1},
         }) {
        SCOPED_TRACE(where);
        const Item ladle = Place("ladle", kToolSpot);
        LetGoAt(ladle, letGo);
        if (anchor < 0) {
            EXPECT_FALSE(HangerOf(ladle)->IsHung());
            // Two of these drops begin at height 1.2 or lower down on the floor itself; a ladle
            // left in the air beside the board would still be far above -0.7.
            EXPECT_LT(ladle->GetObject().Position().y, -0.7f) << "it stands on the floor";
        } else {
            // Ends the test if the ladle does not hang, because the swing, the shadow and the
            // record below only mean something on the hook.
            ASSERT_TRUE(HangsOn(ladle, rack, anchor));
            // It swings on the hook, about its hole.
            EXPECT_LT(Distance(Vec2(Find("ladle/HangPoint")->Position()), Anchor(rack, anchor)), 1e-4f);
            // While it swings the ladle may be tilted, so until now only HangPoint could tell
            // where the hole is. After a second it is upright, and the hole can be reckoned as
            // straight above its position.
            Wait(1);
            const Vec2 hole = Vec2(ladle->GetObject().Position()) + Vec2(0, kToolHole);
            EXPECT_LT(Distance(hole, Anchor(rack, anchor)), 1e-4f) << "and comes to rest upright";
            EXPECT_FALSE(Find("ladle/Shadow")->GetComponent<SpriteRenderer>()->IsEnabled()) << "no shadow on the wall";
            // The record ties the tool to its rack by the rack's scene GUID, which is how the next
            // visit can find the hook again.
            const auto saved = FromJson<HangableItemDto>(Saved(ladle, kToolKey));
            EXPECT_EQ(saved.ZoneUGUI, rack->UniqueSceneGUID());
        }
        ExpectHouseInOrder();
        // Frees the hook for the next case: the second and third both expect anchor 1, and a ladle
        // left there would push the later one elsewhere.
        ItemBehaviour::TakeAway(*ladle);
        Step();
    }
}

TEST_F(HangingTest, OfTwoHooksAsNearTheFirstIsTakenThenTheNextFreeOneAndAFullRackRefuses) {
    const Item first = Place("ladle", kToolSpot);
    const Item second = Place("spatula", kToolSpot + Vec2(1, 0));
    const Item third = Place("whisk", kToolSpot + Vec2(2, 0));
    // The point (0, 1.3) is 0.5 to the side of each hook and 0.56 below it, about 0.75 from both,
    // so distance cannot decide and the order of the list must.
    const Vec2 middle = Vec2(kRackSpot) + Vec2(0, 0.3f);

    LetGoAt(first, middle);
    EXPECT_TRUE(HangsOn(first, rack, 0)) << "as near to both, the first in the list";
    LetGoAt(second, middle);
    EXPECT_TRUE(HangsOn(second, rack, 1)) << "the nearest that is free";
    LetGoAt(third, middle);
    EXPECT_FALSE(HangerOf(third)->IsHung());
    EXPECT_LT(third->GetObject().Position().y, -0.7f) << "the houses' drop put it down";
    // The refused whisk must not be counted among the zone's items either.
    EXPECT_EQ(ZoneOf(rack)->AnchoredItems().size(), 2u);
    ExpectHouseInOrder();
}

TEST_F(HangingTest, ARackThatWasNeverPutDownTakesNothing) {
    // Fresh from the drawer it is not saved, and would not be there at the next visit.
    rack->SetPersistencyDisabled(true);
    const Item ladle = Place("ladle", kToolSpot);
    // Half a unit below the left hook: 0.5 from it and about 1.12 from the right one. Elsewhere
    // the same let-go does hang a ladle, so here only the rack's disabled persistency can be the
    // reason for the refusal.
    LetGoAt(ladle, Anchor(rack, 0) - Vec2(0, 0.5f));
    EXPECT_FALSE(HangerOf(ladle)->IsHung());
    EXPECT_FALSE(ladle->GetObject().IsWithin(rack->GetObject()));
}

TEST_F(HangingTest, APickedUpToolLeavesItsHookAtOnceAndAnotherMayTakeIt) {
    const Item ladle = Place("ladle", kToolSpot);
    const Item whisk = Place("whisk", kToolSpot + Vec2(1, 0));
    LetGoAt(ladle, Anchor(rack, 0) - Vec2(0, 0.5f));
    ASSERT_TRUE(HangsOn(ladle, rack, 0));

    PickUp(*ladle);
    // Checked while the finger still holds the ladle: the hook is given up at the pick-up, not at
    // the next let-go. Hanger, zone and parent object must agree on it.
    EXPECT_FALSE(HangerOf(ladle)->IsHung());
    EXPECT_FALSE(ZoneOf(rack)->IsPointOccupied(*ZoneOf(rack)->AnchorPoints()[0]));
    EXPECT_FALSE(ladle->GetObject().IsWithin(rack->GetObject()));
    // The ladle is put on the floor first, so that the whisk meets a free hook and no other tool
    // in hand.
    HoldAt(kFloorSpot);
    LetGo();
    LetGoAt(whisk, Anchor(rack, 0) - Vec2(0, 0.5f));
    EXPECT_TRUE(HangsOn(whisk, rack, 0));

    ComeBack();
    EXPECT_TRUE(ZoneOf(TheItem("two_hooks"))->AnchoredItems().size() == 1);
    EXPECT_TRUE(HangsOn(TheItem("whisk"), TheItem("two_hooks"), 0));
    EXPECT_FALSE(HangerOf(TheItem("ladle"))->IsHung());
    // The new visit must not bring the ladle back to the rack, so its record has to have dropped
    // the old anchor position as well.
    const auto free = FromJson<HangableItemDto>(Saved(TheItem("ladle"), kToolKey));
    EXPECT_EQ(free.ZoneUGUI, "");
    EXPECT_EQ(free.AnchorPointPosition.ToVector3(), Vec3(0));
    ExpectHouseInOrder();
}

TEST_F(HangingTest, AHookEndsTheToolsDragSoThatNothingItPassedStaysLitOrHearsItLater) {
    const Item bin = Place("wheelie_bin", {-3, -1.2f});
    // The bin counts as lit while a Particles component exists anywhere beneath it.
    const auto sparkles = [&] { return static_cast<bool>(bin->GetObject().GetComponentInDescendants<Particles>()); };
    const auto lid = [&] { return bin->GetObject().GetComponentInDescendants<SpriteRenderer>()->Sprite(); };
    // Taken before the ladle is picked up, as the look of the shut lid to compare with later.
    const auto closed = lid();
    const Item ladle = Place("ladle", kToolSpot);
    PickUp(*ladle);
    ASSERT_TRUE(sparkles()) << "the bin shows that it would take the ladle";
    HoldAt(Anchor(rack, 0) - Vec2(0, 0.5f));
    LetGo();
    ASSERT_TRUE(HangsOn(ladle, rack, 0));
    // Gives the house a step to clear the sparkles away after the drag has ended on the hook.
    Step();
    EXPECT_FALSE(sparkles());

    // Carried on its rack, the ladle comes to the bin's mouth: only a ladle that a finger carries opens it.
    SetDesignMode(true);
    PickUp(*rack);
    // Held here, the rack has its left hook at x -3, right above the bin, so the hanging ladle is
    // brought to the bin without being dragged itself.
    HoldAt({-2.5f, 0});
    EXPECT_EQ(lid(), closed);
    EXPECT_FALSE(sparkles());
    LetGo();
    AwaitSettled();
    EXPECT_TRUE(HangsOn(ladle, rack, 0));
    ExpectHouseInOrder();
}

// Tools record their rack by GUID and a placement changes that GUID, so moving the rack has to
// rewrite the records of what hangs on it.
TEST_F(HangingTest, WhatHangsOnARackThatIsMovedIsFoundOnItAtTheNextVisit) {
    const Item ladle = Place("ladle", kToolSpot);
    const Item whisk = Place("whisk", kToolSpot + Vec2(1, 0));
    LetGoAt(ladle, Anchor(rack, 0) - Vec2(0, 0.5f));
    LetGoAt(whisk, Anchor(rack, 1) - Vec2(0, 0.5f));
    const std::string before = rack->UniqueSceneGUID();

    SetDesignMode(true);
    Carry(*rack, {3, 1.5f});
    // If the GUID had stayed the same, a stale record would pass the loop below unnoticed.
    ASSERT_NE(rack->UniqueSceneGUID(), before) << "a placement gives new GUIDs";
    for (const Item& tool : {ladle, whisk}) {
        EXPECT_EQ(FromJson<HangableItemDto>(Saved(tool, kToolKey)).ZoneUGUI, rack->UniqueSceneGUID());
    }

    ComeBack();
    const Item moved = TheItem("two_hooks");
    EXPECT_GT(moved->GetObject().Position().x, 2.5f);
    EXPECT_TRUE(HangsOn(TheItem("ladle"), moved, 0));
    EXPECT_TRUE(HangsOn(TheItem("whisk"), moved, 1));
    // The whisk's hook moved from x 0.5 to 3.5, so the bound of 2.5 tells the two places apart.
    // The ladle's hook is now at 2.5 itself, too near the bound for the same check.
    EXPECT_GT(TheItem("whisk")->GetObject().Position().x, 2.5f) << "on the rack, not in mid-air where it was";
    ExpectHouseInOrder();
}

TEST_F(HangingTest, WhatABehaviourRefusesGoesBackOntoTheHookItCameFrom) {
    const Item toaster = Place("toaster", {-2, -2.2f});
    const Item onions = Place("onion_string", kToolSpot);
    LetGoAt(onions, Anchor(rack, 1) - Vec2(0, 0.3f));
    ASSERT_TRUE(HangsOn(onions, rack, 1));

    PickUp(*onions);
    HoldAt(Vec2(toaster->GetObject().Position()) + Vec2(0, 0.3f));
    LetGo();
    // Waiting for the toaster's own message, which says that no combination was found, proves that
    // the onions were really offered to it and turned down, not merely dropped beside it.
    AwaitLogged("No se encontró combinación");
    AwaitSettled();
    EXPECT_TRUE(HangsOn(onions, rack, 1)) << "and not in the air beside it";
    ComeBack();
    EXPECT_TRUE(HangsOn(TheItem("onion_string"), TheItem("two_hooks"), 1));
}

TEST_F(HangingTest, EachHookRingsItsOwnNoteAndWithEffectsMutedAToolHangsInSilence) {
    // Gives the pitch of each source that is playing the clip named "hook" at this moment. A
    // source may have no clip, hence the check before its name is read.
    const auto ringing = [] {
        std::vector<float> pitches;
        for (const auto& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == "hook") {
                pitches.push_back(source->Pitch());
            }
        }
        return pitches;
    };
    const Item ladle = Place("ladle", kToolSpot);
    LetGoAt(ladle, Anchor(rack, 0) - Vec2(0, 0.5f));
    EXPECT_THAT(ringing(), testing::ElementsAre(testing::FloatEq(1)));
    const Item whisk = Place("whisk", kToolSpot + Vec2(1, 0));
    LetGoAt(whisk, Anchor(rack, 1) - Vec2(0, 0.5f));
    // Looks for a higher note among those ringing, since the first may not have died away yet. A
    // whole tone up is a factor of about 1.12, just above the bound.
    EXPECT_THAT(ringing(), testing::Contains(testing::Gt(1.1f))) << "the second hook a tone higher";

    wick::AudioCoreManager::Get()->SetSfxMute();
    Carry(*whisk, kFloorSpot);
    // Lets the earlier notes fade, so that an empty list speaks for the muted hanging alone.
    Wait(1);
    LetGoAt(whisk, Anchor(rack, 1) - Vec2(0, 0.5f));
    EXPECT_TRUE(HangsOn(whisk, rack, 1));
    EXPECT_THAT(ringing(), testing::IsEmpty());
}

TEST_F(HangingTest, ATowelHangsFromItsLoopLiesFlatWhereItIsLetGoAndFoldsAtATap) {
    const Item towel = Place("towel", kToolSpot);
    // The name of the animation on track 0 stands for the towel's state: lying, hanging or folded.
    const auto look = [&] { return FindOwn<Skeleton>(towel->GetObject())->CurrentName(0); };
    // The towel's top is a storage surface that is open only while it is folded, so only then can
    // it take a prop.
    const auto isOpen = [&] { return towel->GetComponent<ItemStorageHandler>()->SurfaceGroups().front().IsOpen; };
    EXPECT_EQ(look(), "lying");
    EXPECT_FALSE(isOpen());

    PickUp(*towel);
    EXPECT_EQ(look(), "hanging") << "from the finger";
    HoldAt(Anchor(rack, 0));
    LetGo();
    EXPECT_TRUE(HangsOn(towel, rack, 0));
    // A towel's own position is at its loop, so it is compared with the anchor directly, without
    // an offset like kToolHole.
    EXPECT_LT(Distance(Vec2(towel->GetObject().Position()), Anchor(rack, 0)), 1e-4f) << "by its loop";
    TapItem(towel);
    EXPECT_EQ(look(), "hanging") << "a hung towel does not fold";

    Carry(*towel, kFloorSpot);
    EXPECT_EQ(look(), "lying");
    TapItem(towel);
    EXPECT_EQ(look(), "folded");
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(FromJson<TowelDto>(Saved(towel, kTowelKey)).IsFolded) << "saved at the tap";

    // Folded, it takes a prop on top, keeps to its look while carried and never hangs.
    const Item soap = Place("soap", kToolSpot);
    Carry(*soap, Vec2(towel->GetObject().Position()) + Vec2(0, 0.4f));
    ASSERT_EQ(ContainerOf(soap), towel);
    TapItem(towel);
    EXPECT_EQ(look(), "folded") << "not while it holds something";
    PickUp(*towel);
    EXPECT_EQ(look(), "folded");
    // The right hook is free and within reach, so it is the fold that keeps the towel from
    // hanging.
    HoldAt(Anchor(rack, 1));
    LetGo();
    AwaitSettled();
    EXPECT_FALSE(HangerOf(towel)->IsHung());
    EXPECT_EQ(ContainerOf(soap), towel);

    ComeBack();
    const Item again = TheItem("towel");
    // Both the fold and the soap on top must come back from the records.
    EXPECT_TRUE(TowelOf(again)->IsFolded());
    EXPECT_EQ(ContainerOf(TheItem("soap")), again);
    ExpectHouseInOrder();
}

TEST_F(HangingTest, AnUnfoldedTowelLetsGoOfWhatLayOnIt) {
    const Item towel = Place("towel", kToolSpot);
    // Folding comes first, because a lying towel's surface is closed and would not take the soap.
    TapItem(towel);
    const Item soap = Place("soap", {0, -3});
    Carry(*soap, Vec2(towel->GetObject().Position()) + Vec2(0, 0.4f));
    ASSERT_EQ(ContainerOf(soap), towel);
    // Only a record can unfold it with something on top: say, one written by an earlier game.
    TowelOf(towel)->LoadExtension(ToJson(TowelDto{}));
    // The record takes effect at once. Closing the surface must also release the soap and leave
    // its input enabled, or it could no longer be picked up.
    EXPECT_FALSE(towel->GetComponent<ItemStorageHandler>()->SurfaceGroups().front().IsOpen);
    EXPECT_FALSE(ContainerOf(soap));
    EXPECT_TRUE(soap->InputHandler()->InputEnabled());
}

TEST_F(HangingTest, ARecordThatCannotBeReadIsLoggedAndChangesNothing) {
    struct Case {
        const char* id;
        const char* logged;
    };
    for (const auto& [id, logged] : {Case{"ladle", "HangableItem.LoadExtension: error parsing json"},
                                     {"towel", "TowelPersistencyExtension.LoadExtension: error parseando json"}}) {
        const Item item = Place(id, kToolSpot);
        // The text breaks off before its closing brace, so parsing fails. Tool and towel log this
        // under different names, which is why each case brings its own message.
        HangerOf(item)->LoadExtension("{\"ZoneUGUI\": 3");
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(logged)));
        HangerOf(item)->LoadExtension("");
        EXPECT_FALSE(HangerOf(item)->IsHung());
    }
}

TEST_F(HangingTest, AToolWhoseHookIsGoneStaysWhereItsRecordPutsIt) {
    const Item ladle = Place("ladle", kToolSpot);
    // Kept to compare with after the visit. The record's anchor at (0, 2, 0) is far from here, so
    // a ladle that followed it would be noticed.
    const Vec3 place = ladle->GetObject().Position();
    ladle->PersistenceHandler()->ItemData()->AddExtension(
        {kToolKey, ToJson(HangableItemDto{.ZoneUGUI = "a hook of long ago", .AnchorPointPosition = Vec3(0, 2, 0)})});
    UserInfo::SaveUserData();
    ComeBack();
    // Leaves time for a late attempt to hang or fall before the place is checked.
    Wait(0.5f);
    const Item left = TheItem("ladle");
    EXPECT_FALSE(HangerOf(left)->IsHung());
    EXPECT_LT(Distance(left->GetObject().Position(), place), 1e-3f);
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
