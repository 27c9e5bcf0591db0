/*
 * Washes dishes in sinks and in a dish washer, following each from the drop to the clean dish that
 * takes its place. Wash only performs the gesture and returns at once, so a test can look at the
 * appliance while it works; AwaitClean then waits for the outcome. Dirty and clean dishes are
 * separate items, so the old reference must turn false and a new item must appear. Sound is
 * checked by counting the sources that play a clip, and saving by the ids in the records.
 */
#include "app/audio/AudioManager.h"
#include "drive/Player.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/views/ViewInputHandler.h"
#include "items/common/FindOwn.h"
#include "items/dishes/DishWasher.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr const char* kMimsysHouse = "03.2 Mimsy House";
constexpr const char* kCustardosHouse = "03.1 Custardo House";
constexpr const char* kVexiesHouse = "03.3 Vexie House";
constexpr Vec2 kSinkSpot{0, -1.2f};
constexpr Vec2 kDishSpot{-3, -2.5f};
/// Over the basin, or into the dish washer's door, from the appliance's pivot.
constexpr Vec2 kIntoSink{0.05f, 1.5f};
constexpr Vec2 kIntoWasher{0, 0.5f};
/// On the basin, under the tap, from the sink's pivot.
constexpr Vec2 kTap{0.05f, 1.35f};
// The upper limit on waiting for a clean dish. A wash made slower than this turns AwaitClean's
// result into null and fails the tests that assert it.
constexpr float kLongerThanAWash = 4;

class DishWashing : public HouseTest {
protected:
    // The target is an offset from the appliance's pivot, so the same constant works wherever the
    // sink or washer stands. Nothing is awaited after letting go.
    void Wash(const ItemView& dish, const Item& appliance, Vec2 into) {
        PickUp(dish);
        HoldAt(Vec2(appliance->GetObject().Position()) + into);
        LetGo();
    }

    /// Empty if it does not come to rest within reach.
    Item AwaitClean(const std::string& id) {
        // The item is looked up on every try, because it does not exist when the wait begins.
        // Being there is not enough: it counts as ready once its input is enabled and a finger can
        // take it.
        const auto isReady = [&] { return TheItem(id) && TheItem(id)->InputHandler()->InputEnabled(); };
        return WaitUntil(isReady, kLongerThanAWash) ? TheItem(id) : nullptr;
    }

    // On the sink, track 1 holds the water animations. The dish washer and the pan are read on
    // track 0.
    static std::string Playing(const Item& item, int track = 0) {
        return FindOwn<Skeleton>(item->GetObject())->CurrentName(track);
    }
    static Ref<CleanDishes> Sink(const Item& item) { return item->GetComponent<CleanDishes>(); }

    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            // A source can be there without a clip, so that is tested before the name is read.
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }

    // Repeated ids are kept, which lets the tests count how often a dish was saved.
    std::vector<std::string> SavedIDs() const {
        std::vector<std::string> ids;
        for (const auto& record : Records()) ids.push_back(record->ItemID);
        return ids;
    }
};

