/*
 * Checks the order in which PriorityEvent runs its handlers and what becomes of those that are
 * skipped, removed or destroyed. Handlers add letters to `heard`, so the string from Invoke shows
 * who ran and when. The fixture is an Entity so that it can own subscriptions.
 */
#include "houses/views/PriorityEvent.h"

#include <gmock/gmock.h>

namespace mimsy {
namespace {

class PriorityEventTest : public testing::Test, public engine::Entity {
public:
    void Note() { heard += 'n'; }
    void NoteAndLeave() {
        heard += 'l';
        event.Unsubscribe(*this, &PriorityEventTest::NoteAndLeave, 0);
    }

protected:
    void Add(char letter, int priority, Ignorable ignorable = Ignorable::Yes) {
        event.Subscribe(*this, [this, letter] { heard += letter; }, priority, ignorable);
    }
    std::string Invoke() {
        event.Invoke();
        return std::exchange(heard, {});
    }

    PriorityEvent event;
    std::string heard;
};

TEST_F(PriorityEventTest, RunsByGroupThenPriorityThenSubscription) {
    // X and Y cannot be ignored, so they run before the rest whatever their numbers. Turning the
    // priorities round leaves b before c: both have priority 1, and b subscribed first.
    for (const auto& [higherFirst, expected] : {std::pair(false, "XYabcd"), std::pair(true, "YXdbca")}) {
        event = PriorityEvent(higherFirst);
        Add('d', 4);
        Add('b', 1);
        Add('Y', 9, Ignorable::No);
        Add('a', 0);
        Add('c', 1);
        Add('X', 4, Ignorable::No);
        EXPECT_EQ(Invoke(), expected);
    }
}

TEST_F(PriorityEventTest, AHandlerThatCannotBeIgnoredCallsOffTheRestOnce) {
    Add('a', 0);
    bool hooks = true;
    // The exchange gives true on the first run and false on the second, so 'a' is skipped just
    // once.
    event.Subscribe(*this, [&] { event.IgnoreOnce = std::exchange(hooks, false); }, 0, Ignorable::No);
    EXPECT_EQ(Invoke(), "");
    EXPECT_FALSE(event.IgnoreOnce);
    EXPECT_EQ(Invoke(), "a");

    Add('X', 0, Ignorable::No);
    event.IgnoreActions = true;
    EXPECT_EQ(Invoke() + Invoke(), "XX");
}

TEST_F(PriorityEventTest, UnsubscribingTakesOneCopyAtItsOwnPriority) {
    event.Subscribe(*this, &PriorityEventTest::Note, 0);
    event.Subscribe(*this, &PriorityEventTest::Note, 0);
    event.Unsubscribe(*this, &PriorityEventTest::Note, 1);
    EXPECT_EQ(Invoke(), "nn");
    event.Unsubscribe(*this, &PriorityEventTest::Note, 0);
    EXPECT_EQ(Invoke(), "n");
    EXPECT_THROW(event.Subscribe(*this, PriorityEvent::Handler(), 0), std::invalid_argument);
}

TEST_F(PriorityEventTest, HandlersMayLeaveOrBeDestroyedWhileItRuns) {
    auto mortal = std::make_unique<engine::Entity>();
    event.Subscribe(*this, &PriorityEventTest::NoteAndLeave, 0);
    // Runs before the handler that `mortal` owns, having subscribed earlier at the same priority.
    // That handler must then be passed over in the very same run.
    event.Subscribe(*this, [&] { mortal.reset(); }, 1);
    event.Subscribe(*mortal, [this] { heard += '!'; }, 1);
    Add('b', 1);
    EXPECT_EQ(Invoke(), "lb");
    EXPECT_EQ(Invoke(), "b");
}

}  // namespace
}  // namespace mimsy
