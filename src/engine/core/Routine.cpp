/*
 * Runs coroutines across frames on behalf of owning entities. Starting a routine wraps it in a
 * task, which the scheduler stores and resumes at once up to its first wait. Each wait records the
 * suspended frame and its condition in the task, and Run resumes the task when the matching phase
 * comes and the condition holds. Awaited routines share their caller's task, so one stop ends the
 * whole chain. Handles refer to tasks weakly; the scheduler's list keeps them alive.
 */
#include "engine/core/Routine.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct detail::RoutineTask {
    Ref<const Entity> owner;
    // Owns the outermost frame. Each awaited routine lives in its caller's frame, so destroying
    // this one destroys the chain.
    Routine root;
    // The innermost suspended frame, which is where the next resume must enter.
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::int64_t parkedInFrame = 0;
    bool isOnStack = false;
    bool isStopped = false;

    RoutineTask(const Entity& owner, Routine routine) : owner(&owner), root(std::move(routine)), resumeAt(root._frame) {
        isStopped = !root._frame;
        if (root._frame) root._frame.promise().task = this;
    }

    bool IsRunning() const { return !isStopped && owner; }

    void Stop() {
        isStopped = true;
        // A frame must not be destroyed while it executes, so a stop from inside only sets the
        // flag and Resume cleans up afterwards.
        if (!isOnStack) root = {};
    }

    void ResumeIfDue() {
        // A routine that parked earlier in this frame must sit out the phase, or waiting for the
        // next frame could cost no frame at all.
        if (wait.phase == Phase::Routines && parkedInFrame == Time::Frame()) return;
        bool isDue = true;
        isOnStack = true;
        if (wait.isOver && !Guard(owner, [&] { isDue = wait.isOver(); })) isStopped = true;
        isOnStack = false;
        // Asks again whether it is running, since the condition itself may have stopped the
        // routine or destroyed its owner.
        if (isDue && IsRunning()) Resume();
    }

    void Resume() {
        isOnStack = true;
        resumeAt.resume();
        isOnStack = false;
        if (const auto error = root._frame.promise().error) Guard(owner, [&] { std::rethrow_exception(error); });
        // isStopped must be tested first: a Stop made while the error was being handled has
        // already destroyed the frame.
        if (isStopped || root._frame.done()) Stop();
    }
};

namespace {

using Task = detail::RoutineTask;

class RoutineScheduler : public Facility {
public:
    void Start(const std::shared_ptr<Task>& task) {
        if (!task->IsRunning()) return;
        if (!task->owner->CanRunRoutines()) {
            Log::Warning("A routine cannot start on {}, which is inactive.", task->owner->Label());
            return task->Stop();
        }
        // Listed before its first resume, so that StopWhere can find it while its opening stretch
        // runs.
        _tasks.push_back(task);
        task->Resume();
    }

    template <class Condition>
    void StopWhere(Condition holdsForOwner) {
        // By index, because the destructors of a stopped routine's locals may start others.
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            if (_tasks[i]->IsRunning() && holdsForOwner(*_tasks[i]->owner)) _tasks[i]->Stop();
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Routines && phase != Phase::PhysicsRoutines && phase != Phase::EndOfFrame) return;
        // What is started from here on waits for the phase to come round again.
        const std::size_t waiting = _tasks.size();
        for (std::size_t i = 0; i < waiting; ++i) {
            // Refers to the task itself rather than to the list entry, which may move when a
            // resumed routine starts another.
            Task& task = *_tasks[i];
            if (task.IsRunning() && task.wait.phase == phase) task.ResumeIfDue();
        }
        std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
    }

private:
    std::vector<std::shared_ptr<Task>> _tasks;
};

Wait UntilClockPasses(double (*clock)(), float seconds) {
    // A wait of exactly N frames must not take N + 1 because 1/60 has no exact form.
    constexpr double kRounding = 1e-5;
    // The end is fixed when the Wait is made, not when it is awaited.
    return {Phase::Routines, [clock, end = clock() + seconds - kRounding] { return !(clock() < end); }};
}

Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await std::move(wait);
    if (callback) callback();
}

}  // namespace

Wait Seconds(float seconds) { return UntilClockPasses(Time::PreciseNow, seconds); }
Wait UnscaledSeconds(float seconds) { return UntilClockPasses(Time::PreciseUnscaledNow, seconds); }
Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }

void Routine::WaitAwaiter::await_suspend(Frame frame) {
    Task& task = *frame.promise().task;
    // Control then returns to Resume, as this awaiter names no frame to continue with.
    task.resumeAt = frame;
    task.wait = std::move(wait);
    task.parkedInFrame = Time::Frame();
}

std::coroutine_handle<> Routine::CallAwaiter::await_suspend(Frame caller) const {
    promise_type& promise = called._frame.promise();
    promise.task = caller.promise().task;
    promise.caller = caller;
    // A routine stopped during this stretch does not enter the call; control falls back to Resume,
    // which destroys the chain.
    if (!promise.task->IsRunning()) return std::noop_coroutine();
    return called._frame;
}

void Routine::CallAwaiter::await_resume() const {
    // Rethrows inside the caller, which can catch it there. An empty Routine skips suspension and
    // has no promise to read.
    if (called._frame && called._frame.promise().error) std::rethrow_exception(called._frame.promise().error);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // An exception is passed up even after a stop, so that it reaches the log.
    if (promise.caller && (promise.task->IsRunning() || promise.error)) return promise.caller;
    // With no caller the root has finished, and Resume sees it as done.
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->Stop();
}

void RoutineSlot::Restart(const Entity& owner, Routine routine) {
    Stop();
    const auto task = std::make_shared<Task>(owner, std::move(routine));
    // Set before Start, so the routine's first stretch can already reach itself through the slot.
    _task = task;
    Use<RoutineScheduler>().Start(task);
}

RoutineHandle StartRoutine(const Entity& owner, Routine routine) {
    RoutineSlot slot;
    slot.Restart(owner, std::move(routine));
    return slot;
}

void StopRoutines(const Entity& owner) {
    Use<RoutineScheduler>().StopWhere([&owner](const Entity& each) { return &each == &owner; });
}

void StopRoutinesOfInactiveOwners() {
    Use<RoutineScheduler>().StopWhere([](const Entity& each) { return !each.CanRunRoutines(); });
}

RoutineHandle After(const Entity& owner, Wait wait, std::function<void()> callback) {
    return StartRoutine(owner, CallAfter(std::move(wait), std::move(callback)));
}

}  // namespace engine
