/*
 * Checks references marked kOrOwn, which fall back to the component or object beside them when
 * content leaves them empty. Leaner copies its probe reference in its validate and create hooks,
 * so the tests can tell not only what was filled in but also that it was there in time. The same
 * rule is followed through spawned content, clones, components added by code and required fields.
 */
#include "engine/scene/Probe.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using OwnFallbackTest = GameTest;

/// Leans on a Probe and an object, which are its own unless content names others. It notes what it had in each hook.
class Leaner : public Component {
public:
    static void Describe(Schema<Leaner>& schema) {
        schema.Field("probe", &Leaner::probe, kOrOwn).Field("holder", &Leaner::holder, kOrOwn);
    }

    Ref<Probe> probe;
    Ref<Object> holder;
    // Copies taken inside the hooks. Filling the reference only after a hook would leave its copy
    // empty, even if `probe` looks right later.
    Ref<Probe> probeAtValidate;
    Ref<Probe> probeAtCreate;

private:
    void OnValidate() override { probeAtValidate = probe; }
    void OnCreate() override { probeAtCreate = probe; }
};

/// Content must name a Probe, or put one beside it.
class NeedyLeaner : public Leaner {
public:
    static void Describe(Schema<NeedyLeaner>& schema) {
        // Extends Component rather than Leaner, so `probe` is declared once, as required, and not
        // on top of Leaner's optional field.
        schema.Extends<Component>().Required("probe", &NeedyLeaner::probe, kOrOwn);
    }
};

ENGINE_REGISTER(Leaner);
ENGINE_REGISTER(NeedyLeaner);

// Turns an empty reference into "nothing", so that the case with no owner can be compared like the
// others.
std::string OwnerOf(const Ref<Probe>& probe) { return probe ? probe->GetObject().Name() : "nothing"; }

TEST_F(OwnFallbackTest, AnEmptyReferenceLeadsToTheOwnObjectAndANamedOneWins) {
    struct Case {
        std::string components;
        std::string probeOwner;
    };
    // The order of the two components makes no difference, and an explicit `~` counts as left out.
    // A named Kid wins even where the root has a Probe of its own.
    const Case cases[] = {
        {"Probe: {}\nLeaner: {}", "root"},
        {"Leaner: {}\nProbe: {}", "root"},
        {"Probe: {}\nLeaner: {probe: ~}", "root"},
        {"Probe: {}\nLeaner: {probe: Kid}", "Kid"},
        {"Leaner: {probe: Kid}", "Kid"},
        // Neither a child's nor a parent's counts as its own.
        {"Leaner: {}", "nothing"},
    };
    for (const auto& [components, probeOwner] : cases) {
        // Each root has a child with a Probe, so the last case shows that children are not
        // searched.
        const Ref<Object> root = Spawn("name: root\n" + components + "\nchildren: {Kid: {Probe: {}}}");
        const Ref<Leaner> leaner = root->GetComponent<Leaner>();
        EXPECT_EQ(OwnerOf(leaner->probe), probeOwner) << components;
        // No case names a holder, so it falls back to the root each time.
        EXPECT_EQ(leaner->holder, root) << components;
        EXPECT_EQ(OwnerOf(leaner->probeAtCreate), probeOwner) << components;
    }
    const Ref<Object> parent = Spawn("{Probe: {}, children: {Kid: {Leaner: {}}}}");
    // The other direction: a Probe on the parent is not taken either.
    EXPECT_EQ(OwnerOf(parent->Child(0)->GetComponent<Leaner>()->probe), "nothing");
}

TEST_F(OwnFallbackTest, ItIsFilledBeforeTheTemplateIsCheckedAndEachCloneHasItsOwn) {
    // Kid has its own Probe but names its parent's, so both leaners must end up at the Probe of
    // the root.
    AddContent("test/leaning", "{Probe: {}, Leaner: {}, children: {Kid: {Probe: {}, Leaner: {probe: ..}}}}");
    const Ref<Object> original = Assets::Load<Object>("test/leaning");
    // The template itself is validated, and the fallback must already be in place then.
    EXPECT_EQ(original->GetComponent<Leaner>()->probeAtValidate, original->GetComponent<Probe>());

    // A second clone shows that the references lead into each copy and not to the template or to
    // the clone before it.
    for (int round = 0; round < 2; ++round) {
        const Ref<Object> clone = Instantiate(original);
        const Ref<Leaner> top = clone->GetComponent<Leaner>();
        const Ref<Leaner> kid = clone->Child(0)->GetComponent<Leaner>();
        EXPECT_EQ(top->probe, clone->GetComponent<Probe>());
        EXPECT_EQ(top->holder, clone);
        EXPECT_EQ(kid->probe, clone->GetComponent<Probe>());
        EXPECT_EQ(kid->holder, clone->Child(0));
    }
}

TEST_F(OwnFallbackTest, AComponentThatCodeAddsFindsItsOwnBeforeItsFirstHook) {
    const Ref<Object> object = Object::Create("made");
    // Added before the Leaner, which needs its neighbour to be there by its create hook.
    const Ref<Probe> probe = object->AddComponent<Probe>();
    const Ref<Leaner> leaner = object->AddComponent<Leaner>();
    EXPECT_EQ(leaner->probeAtCreate, probe);
    EXPECT_EQ(leaner->holder, object);
}

TEST_F(OwnFallbackTest, ARequiredOneFailsOnlyWhenNeitherContentNorItsObjectGivesIt) {
    EXPECT_NO_THROW(Spawn("{Probe: {}, NeedyLeaner: {}}"));
    EXPECT_NO_THROW(Spawn("{NeedyLeaner: {probe: Kid}, children: {Kid: {Probe: {}}}}"));
    // The child's Probe does not help unless content names it, and the message mentions both ways
    // to supply one.
    EXPECT_THAT([&] { Spawn("{NeedyLeaner: {}, children: {Kid: {Probe: {}}}}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("needs a value for 'probe', or a Probe on its object")));
}

}  // namespace
}  // namespace engine
