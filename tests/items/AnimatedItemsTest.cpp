/*
 * Plays with animated items as a child would and checks which animation their skeletons show and
 * which sounds those animations set off. Taps and drags go through HouseTest; Playing reads the
 * animation on a track by name, and Sounding finds the sources now playing a clip. The first tests
 * use items from the catalogue, while those on drop delays and sound cues use test_toy, whose rig
 * is defined here.
 */
#include <unordered_set>

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonPart.h"
#include "houses/dropping/ItemDropHandler.h"
#include "items/common/FindOwn.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kSpot{0, -2.5f};

// A cue names a time, a sound and the number of passes it sounds in, with -1 for no limit.
constexpr const char* kItems = R"(
assets:
  rig:
    class: Rig
    params: {drawing: ~}
    drawing: $drawing
    animations:
      idle: {}
      idle2: {}
      twice: {length: 1, events: 100% items/furniture/chirp 2}
      always: {length: 1, events: 0 items/furniture/chirp -1}
      hurried: {length: 0.1, events: 0 items/furniture/spin -1}
      hum: {length: 5, events: "0 audio/sounds/tick, 0 items/furniture/spin"}
  test_toy:
    extends: items/base/rigged
    with: {kind: items/base/prop, size: 1, picture: items/furniture/jack_in_the_box, rig: test/animated/rig}
    Prefab:
      ChangeAnimationsOnDragging: {_skeleton: Picture, _animationOnDrag: idle2, _animationOnDrop: idle}
)";

class AnimatedItemsTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/animated", kItems);
        EnterHouse();
    }

    // The item must have a skeleton, as the result is dereferenced at once.
    static Skeleton& SkeletonOf(const Item& item) { return *FindOwn<Skeleton>(item->GetObject()); }
    static std::string Playing(const Item& item, int track = 0) { return SkeletonOf(item).CurrentName(track); }

    static std::vector<Ref<AudioSource>> Sounding(const std::string& clip) {
        auto sources = Scenes::FindAll<AudioSource>();
        std::erase_if(sources, [&](const auto& each) {
            return !each->IsPlaying() || !each->Clip() || each->Clip()->Name() != clip;
        });
        return sources;
    }
};

TEST_F(AnimatedItemsTest, TapsStepThroughTheStatesOfLampsAndCurtains) {
    const Item jack = Place("jack_in_the_box", kSpot);
    const Item curtain = Place("curtain", {3, 0});
    // The jack starts shut and the curtain open, so they answer each tap with opposite states, and
    // the third tap repeats the first.
    for (const auto& [jackState, curtainState] : {std::pair("open", "close"), {"close", "open"}, {"open", "close"}}) {
        TapAt(jack, {0, 0.3f});
        TapAt(curtain, {-1.3f, 1.6f});
        EXPECT_EQ(Playing(jack), jackState);
        EXPECT_EQ(Playing(curtain), curtainState);
    }
}

TEST_F(AnimatedItemsTest, AToyComesToRestHoweverOftenItIsTapped) {
    const Item horse = Place("rocking_horse", kSpot);
    for (int tap = 0; tap < 3; ++tap) Tap(drive::WorldToPixel(GripOf(*horse)));
    EXPECT_EQ(Playing(horse), "play");
    // Taps made during play must not queue up: after three of them the horse still has to be idle
    // within 4 seconds.
    EXPECT_TRUE(WaitUntil([&] { return Playing(horse) == "idle"; }, 4));
}

TEST_F(AnimatedItemsTest, AnOpenDoorCanBeTouched) {
    const Item fridge = Place("fridge", kSpot);
    const Vec2 besideIt{-1.3f, 1.2f};
    // The same point is tapped before and after the door opens. At first nothing is there; later
    // the open door covers it, and the tap closes the fridge.
    TapAt(fridge, besideIt);
    EXPECT_EQ(Playing(fridge), "idle");
    TapAt(fridge, {0, 1.2f});
    TapAt(fridge, besideIt);
    EXPECT_EQ(Playing(fridge), "close");
    // The open door can be touched at x = -1.3, but the bounds used for dropping do not reach that
    // far.
    EXPECT_GT(fridge->DropHandler()->ItemBounds().min.x, -1);
}

