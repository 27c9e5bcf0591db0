/*
 * Tests coroutines run by a component, and events whose handlers belong to entities. The routines
 * write what they reach, with the frame number, into a shared trace, and comparing that text
 * checks order and timing together. Stops, deactivation, destruction and exceptions are triggered
 * from outside and from within a running routine. The event test does the same to a raise while
 * its handlers are being called.
 */
#include "engine/core/Time.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : GameTest {
    void Note(const std::string& what) { trace += Format("{}@{} ", what, Time::Frame()); }

    Routine Nothing() { co_return; }
    // Awaiting a routine that is already done, or a condition already true, costs no frame.
    // Seconds(0) does cost one, while EndOfFrame stays within the frame. Half a second is 30
    // frames, from 1 to 31, and the physics step after frame 40 falls in frame 41 with its own
    // delta of 0.02.
    Routine Waits() {
        Note("start");
        co_await Nothing();
        co_await Until([] { return true; });
        Note("free");
        co_await Seconds(0);
        Note("zero");
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(0.5f);
        Note("half");
        co_await Until([] { return Time::Frame() == 40; });
        co_await NextPhysicsStep();
        Note(Format("step{}", Time::Delta()));
    }
    // The name is taken by value because the coroutine outlives the call; a reference to the
    // caller's temporary would dangle after the first wait. The first note is written before any
    // wait.
    Routine Counts(std::string name) {
        for (;; co_await NextFrame()) Note(name);
    }
    // If the action stops this routine, the code up to the next co_await still runs, so "finishes
    // its step" appears and "goes on" must not.
    Routine Does(std::function<void()> action) {
        action();
        Note("finishes its step");
        co_await NextFrame();
        Note("goes on");
    }
    Routine Calls(std::function<void()> action) {
        co_await Does(action);
        Note("caller goes on");
    }

    Ref<Object> object = Object::Create("owner");
    Ref<Component> owner = object->AddComponent<Component>();
    RoutineSlot slot;
    std::string trace;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    const RoutineHandle handle = owner->StartRoutine(Waits());
    Step(50);
    EXPECT_EQ(trace, "start@0 free@0 zero@1 end@1 half@31 step0.02@41 ");
    EXPECT_TRUE(handle.IsDone());
    // Stopping a finished routine must do no harm.
    handle.Stop();
}

TEST_F(RoutineTest, ItCanBeStoppedFromInsideItsOwnCallStack) {
    const std::function<void()> ways[] = {[&] { slot.Stop(); }, [&] { owner->StopRoutines(); },
                                          [&] { slot.Restart(*owner, Nothing()); }, [&] { object->SetActive(false); }};
    for (const auto& stop : ways) {
        trace.clear();
        slot.Restart(*owner, Calls(stop));
        Step(3);
        // The pattern has to match the whole trace, so a note from the resumed routine or from its
        // caller fails the test.
        EXPECT_THAT(trace, testing::MatchesRegex("finishes its step@[0-9]+ "));
    }
}

TEST_F(RoutineTest, ItOutlivesDisablingButNotDeactivationOrItsOwner) {
    owner->StartRoutine(Counts("a"));
    owner->SetEnabled(false);
    Step();
    object->SetActive(false);
    // Refused because the object is inactive: no note of it is in the trace.
    owner->StartRoutine(Counts("refused"));
    object->SetActive(true);
    owner->StartRoutine(Counts("b"));
    // Takes effect later than the call: "b" still gets frame 2 before it ends with its owner.
    owner->DestroyComponent();
    Step(3);
    EXPECT_EQ(trace, "a@0 a@1 b@1 b@2 ");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    slot.Restart(*owner, Calls([] { throw std::runtime_error("boom"); }));
    Step(2);
    // The exception passes through the inner and the outer routine, so neither writes its note.
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(slot.IsDone());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("boom (in owner")));
}

struct Listener : Entity {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

using EventTest = GameTest;

TEST_F(EventTest, HandlersAreASnapshotThatLosesOnlyTheDead) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    auto mortal = std::make_unique<Listener>();
    for (int copy = 0; copy < 3; ++copy) event->Subscribe(listener, &Listener::Hear);
    // Removes one of the three equal subscriptions, so the raise is heard twice.
    event->Unsubscribe(listener, &Listener::Hear);
    event->Raise(1);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1));

    event->UnsubscribeAll(listener);
    // Must be subscribed first, as it disturbs the raise for the handlers after it. It adds a
    // handler, destroys the owner of the next one, destroys the event itself and throws. The last
    // handler must still hear 2, so the raise cannot depend on the event staying alive.
    event->Subscribe(listener, [&](int) {
        event->Subscribe(listener, [](int) { FAIL() << "subscribed during the raise"; });
        mortal.reset();
        event.reset();
        throw std::runtime_error("boom");
    });
    event->Subscribe(*mortal, [](int) { FAIL() << "its owner is gone"; });
    event->Subscribe(listener, &Listener::Hear);
    event->Raise(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("boom")));
}

}  // namespace
}  // namespace engine
