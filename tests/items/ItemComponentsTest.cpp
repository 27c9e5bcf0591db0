/*
 * Tries out item components on small prefabs defined here, together with a table, an apple and a
 * microwave. The tests place items in a house, then carry or tap them or call a component
 * directly, and read the outcome from the playing animation, the sprite's masking, the particles,
 * the stored items or the sounds. The last three tests work with timing: the chime's "ring" lasts
 * 2 seconds and has its sound cue at 0.5, so their waits are chosen to fall before or after that
 * moment.
 */
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "houses/storage/ItemStorageHandler.h"
#include "items/common/FindOwn.h"
#include "items/common/FreezeSkeletonPhysicsWhenDragging.h"
#include "items/cooking/MicrowaveCook.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

constexpr Vec2 kSpot{0, -2.5f};
// Three units from kSpot, far enough that an item carried here has left the container standing
// there.
constexpr Vec2 kElsewhere{-3, -2.5f};

constexpr const char* kItems = R"(
assets:
  rig:
    class: Rig
    params: {drawing: ~}
    drawing: $drawing
    animations: {idle: {}, idle2: {}}
  chime_rig:
    class: Rig
    params: {drawing: ~}
    drawing: $drawing
    animations: {idle: {}, ring: {length: 2, events: .5 audio/sounds/tick}}
  test_chime:
    extends: items/base/rigged
    with: {kind: items/base/prop, size: 1, picture: items/furniture/jack_in_the_box, rig: test/components/chime_rig}
  test_wobbler:
    extends: items/base/rigged
    with:
      kind: items/base/prop
      size: 1
      picture: items/furniture/jack_in_the_box
      rig: test/components/rig
      parts:
        Driver: {BoneFollower: {bone: lid, mode: Drive}}
        Follower: {BoneFollower: {bone: lid}}
    Prefab: {FreezeSkeletonPhysicsWhenDragging: {}}
  test_sock:
    extends: items/base/prop
    with: {icon: red-apple}
    Prefab:
      ItemMaskInteraction: {}
      EventActionsHandler: {_inputType: OnDrag, _actionEvents: [[ItemMaskInteraction.ShowItemEveryWhere]]}
  test_drum:
    extends: items/base/furniture
    with: {picture: items/furniture/armchair}
    Prefab:
      ItemStorageHandler:
        _spriteMask: Porthole
        surfaceGroups: [{SurfaceName: inside, IsOpenSurface: true, surfaces: [{yPosition: 0.8, width: 1.6}]}]
      children:
        Porthole: {SpriteMask: items/furniture/armchair}
  test_sparkler:
    extends: items/base/prop
    with: {icon: red-apple}
    Prefab:
      ItemParticlesHandler: {_particles: Sparks}
      EventActionsHandler: {_actionEvents: [[ItemParticlesHandler.SwitchParticlesOnOff]]}
      children:
        Sparks: {extends: effects/shimmer}
)";

/// The parts that a new item may be given, and that none in the catalogue has yet.
class ItemComponentsTest : public HouseTest {
protected:
    void SetUp() override {
        AddContent("test/components", kItems);
        EnterHouse();
    }

    static std::string Playing(const Item& item) { return FindOwn<Skeleton>(item->GetObject())->CurrentName(); }
    // Counts sources rather than clips: the same sound playing from two sources counts as two.
    // Sources without a clip are passed over.
    static auto CountPlaying(const std::string& clip) {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        });
    }
    static MaskMode MaskingOf(const Item& item) { return FindOwn<SpriteRenderer>(item->GetObject())->Masking(); }
};

// After a carry the rig plays "idle2" at first and returns to "idle" only within the next half
// second.
TEST_F(ItemComponentsTest, AFrozenRigHoldsStillUntilItHasSettled) {
    const Item toy = Place("test_wobbler", kSpot);
    Carry(*toy, {2, -2.5f});
    EXPECT_EQ(Playing(toy), "idle2");
    Wait(0.5f);
    EXPECT_EQ(Playing(toy), "idle");

    for (const bool active : {false, true}) {
        toy->GetComponent<FreezeSkeletonPhysicsWhenDragging>()->ActivatePhysics(active);
        // Only the follower in Drive mode is switched, as it is the one that moves its bone. The
        // plain follower merely goes along and has to stay on in both passes.
        EXPECT_EQ(Find("Picture/Driver")->GetComponent<BoneFollower>()->IsEnabled(), active);
        EXPECT_TRUE(Find("Picture/Follower")->GetComponent<BoneFollower>()->IsEnabled());
    }
}

TEST_F(ItemComponentsTest, OnlyWhatIsBehindThePortholeIsCutToItAlsoAtTheNextVisit) {
    Place("test_drum", kSpot);
    const Item outside = Place("test_sock", {3, -2.5f});
    // The drum's surface is 0.8 above its base, so a sock let go 1 above it comes down inside. The
    // other sock is never stored and serves as the contrast.
    Carry(*Place("test_sock", kElsewhere), kSpot + Vec2(0, 1));
    EXPECT_EQ(MaskingOf(outside), MaskMode::None);

    ComeBack();
    // Found through the storage, because two items share the id test_sock and only the stored one
    // is meant.
    const Item inside = TheItem("test_drum")->GetComponent<ItemStorageHandler>()->StoredItems().at(0);
    EXPECT_EQ(MaskingOf(inside), MaskMode::Inside);
    // Masking has to follow each move out and in, not just the state that the visit restored.
    Carry(*inside, kElsewhere);
    EXPECT_EQ(MaskingOf(inside), MaskMode::None);
    Carry(*inside, kSpot + Vec2(0, 1));
    EXPECT_EQ(MaskingOf(inside), MaskMode::Inside);
}