TEST_F(AnimatedItemsTest, TheSheetGoesOverWhatIsInTheBedButNotFromUnderWhatIsOnIt) {
    const Item bed = Place("bed", kSpot);
    const Item apple = PlaceIn(bed, "apple", {0.5f, 0.92f});
    const auto tapBed = [&] { TapAt(bed, {-0.8f, 0.5f}); };
    // The apple lies on the sheet here, so the tap changes nothing.
    tapBed();
    EXPECT_EQ(Playing(bed), "idle");

    Carry(*apple, {4, -2.5f});
    // With the apple gone this tap opens the bed. The apple then goes in, and the next tap draws
    // the sheet over it, in a layer above the apple's.
    tapBed();
    Carry(*apple, kSpot + Vec2(0.5f, 1.2f));
    tapBed();
    EXPECT_EQ(Playing(bed), "close");
    EXPECT_GT(FindOwn<SkeletonPart>(bed->GetObject())->Layer(), apple->SortingLayer());
    tapBed();
    EXPECT_EQ(Playing(bed), "open");
}

TEST_F(AnimatedItemsTest, TheShowerAnswersOnlyWhileTheCurtainIsAway) {
    const Item bath = Place("bath", kSpot);
    const Vec2 shower{-1, 2.4f};
    const Vec2 tub{0, 0.5f};
    // Track 0 has the curtain and track 1 the water. In the third step the curtain is drawn, so a
    // tap at the shower just moves it away and the water runs on; the same tap then turns the
    // water off.
    const std::tuple<Vec2, const char*, const char*> steps[] = {{shower, "idle", "water-on"},
                                                                {tub, "curtain-on", "water-on"},
                                                                {shower, "curtain-off", "water-on"},
                                                                {shower, "curtain-off", "water-off"}};
    for (const auto& [place, curtain, water] : steps) {
        TapAt(bath, place);
        EXPECT_EQ(Playing(bath, 0), curtain);
        EXPECT_EQ(Playing(bath, 1), water);
    }
}

TEST_F(AnimatedItemsTest, TheDropAnimationWaitsForItsDelay) {
    const Item toy = Place("test_toy", kSpot);
    Carry(*toy, {2, -2.5f});
    // Carry has already let go, yet the drag animation still plays, and the drop animation is
    // there 0.3 seconds later.
    EXPECT_EQ(Playing(toy), "idle2");
    Wait(0.3f);
    EXPECT_EQ(Playing(toy), "idle");
}

TEST_F(AnimatedItemsTest, ACueSoundsInAsManyPassesAsItSaysAndNeverOverItself) {
    const Item toy = Place("test_toy", kSpot);
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {"twice", "chirp", 2}, {"always", "chirp", 4}, {"hurried", "spin", 2}};
    for (const auto& [animation, clip, times] : cases) {
        SkeletonOf(toy).Play(0, animation, true);
        // A set, because one source is seen in many frames and must count once. At 60 frames a
        // second, 210 frames are 3.5 passes of a one-second animation, so `always` starts at 0, 1,
        // 2 and 3 seconds. `hurried` comes round every 0.1 seconds but starts just twice, as its
        // clip is still sounding most times.
        std::unordered_set<Ref<AudioSource>> started;
        for (int frame = 0; frame < 210; ++frame) {
            Step();
            for (const auto& source : Sounding(clip)) started.insert(source);
        }
        EXPECT_EQ(started.size(), times) << animation;
    }
}

TEST_F(AnimatedItemsTest, AnotherAnimationSilencesOnlyThatItemsCues) {
    const Item toys[] = {Place("test_toy", kSpot), Place("test_toy", {2, -2.5f})};
    // A frame apart: the mixer plays one clip once a frame, however many ask for it.
    for (const Item& toy : toys) {
        SkeletonOf(toy).Play(0, "hum");
        Step();
    }
    Wait(1);
    // Both toys must be heard first, or the single source left at the end would prove nothing.
    ASSERT_EQ(Sounding("spin").size(), 2u);
    SkeletonOf(toys[0]).Play(0, "idle");
    Step();
    EXPECT_EQ(Sounding("spin").size(), 1u);
}

}  // namespace
}  // namespace mimsy
