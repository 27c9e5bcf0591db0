/*
 * Plays short animations on a small rig and checks where bones, pictures and parts end up,
 * covering tracks, queues, mixes, skins, followers, springs and drawing. The fixture puts the rig
 * into content and keeps one skeleton on it, whose ended and interrupted animations are written to
 * `heard`. Tests call Play or Queue, let time pass with Step or Wait, then compare the pose or
 * that list. A hundred units in the rig make one in the world, so a key of 100 reads back as 1.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Stage.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/SkeletonPart.h"
#include "support/GameTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// `mix: 0` makes one animation replace another at once, which lets the tests expect exact
// positions right after a switch. `hand-*` stands for a left and a right hand placed as mirror
// images, at -100 and 100. `right` lasts one second, as its last key says, so its event at 50%
// falls at half a second. `up` and `right` key one axis each and `turned` only the rotation, so
// whatever they leave alone must come from elsewhere.
constexpr const char* kRig = R"(
class: Rig
drawing: workshop/skeletons/jack
mix: 0
bones:
  pin: {at: [0, 0]}
  hand-*: {parent: pin, at: [100, 0]}
  bobble: {spring: 1}
skins:
  happy: {eyes: joy}
  open: {lid: none}
animations:
  right: {pin.x: "0 0, 1 100 linear", events: "0 off, 50% half 7"}
  up: {pin.y: "0 0, .5 100 linear"}
  far: {pin.x: 300, pin.y: 300, length: 1}
  left: {mirror: right}
  back: {reverse: right}
  turned: {pin.rot: 90}
  spread: {hand-*.x: 50, "wing?.rot": 5}
  peek: {head.order: front}
)";

class SkeletonTest : public GameTest {
protected:
    SkeletonTest() {
        AddContent("test/rig", kRig);
        Make("Skeleton: test/rig");
    }

    // Makes the new skeleton the one that the helpers look at. It neither destroys the former one
    // nor empties `heard`. The subscriptions are tied to the new skeleton itself.
    void Make(const std::string& yaml) {
        skeleton = Spawn(yaml)->GetComponent<Skeleton>();
        skeleton->Completed.Subscribe(*skeleton, [this](TrackEntry& entry) { heard.push_back("end " + entry.Name()); });
        skeleton->Interrupted.Subscribe(*skeleton,
                                        [this](TrackEntry& entry) { heard.push_back("cut " + entry.Name()); });
    }
    /// To within a frame of the animations above.
    testing::AssertionResult IsAt(Vec2 expected, const std::string& bone = "pin") const {
        const Vec2 actual = skeleton->BonePosition(bone);
        return testing::AssertionResult(Distance(actual, expected) < 0.04f) << Format("it is at {}", actual);
    }
    // Gives null when the pose shows no picture on the bone, which is how a hidden lid is
    // recognised.
    const Sprite* PictureOn(const std::string& bone) const {
        const auto& pictures = skeleton->CurrentPose().Pictures();
        const auto found = std::ranges::find(pictures, FindBone(skeleton->Rig()->Bones(), bone), &PosedPicture::bone);
        return found == pictures.end() ? nullptr : found->sprite;
    }

    Ref<Skeleton> skeleton;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, KeysCanBeMirroredReversedAndPaired) {
    // All are read at a quarter of a second. `right` has gone 25 of 100 units, `left` as far the
    // other way, and `back` has 75 left. `turned` swings the hand from (1, 0) to (0, 1) around the
    // pin, and `spread` moves each hand 50 units outwards.
    const std::tuple<const char*, const char*, Vec2> cases[] = {
        {"right", "pin", {0.25f, 0}}, {"left", "pin", {-0.25f, 0}},    {"back", "pin", {0.75f, 0}},
        {"turned", "hand-r", {0, 1}}, {"spread", "hand-r", {1.5f, 0}}, {"spread", "hand-l", {-1.5f, 0}}};
    for (const auto& [animation, bone, expected] : cases) {
        // No frame passes before the position is read, so the pose must follow SetTime at once.
        skeleton->Play(0, animation)->SetTime(0.25f);
        EXPECT_TRUE(IsAt(expected, bone)) << animation;
    }
    skeleton->Play(0, "peek");
    // Only the head is keyed to the front, yet the eyes come last: they move along with it and
    // stay above it.
    EXPECT_EQ(skeleton->CurrentPose().Pictures().back().sprite, PictureOn("eyes"));
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysUntilItIsEmptied) {
    skeleton->Play(1, "up");
    skeleton->Play(0, "far");
    Wait(1);
    // `up` keys only y and holds its last value of 1, so x comes from `far` on the track below.
    EXPECT_TRUE(IsAt({3, 1}));
    skeleton->PlayEmpty(1, 1);
    Wait(0.5f);
    // Halfway through emptying the track over one second, y lies midway between 1 from `up` and 3
    // from `far`.
    EXPECT_TRUE(IsAt({3, 2}));
    Wait(0.6f);
    // After 1.1 seconds the emptying is over and the track has no entry left.
    EXPECT_FALSE(skeleton->Current(1));
    skeleton->ClearTrack(0);
    EXPECT_TRUE(IsAt({0, 0}));
}

TEST_F(SkeletonTest, AOneShotEndsOnceAndHoldsWhileALoopEndsAtEveryPass) {
    skeleton->Keyed.Subscribe(*skeleton, [this](TrackEntry&, const KeyedEvent& event) {
        heard.push_back(Format("{} {}", event.name, event.value));
    });
    skeleton->Play(0, "right");
    Wait(3);
    // Three seconds cover the length three times, but each event comes once. The event at time 0
    // is not skipped.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("off 0", "half 7", "end right"));
    EXPECT_TRUE(skeleton->Current(0)->IsComplete());
    EXPECT_TRUE(IsAt({1, 0}));

    skeleton->SetSpeed(2);
    skeleton->Play(0, "right", true);
    Wait(0.8f);
    // At double speed 0.8 seconds cover 1.6 passes: one whole pass, then the start and the middle
    // of the next. The first animation had finished but still held the track, so replacing it
    // counts as a cut.
    EXPECT_THAT(heard, ElementsAre("cut right", "off 0", "half 7", "end right", "off 0", "half 7"));
}

TEST_F(SkeletonTest, AQueuedAnimationStartsAtTheEndOfThePassOrAsItsDelaySays) {
    struct Case {
        bool loops;
        float queuedAt, delay, startsAt;
    };
    // Times in seconds, with `queuedAt` and `startsAt` counted from the Play call. With no delay,
    // the next one waits for the end of the running pass: a loop queued at 1.5 gives way at 2. A
    // negative delay counts back from the end, 1 - 0.4 = 0.6, and a positive one counts from the
    // start of the animation before it.
    for (const Case& each :
         {Case{false, 0, 0, 1}, {true, 1.5f, 0, 2}, {false, 0, -0.4f, 0.6f}, {false, 0, 1.5f, 1.5f}}) {
        skeleton->Play(0, "right", each.loops);
        Wait(each.queuedAt);
        skeleton->Queue(0, "up", false, each.delay);
        // Looks 0.05 seconds before and after the expected start, so rounding to whole frames does
        // not matter.
        Wait(each.startsAt - each.queuedAt - 0.05f);
        EXPECT_EQ(skeleton->CurrentName(), "right") << each.startsAt;
        Wait(0.1f);
        EXPECT_EQ(skeleton->CurrentName(), "up") << each.startsAt;
    }
    skeleton->Queue(3, "far");
    // On an empty track, a queued animation is current immediately.
    EXPECT_EQ(skeleton->CurrentName(3), "far");
}

TEST_F(SkeletonTest, AHandlerMayPlayAnotherAnimationWhichDropsTheQueue) {
    // The handler belongs to this one entry, so the end of `far` does not start it again.
    skeleton->Play(0, "up")->Completed.Subscribe(*skeleton, [this](TrackEntry&) { skeleton->Play(0, "far"); });
    const Ref<TrackEntry> dropped = skeleton->Queue(0, "right");
    Wait(2);
    // `up` ends at half a second and is then cut by the handler's Play. `far` lasts one second and
    // ends within the two waited for.
    EXPECT_THAT(heard, ElementsAre("end up", "cut up", "end far"));
    EXPECT_FALSE(dropped);
    EXPECT_THROW(skeleton->Play(0, "missing"), std::invalid_argument);
    // An unknown name throws before it disturbs what is playing.
    EXPECT_EQ(skeleton->CurrentName(), "far");
}

TEST_F(SkeletonTest, AMixTimeHoldsForItsPairOnly) {
    skeleton->Rig()->SetMix("turned", "far", 1);
    skeleton->Play(0, "turned");
    Step();
    skeleton->Play(0, "far");
    Wait(0.5f);
    // Halfway through the one second set for this pair, the pin is midway between (0, 0) and (3,
    // 3).
    EXPECT_TRUE(IsAt({1.5f, 1.5f}));
    skeleton->Play(0, "turned");
    // The way back has no mix of its own and uses the rig's 0, so the switch shows without a
    // frame.
    EXPECT_TRUE(IsAt({0, 0}));
}

TEST_F(SkeletonTest, SkinsCombineShowAtOnceAndPassToClones) {
    const Sprite* plainEyes = PictureOn("eyes");
    const std::string skins[] = {"happy", "missing", "open"};
    // The unknown skin in the middle must not keep the ones around it from taking effect: `happy`
    // changes the eyes and `open` removes the lid.
    skeleton->CombineSkins("Both", skins);
    skeleton = Instantiate(skeleton);
    EXPECT_EQ(skeleton->SkinName(), "Both");
    EXPECT_NE(PictureOn("eyes"), plainEyes);
    EXPECT_FALSE(PictureOn("lid"));
    skeleton->SetSkin("happy");
    // With `happy` alone the lid returns, again without a frame in between.
    EXPECT_TRUE(PictureOn("lid"));
}

TEST_F(SkeletonTest, TheRigCanBeSwappedWhileInactiveAndTimeThenStandsStill) {
    Make("{active: false, Skeleton: {rig: cast/mimsy/rig, animation: Common/idle}}");
    skeleton->SetRig(Assets::Load<Rig>("test/rig"));
    // A new rig empties the tracks, since the entry that was playing belonged to the old one.
    EXPECT_FALSE(skeleton->Current(0));
    skeleton->Play(0, "right");
    Wait(1);
    skeleton->GetObject().SetActive(true);
    Wait(0.5f);
    // The second spent inactive does not count; only the half second after activation moves the
    // pin.
    EXPECT_TRUE(IsAt({0.5f, 0}));
}

TEST_F(SkeletonTest, AnObjectFollowsABoneOrDrivesIt) {
    Make("{scale: [-2, 2], Skeleton: {rig: test/rig, animation: turned}, children: {hand-r: {BoneFollower: {}}}}");
    const Ref<BoneFollower> follower = skeleton->GetComponentInDescendants<BoneFollower>();
    Object& hand = follower->GetObject();
    Step();
    // The hand bone sits at (0, 1) with its x axis pointing up, so one unit along it is (0, 2) in
    // the skeleton and (0, 4) after its scale of 2.
    EXPECT_LT(Distance(hand.PointToWorld(Vec2(1, 0)), Vec2(0, 4)), 0.001f);

    follower->SetMode(BoneMode::Drive);
    hand.SetPosition(Vec2(5, 1));
    Step();
    EXPECT_TRUE(IsAt({5, 1}, "hand-r"));
    follower->SetMode(BoneMode::Follow);
    // A scale of zero cannot be undone by dividing. The follower must recover from that frame once
    // the scale is 1 again.
    skeleton->GetObject().SetLocalScale(0.0f);
    Step();
    skeleton->GetObject().SetLocalScale(1.0f);
    Step();
    EXPECT_LT(Distance(Vec2(hand.Position()), Vec2(0, 1)), 0.001f);
}

TEST_F(SkeletonTest, ASpringTrailsBehindMovementAndComesToRest) {
    Spawn("Camera: {}");
    // Sideways part of the bone's y axis: 0 when it stands upright, negative when it tips to the
    // left.
    const auto lean = [this] { return skeleton->BoneToWorld("bobble").y.x; };
    const auto move = [this](Vec2 to) {
        skeleton->GetObject().SetPosition(to);
        Step();
    };
    Step(2);
    move({0.2f, 0});
    // The skeleton jumps to the right, so the bone lags behind to the left.
    EXPECT_LT(lean(), -0.1f);
    Wait(3);
    EXPECT_NEAR(lean(), 0, 0.01f);
    skeleton->SetInertia({0, 0});
    move({0, 0});
    // Without inertia the same jump back no longer reaches the spring.
    EXPECT_NEAR(lean(), 0, 0.01f);
}

TEST_F(SkeletonTest, APartSortsByItselfAndReportsItsShapeOnlyWhenThatChanges) {
    // Removes the fixture's skeleton so that it cannot show up in the captured picture.
    skeleton->GetObject().Destroy();
    Make(R"(
Skeleton: workshop/skeletons/jack_rig
children:
  Camera: {position: [0, 0.15], Camera: {}}
  Cover: {SpriteRenderer: {sprite: workshop/drawing/shapes/tile, fill: Tiled, size: [9, 9], color: black, order: 1}}
  Front: {SkeletonPart: {bones: [box], order: 2}}
)");
    const Ref<SkeletonPart> part = skeleton->Parts().at(0);
    int changes = 0;
    part->MeshChanged.Subscribe(*part, [&](SkeletonPart&) { ++changes; });
    // The black cover has order 1 and the part order 2. A green value above 100 therefore means
    // that the box is drawn in front of the cover.
    const auto green = [] { return Use<Stage>().Capture().At(640, 360).g; };
    Wait(1);
    // Over a whole second without an animation, only the first shape is reported.
    EXPECT_EQ(changes, 1);
    EXPECT_GT(green(), 100);
    EXPECT_NEAR(part->Bounds().Width(), 1.5f, 0.15f);

    skeleton->Play(0, "open");
    Wait(0.15f);
    // While `open` moves the box, changes are reported again and again within 0.15 seconds.
    EXPECT_GT(changes, 5);
    EXPECT_GT(skeleton->Mesh().vertices.size(), part->Mesh().vertices.size());
    part->SetEnabled(false);
    Step();
    // Without the part nothing of the box is left in front of the cover, which turns the pixel
    // dark.
    EXPECT_LT(green(), 100);
}

TEST_F(SkeletonTest, OnACanvasAUnitIsAHundredPixels) {
    const Ref<Object> canvas =
        Spawn("{Canvas: {}, children: {Jack: {CanvasSkeleton: {rig: test/rig, animation: right}}}}");
    const Ref<Puppet> puppet = canvas->GetComponentInDescendants<Puppet>();
    Wait(0.5f);
    // After half a second the pin is half a unit along, which is 50 pixels on the canvas. The
    // tolerance of 2 leaves room for a frame.
    EXPECT_NEAR(canvas->Child(0)->PointToLocal(puppet->BonePosition("pin")).x, 50, 2);
}

TEST_F(SkeletonTest, MistakesInContentNameTheirLineAndAHint) {
    const std::pair<std::string, std::string> templates[] = {
        {"Skeleton: {rig: test/rig, animation: rigth}", "'right'"},
        {"Skeleton: {rig: test/rig, skin: hapy}", "'happy'"},
        {"{Skeleton: test/rig, children: {A: {BoneFollower: haed}}}", "'head'"},
        {"{Skeleton: test/rig, SkeletonPart: {bones: [boxx]}}", "'box'"}};
    for (const auto& [yaml, hint] : templates) {
        EXPECT_THAT([&] { Spawn("\n" + yaml); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:2"), HasSubstr(hint))));
    }
    const std::pair<std::string, std::string> rigs[] = {{"animations: {a: {haed.x: 1}}", "'head'"},
                                                        {"animations: {a: {head.rott: 1}}", "'rot'"},
                                                        {"animations: {a: {eyes.show: joi}}", "'joy'"},
                                                        {"animations: {a: {use: a}}", "builds on itself"},
                                                        {"animations: {a: {head.x: '1 0, .5 1'}}", "order"},
                                                        {"skins: {a: {eyess: joy}}", "'eyes'"},
                                                        {"bones: {head: {parent: eyes}}", "depends on itself"}};
    // Each broken rig gets its own path, from test/bad1 to test/bad7, so no load can meet the
    // content of another.
    for (int number = 0; const auto& [yaml, hint] : rigs) {
        const std::string path = Format("test/bad{}", ++number);
        AddContent(path, "class: Rig\ndrawing: workshop/skeletons/jack\n" + yaml);
        EXPECT_THAT([&] { Assets::Load<Rig>(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path + ".yaml:3"), HasSubstr(hint))));
    }
}

}  // namespace
