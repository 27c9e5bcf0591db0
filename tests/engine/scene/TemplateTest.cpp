/*
 * Checks how YAML content becomes live objects: references, clones, bound events, error messages,
 * delayed loading and folder listings. Tests spawn text directly or add it under an asset path
 * first, then read the fields or the trace of the probes in it. Spawn and Instantiate give their
 * object at once, whereas the calls ending in Later need further frames before they call back.
 */
#include "engine/scene/Probe.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = GameTest;

TEST_F(TemplateTest, EachPlacementAndEachCloneKeepsItsOwnWiring) {
    // The two probes form a ring: the outer one names its child Inner, and Inner names its parent
    // with `..`.
    AddContent("test/pair", "{Probe: {partner: Inner, mood: Wild}, children: {Inner: {Probe: {partner: ..}}}}");
    const Ref<Object> root = Spawn(R"(
Probe: {things: [Right/Inner, test/pair]}
children: {Left: {extends: test/pair}, Right: {extends: test/pair, Probe: {things: [Left]}}})");
    const Ref<Probe> right = Find("Right")->GetComponent<Probe>();
    // Left holds an Inner too, so the partner has to be looked up within the placement it belongs
    // to.
    EXPECT_EQ(right->partner->GetObject().Parent(), Find("Right"));
    EXPECT_THAT(root->GetComponent<Probe>()->things,
                ElementsAre(Find("Right/Inner"), Assets::Load<Object>("test/pair")));

    // Passing a component clones its whole object and returns the matching component of the copy.
    const Ref<Probe> clone = Instantiate(right, {.parent = root, .position = Vec3(5, 6, 0)});
    // Two steps around the ring lead back to the clone, so both references moved to the copy.
    // `things` points outside the copied part and therefore still names the Left in the scene.
    EXPECT_EQ(clone->partner->partner, clone);
    EXPECT_THAT(clone->things, ElementsAre(Find("Left")));
    EXPECT_EQ(clone->mood, Probe::Mood::Wild);
    EXPECT_EQ(clone->GetObject().Position(), Vec3(5, 6, 0));
}

TEST_F(TemplateTest, BoundEventsCallWithConstantsOrWhatTheyCarry) {
    Spawn("{name: service, EarlyProbe: {}}");
    const Ref<Object> guest = Spawn("{name: guest, Probe: {}}");
    const Ref<Object> a = Spawn(R"(
name: a
Probe:
  onPoke: [Probe.Meet, {Probe.Meet: [.], on: b}, {Object.SetActive: false, on: b}, {EarlyProbe.Note: [hello]}]
children: {b: {Probe: {}}})");
    Probe::Take();
    a->GetComponent<Probe>()->onPoke.Raise(guest);
    // Without arguments, Meet receives the guest that the event carries, while `[.]` is a constant
    // that leads to a itself. `on: b` calls another object. Neither a nor b has an EarlyProbe, so
    // the last call goes to the one on `service`.
    EXPECT_EQ(Probe::Take(), "a.meet:guest b.meet:a b.disable service.hello");
}

TEST_F(TemplateTest, MistakesNameFileLineAndAHint) {
    const std::pair<std::string, std::string> cases[] = {
        {"Porbe: {}", "Unknown class 'Porbe'. Did you mean 'Probe'?"},
        {"Probe: {modo: Calm}", "no field 'modo'. Did you mean 'mood'?"},
        {"Probe: {mood: Wilde}", "Did you mean 'Wild'?"},
        {"Probe: {things: 3}", "Expected a list for 'things'"},
        {"Probe: {partner: Kidd}", "no object 'Kidd' here. Did you mean 'Kid'?"},
        {"Probe: {partner: Kid}", "has no Probe"},
        {"Probe: {partner: test/nowhere}", "There is no asset 'test/nowhere'"},
        {"Probe: {onPoke: [Probe.Meeet]}", "Did you mean 'Meet'?"},
        {"Probe: {onPoke: [Probe.Note]}", "takes 1 argument(s)"},
        {"NeedyProbe: {partner: ~}", "needs a value for 'partner'"},
        {"positon: [1, 2]", "Did you mean 'position'?"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Spawn("children: {Kid: {}}\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2: "), HasSubstr(message))));
    }
}

TEST_F(TemplateTest, LoadsFinishInOrderInALaterFrameAndOnlyForLivingOwners) {
    AddContent("test/toys", "assets: {b: {labels: [TestToy]}, a: {labels: [TestToy], resource: Toy A}, c: {}}");
    const Ref<Object> owner = Object::Create("owner");
    const Ref<Object> doomed = Object::Create("doomed");
    std::string trace;
    // Adds the object's name, or a dash when the callback receives an empty reference.
    const auto note = [&](Ref<Object> made) { trace += made ? made->Name() : "-"; };
    const AssetLink<Object> toy("Toy A");

    (*Probe::on)["asker.start"] = [&](Probe&) {
        Assets::InstantiateLater(*owner, toy, {.parent = owner}, note);
        Assets::InstantiateLater(*doomed, toy, {.parent = owner}, note);
        Assets::InstantiateLater(*owner, toy, {.parent = doomed}, note);
        Assets::LoadLater(*owner, AssetLink<Object>("test/none"), note);
        Assets::WithLabelLater<Object>(*owner, "TestToy", [&](auto all) { trace += std::to_string(all.size()); });
        // The requests are already made when their owner or parent goes away at the end of this
        // frame.
        doomed->Destroy();
    };
    Spawn("{name: asker, Probe: {}}");
    Step();
    // Nothing is delivered in the frame that asked.
    EXPECT_EQ(trace, "");
    Step();
    // The first request gives "a" and the second is dropped with its owner. The destroyed parent
    // and the missing asset give a dash each, and two assets carry the label.
    EXPECT_EQ(trace, "a--2");
    EXPECT_EQ(owner->ChildCount(), 1);
    // Only the missing asset is logged; the destroyed parent is not.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("test/none")));
}

TEST_F(TemplateTest, AFolderHoldsWhatItsPathsOrResourceNamesPutInItOnceEach) {
    AddContent("test/box",
               "assets: {b: {}, a: {resource: shelf/Zed}, c: {resource: Alpha}, d: {resource: test/box/d2}}");
    const auto names = [](std::string_view folder) {
        std::vector<std::string> found;
        for (const Ref<Object>& each : Assets::InFolder<Object>(folder)) found.push_back(each->Name());
        return found;
    };

    // In order of resource name, those without one first, and then in the order in which they were added.
    EXPECT_THAT(names("test/box"), ElementsAre("b", "c", "a", "d"));
    // d belongs here by its path and by its resource name, yet is listed once.
    EXPECT_THAT(names("test"), ElementsAre("b", "c", "a", "d"));
    // No path starts with shelf; only the resource name of a puts it there.
    EXPECT_THAT(names("shelf"), ElementsAre("a"));
    // A folder must match a whole part of the path, so the beginning of "box" finds nothing.
    EXPECT_THAT(names("test/bo"), ElementsAre());
}

}  // namespace
}  // namespace engine