TEST_F(ItemComponentsTest, TapsSwitchAnEffectOffAndOn) {
    const Item sparkler = Place("test_sparkler", kSpot);
    const auto sparks = Find("Sparks")->GetComponent<Particles>();
    // The sparks are playing from the start, so the first tap is expected to stop them and the
    // second to start them again.
    for (const bool isOn : {false, true}) {
        TapAt(sparkler, {0, 0.3f});
        EXPECT_EQ(sparks->IsPlaying(), isOn);
    }
}

TEST_F(ItemComponentsTest, AContainerAdoptsThePropsThatWereBuiltIntoIt) {
    const Item table = Place("test_table", kSpot);
    const Item apple = Place("apple", kElsewhere);
    // Setting the parent by hand goes past the usual drop, so the storage has not been told of the
    // apple until AutoInitChildItems() looks through its children.
    apple->GetObject().SetParent(&table->GetObject());
    apple->GetObject().SetPosition(kSpot + Vec2(0, kTableTop));

    const auto storage = table->GetComponent<ItemStorageHandler>();
    storage->AutoInitChildItems(false);
    EXPECT_THAT(storage->StoredItems(), testing::ElementsAre(apple));
    // An adopted apple must also leave the storage like one that was put there by hand.
    Carry(*apple, kElsewhere);
    EXPECT_THAT(storage->StoredItems(), testing::IsEmpty());
    ExpectHouseInOrder();
}

TEST_F(ItemComponentsTest, AButtonCanSwingTheMicrowavesDoor) {
    const Item microwave = Place("microwave", kSpot);
    // The door begins shut, and each call swings it the other way, so the expected names alternate
    // from "open".
    for (const char* swing : {"open", "close", "open"}) {
        microwave->GetComponent<MicrowaveCook>()->OpenCloseMicrowave();
        EXPECT_EQ(Playing(microwave), swing);
    }
}

// Starting an animation anew stops the sounds of its former run. The danger is a cue that has no
// sound of its own any more, or never had one: the stop must then not hit an unrelated sound.
TEST_F(ItemComponentsTest, ReplacingAnAnimationStopsItsCuesAndNoOtherSound) {
    const Item chime = Place("test_chime", kSpot);
    Skeleton& skeleton = *FindOwn<Skeleton>(chime->GetObject());
    const Ref<AudioManager> audio = AudioManager::Get();
    const struct {
        const char* name;
        bool muted;
    } cases[] = {{"after its cue has ended", false}, {"while the effects are muted", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // An unrelated sound, started before any muting, so that it is playing in both cases when
        // the animation is replaced.
        const auto water = audio->PlaySound(Assets::Find<AudioClip>("audio/sounds/water"), kElsewhere, false, true);
        ASSERT_TRUE(water);
        if (each.muted) audio->SetSfxMute();
        skeleton.Play(0, "ring");
        Wait(1);  // Past its cue, which has been heard or not.
        skeleton.Play(0, "ring");
        Step(2);
        // The same call as before the animation, so that the mute does not last beyond its case.
        if (each.muted) audio->SetSfxMute();
        EXPECT_TRUE(water && water->IsPlaying()) << "the sound of something else was stopped";
        audio->StopSound(water);
    }
}

TEST_F(ItemComponentsTest, WithTheEffectsMutedACueIsSilentAtEveryPass) {
    const Item chime = Place("test_chime", kSpot);
    Skeleton& skeleton = *FindOwn<Skeleton>(chime->GetObject());
    AudioManager::Get()->SetSfxMute();
    for (int pass = 0; pass < 2; ++pass) {
        skeleton.Play(0, "ring");
        // Longer than the 2 seconds of "ring", so the second pass follows one that ran to its end.
        Wait(2.2f);
    }
    EXPECT_EQ(CountPlaying("tick"), 0);
}

TEST_F(ItemComponentsTest, ACueCutOffBeforeItsMomentSoundsWhenItsAnimationIsPlayedAgain) {
    const Item chime = Place("test_chime", kSpot);
    Skeleton& skeleton = *FindOwn<Skeleton>(chime->GetObject());
    skeleton.Play(0, "ring");
    // Stops short of the cue at 0.5, so the first run is replaced before it has made a sound.
    Wait(0.2f);
    skeleton.Play(0, "ring");
    // The second run reaches its cue 0.5 seconds after its start, and 0.7 leaves some room.
    // Exactly one source may play it: the run that was cut off must not add its own.
    Await("the cue", [] { return CountPlaying("tick") == 1; }, Frames(0.7f));
    // Replacing a run whose cue never sounded must not end in a complaint about a missing sound.
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("not Found"))));
}

}  // namespace
}  // namespace mimsy