TEST_F(DishWashing, ADirtyPlateWashedInMimsysSinkComesOutCleanAndIsKept) {
    EnterHouse(kMimsysHouse);
    const Item sink = TheItem("sink_counter_meadow");
    const Item plate = TheItem("dirty_plate");
    ASSERT_TRUE(sink && plate);
    EXPECT_FALSE(Sink(sink)->IsWaterRunning());
    EXPECT_EQ(CountPlaying("water"), 0);

    Wash(*plate, sink, kIntoSink);
    EXPECT_TRUE(Sink(sink)->IsWaterRunning()) << "the first dish turns the water on";
    EXPECT_EQ(Playing(sink, 1), "water-on");
    EXPECT_EQ(CountPlaying("water"), 1);
    EXPECT_FALSE(sink->InputHandler()->InputEnabled()) << "it cannot be moved while it washes";

    const Item clean = AwaitClean("clean_plate");
    ASSERT_TRUE(clean);
    EXPECT_FALSE(plate) << "the dirty one has left the room";
    EXPECT_TRUE(sink->InputHandler()->InputEnabled());
    EXPECT_TRUE(Sink(sink)->IsWaterRunning()) << "and the water goes on running for the next";
    // The clean plate is carried off before the records are read: it has to be saved exactly once,
    // with nothing left of the dirty one.
    Carry(*clean, {2.4f, -3.1f});
    EXPECT_EQ(std::ranges::count(SavedIDs(), "clean_plate"), 1);
    EXPECT_EQ(std::ranges::count(SavedIDs(), "dirty_plate"), 0);

    // A touch of the tap turns it off, and silences it.
    TapAt(sink, kTap);
    EXPECT_FALSE(Sink(sink)->IsWaterRunning());
    EXPECT_EQ(Playing(sink, 1), "water-off");
    // The animation changes with the tap, while the sound is given 0.6 seconds to end.
    Step(Frames(0.6f));
    EXPECT_EQ(CountPlaying("water"), 0);

    ComeBack();
    EXPECT_TRUE(TheItem("clean_plate"));
    EXPECT_THAT(ItemsOf("dirty_plate"), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(DishWashing, ADishInTheBasinCanBeNeitherPickedUpNorWashedTwice) {
    EnterHouse();
    const Item sink = Place("sink_counter", kSinkSpot);
    const Item plate = Place("dirty_plate", kDishSpot);
    // The pixel is noted before the wash, while the plate can still be gripped at its old place.
    // The drag below starts from there.
    const Vec2 grip = drive::WorldToPixel(GripOf(*plate));
    Wash(*plate, sink, kIntoSink);

    // Where it went in, a finger finds nothing to drag, and the same drop heard twice washes it once.
    ASSERT_TRUE(plate);
    // During the wash the dirty plate still exists, but it is inactive and takes no input. It is
    // destroyed later, as the last checks show.
    EXPECT_FALSE(plate->InputHandler()->InputEnabled());
    EXPECT_FALSE(plate->GetObject().IsActive());
    Drag(grip, grip + Vec2(-150, 60));
    EXPECT_FALSE(ViewInputHandler::IsAnyDragging());
    // Calling Clean directly stands in for the second report of the same drop.
    Sink(sink)->Clean(&plate->GetObject());

    ASSERT_TRUE(AwaitClean("clean_plate"));
    // Leaves time for a second plate to turn up, if the repeated drop had started another wash.
    Step(Frames(1.5f));
    EXPECT_EQ(ItemsOf("clean_plate").size(), 1u);
    EXPECT_FALSE(plate);
    ExpectHouseInOrder();
}

TEST_F(DishWashing, ACleanDishThatNobodyTookMakesWayForTheNext) {
    EnterHouse();
    const Item sink = Place("sink_counter", kSinkSpot);
    Wash(*Place("dirty_cup", kDishSpot), sink, kIntoSink);
    const Item first = AwaitClean("clean_cup");
    ASSERT_TRUE(first);
    Wash(*Place("dirty_cup", kDishSpot), sink, kIntoSink);
    // Both cups have the same id, so a lookup alone could find the old one. Waiting for the first
    // to be gone makes sure the cup found is the new one.
    ASSERT_TRUE(WaitUntil([&] { return !first && TheItem("clean_cup"); }, kLongerThanAWash));

    // One that was picked up is the child's.
    const Item second = AwaitClean("clean_cup");
    ASSERT_TRUE(second);
    // Carrying the cup away is what makes it safe from the next wash: the bowl that follows must
    // not remove it, as the second cup removed the first.
    Carry(*second, {2.5f, -3});
    Wash(*Place("dirty_bowl", kDishSpot), sink, kIntoSink);
    ASSERT_TRUE(AwaitClean("clean_bowl"));
    EXPECT_TRUE(second);

    // The water still runs, and stops as the child leaves the house.
    ASSERT_EQ(CountPlaying("water"), 1);
    ComeBack();
    EXPECT_EQ(CountPlaying("water"), 0);
}

TEST_F(DishWashing, WhatTheSinkHasNoCleanKindForIsPutDownUnharmed) {
    // The odd dish takes everything from the dirty dish base except its icon, so the sink accepts
    // it as a dish but finds no clean counterpart.
    AddContent("test/odd", "assets: {odd_dish: {extends: items/base/dirty_dish, with: {icon: cup-with-straw}}}");
    EnterHouse();
    const Item sink = Place("sink_counter", kSinkSpot);
    const Item odd = Place("odd_dish", kDishSpot);
    Wash(*odd, sink, kIntoSink);
    // The wait matches the sink's log message by its text, so rewording that message means
    // changing this line too.
    AwaitLogged("No se encontró combinación");
    AwaitSettled();
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->InputHandler()->InputEnabled());
    EXPECT_FALSE(Sink(sink)->IsWaterRunning());
    ExpectHouseInOrder();
}

TEST_F(DishWashing, WithEffectsMutedTheTapRunsSilentlyAndTurningItOffStopsNoOtherSound) {
    EnterHouse();
    const Item sink = Place("sink_counter", kSinkSpot);
    // The call takes no argument and flips the setting: the first mutes, the next brings the sound
    // back, the third mutes again. Adding or removing one reverses all that follow.
    AudioManager::Get()->SetSfxMute();
    TapAt(sink, kTap);
    EXPECT_TRUE(Sink(sink)->IsWaterRunning());
    EXPECT_EQ(Playing(sink, 1), "water-on");
    EXPECT_EQ(CountPlaying("water"), 0);

    // The sound comes back on, and something else sounds: the tap leaves it be.
    AudioManager::Get()->SetSfxMute();
    const Ref<AudioSource> motor =
        AudioManager::Get()->PlaySound(Assets::Load<AudioClip>("audio/sounds/motor"), {}, false, true);
    ASSERT_TRUE(motor);
    // The water was started while muted and so has no sound of its own to stop. Turning it off
    // must not silence the motor, which began in the meantime.
    TapAt(sink, kTap);
    EXPECT_FALSE(Sink(sink)->IsWaterRunning());
    Step(2);
    EXPECT_TRUE(motor && motor->IsPlaying());

    // A dish is washed all the same.
    AudioManager::Get()->SetSfxMute();
    Wash(*Place("dirty_plate", kDishSpot), sink, kIntoSink);
    EXPECT_TRUE(AwaitClean("clean_plate"));
}

TEST_F(DishWashing, VexiesDishWasherWashesOneDishAtATime) {
    EnterHouse(kVexiesHouse);
    const Item washer = TheItem("dish_washer");
    const Item bowl = TheItem("dirty_bowl");
    const Item cup = TheItem("dirty_cup");
    ASSERT_TRUE(washer && bowl && cup);

    Wash(*bowl, washer, kIntoWasher);
    EXPECT_TRUE(washer->GetComponent<DishWasher>()->IsCleaning());
    EXPECT_EQ(Playing(washer), "close");
    EXPECT_FALSE(bowl->InputHandler()->InputEnabled());
    // The door closes first and the wash animation follows on the same track, so "wash" has to be
    // awaited, whereas "close" is there right after the drop.
    ASSERT_TRUE(WaitUntil([&] { return Playing(washer) == "wash"; }, 1));
    EXPECT_GE(CountPlaying("slosh"), 1);

    // While it washes, another dish is only put down.
    Wash(*cup, washer, kIntoWasher);
    // A refused dish keeps its input, unlike the bowl, which lost it as soon as it was taken.
    EXPECT_TRUE(cup && cup->InputHandler()->InputEnabled());

    const Item clean = AwaitClean("clean_bowl");
    ASSERT_TRUE(clean);
    EXPECT_EQ(Playing(washer), "done");
    EXPECT_FALSE(washer->GetComponent<DishWasher>()->IsCleaning());
    EXPECT_FALSE(bowl);
    EXPECT_TRUE(cup);
    // This is checked before the clean bowl is carried anywhere, so the dirty one has to leave the
    // save through the wash itself.
    EXPECT_EQ(std::ranges::count(SavedIDs(), "dirty_bowl"), 0) << "the dish washer writes at once";
    Carry(*clean, {-1, -3});

    // Now it takes the cup.
    Wash(*cup, washer, kIntoWasher);
    ASSERT_TRUE(AwaitClean("clean_cup"));
    Carry(*TheItem("clean_cup"), {1, -3});
    ComeBack();
    EXPECT_TRUE(TheItem("clean_bowl") && TheItem("clean_cup"));
    EXPECT_THAT(ItemsOf("dirty_bowl"), testing::IsEmpty());
    EXPECT_THAT(ItemsOf("dirty_cup"), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(DishWashing, CustardosDirtyPanDripsWhileItIsCarriedAndWashesIntoAFryingPan) {
    EnterHouse(kCustardosHouse);
    const Item pan = TheItem("dirty_pan");
    const Item sink = TheItem("sink_counter");
    ASSERT_TRUE(pan && sink);
    // Makes sure no clean pan is there beforehand; otherwise AwaitClean("pan") could find that one
    // and prove nothing.
    EXPECT_THAT(ItemsOf("pan"), testing::IsEmpty());
    EXPECT_EQ(Playing(pan), "idle");

    PickUp(*pan);
    HoldAt({0, -2.5f});
    EXPECT_EQ(Playing(pan), "drip");
    LetGo();
    // The drip may go on for a moment after the finger lets go, so the return to "idle" is
    // awaited. The washing starts from a pan at rest.
    ASSERT_TRUE(WaitUntil([&] { return Playing(pan) == "idle"; }, 1));

    Wash(*pan, sink, kIntoSink);
    const Item frying = AwaitClean("pan");
    ASSERT_TRUE(frying);
    Carry(*frying, {1.5f, -3});
    ComeBack();
    EXPECT_TRUE(TheItem("pan"));
    EXPECT_THAT(ItemsOf("dirty_pan"), testing::IsEmpty());
    ExpectHouseInOrder();
}

}  // namespace
}  // namespace mimsy
