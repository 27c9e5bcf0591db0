/*
 * Small helpers are checked here for timers, random draws, object pooling, polygon bounds and
 * single services. Random draws are given so few choices that one result, or one set of results,
 * is possible, which keeps the checks exact. The service test places two copies in separate object
 * trees and loads another scene to see which tree survives.
 */
#include "WickFramework/utilities/CodeExtensions.h"
#include "WickFramework/utilities/CoroutineUtils.h"
#include "WickFramework/utilities/ObjectPool.h"
#include "WickFramework/utilities/RandomExtensions.h"
#include "WickFramework/utilities/SoleInstance.h"
#include "engine/physics/Colliders.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using namespace testing;
using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, TimerRisesToOneAndCompletesOnceUnlessStopped) {
    const Ref<Object> owner = Object::Create("Owner");
    std::vector<float> progress;
    int completions = 0;
    const auto start = [&](float seconds) {
        return CoroutineUtils::StartTimer(
            *owner, seconds, [&](float p) { progress.push_back(p); }, [&] { ++completions; });
    };

    // A timer of no length reports 1 and completes inside the call, before a frame has passed.
    start(0);
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(completions, 1);

    progress.clear();
    start(1);
    Wait(1.2f);
    // One second at sixty frames gives about 61 reports, with one either way allowed for rounding.
    EXPECT_NEAR(progress.size(), 61, 1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(completions, 2);

    // Stopping must also suppress the completion, so the count stays at 2.
    CoroutineUtils::StopCoroutineIfExists(start(1));
    Wait(1.2f);
    EXPECT_EQ(completions, 2);
}

TEST_F(UtilitiesTest, DrawsAvoidTheGivenOrderAndTheExcludedNumber) {
    for (int round = 0; round < 20; ++round) {
        // Two entries have one order besides 0, 1, so the result is certain in all twenty rounds.
        EXPECT_THAT(GetShuffledList(2), ElementsAre(1, 0));
        // Ten numbers are asked for, but 0 to 4 without 2 leaves four, and those four are returned
        // without repeats.
        EXPECT_THAT(GetRandomNumbersExcluding(2, 4, 10), UnorderedElementsAre(0, 1, 3, 4));
        EXPECT_EQ(GetRandomExcluding(3, 3, 4), 4);
        EXPECT_EQ(GetRandom(std::vector{1, 2, 3}, [](int n) { return n % 2 == 0; }), 2);
    }
    EXPECT_THAT(GetShuffledList(-1), IsEmpty());
    EXPECT_THAT(GetRandomNumbersExcluding(2, 4, 2), SizeIs(2));
    // With 3 as both ends and also excluded, no number is left to draw, which is an error and not
    // an endless search.
    EXPECT_THROW(GetRandomExcluding(3, 3, 3), std::invalid_argument);
    EXPECT_THROW(GetRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilitiesTest, FullPoolDestroysWhatItCannotKeep) {
    int made = 0;
    std::vector<int> destroyed;
    // The pool keeps one idle item. Releasing 1 fills it, so releasing 2 destroys that item; the
    // next two calls then give 1 back and make 3.
    ObjectPool<int> pool([&] { return ++made; }, {}, {}, [&](int item) { destroyed.push_back(item); }, 1, 1);
    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    pool.Release(second);

    EXPECT_THAT(destroyed, ElementsAre(second));
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get(), 3);
}

TEST_F(UtilitiesTest, PolygonBoundsAreThoseOfTheFirstPath) {
    const auto collider = Object::Create("Shape")->AddComponent<engine::PolygonCollider>();
    // The second path reaches 10 on both axes and must not widen the result, which spans 1 to 2
    // across and 1 to 4 up.
    collider->SetPaths({{{1, 1}, {2, 1}, {1, 4}}, {{9, 9}, {10, 9}, {9, 10}}});
    EXPECT_EQ(GetLocalBoundsFromPolygonCollider(*collider), (engine::Rect{{1, 1}, {2, 4}}));
}

/// A service that every scene may place again.
class Service : public engine::Component {
public:
    inline static engine::Ref<Service> instance;
    bool kept = false;

protected:
    // This runs while the component is being added, so the tests can read the outcome straight
    // away.
    void OnCreate() override { kept = KeepAsSoleInstance(*this, instance); }
};

TEST_F(UtilitiesTest, OnlyTheFirstCopyOfAServiceIsKeptAndItsWholeTreeOutlastsALoad) {
    AddContent("elsewhere", "scene: Elsewhere");
    // The service sits on a child, so keeping that object alone would not be enough: its root has
    // to survive too.
    const Ref<Object> tree = Spawn("{children: {Service: {}}}");
    const Ref<Service> first = tree->Child(0)->AddComponent<Service>();
    const Ref<Object> again = Object::Create("Again");
    const Ref<Service> copy = again->AddComponent<Service>();
    EXPECT_TRUE(first->kept);
    EXPECT_FALSE(copy->kept);

    engine::Scenes::Load("Elsewhere");
    Step(5);
    EXPECT_TRUE(tree) << "the service's root comes along with it";
    EXPECT_FALSE(again);
    EXPECT_TRUE(Service::instance == first);
}

}  // namespace
}  // namespace wick
