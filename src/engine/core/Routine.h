#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Facility.h"

namespace engine {

/// What a routine waits for. Make one with the functions below.
struct Wait {
    Phase phase = Phase::Routines;
    /// Empty means the next time that the phase comes round.
    std::function<bool()> isOver;
    /// Whether the routine goes straight on when `isOver` already holds.
    bool maySkip = false;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Phase::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Phase::PhysicsRoutines}; }
/// Of game time. Even 0 s costs a frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Asked at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Phase::Routines, std::move(condition), true}; }
Wait While(std::function<bool()> condition);

namespace detail {
struct RoutineTask;
}  // namespace detail

/// Behaviour spread over several frames, written as a coroutine: a member or free function that takes its arguments by
/// value, never a lambda with captures. It does nothing until it is started or awaited. It can `co_await` a Wait,
/// another Routine (whose exceptions it receives), and anything with `IsDone()`: a tween, a load, a RoutineHandle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend detail::RoutineTask;
    struct WaitAwaiter;
    struct CallAwaiter;
    struct ReturnAwaiter;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::WaitAwaiter {
    Wait wait;

    bool await_ready() const { return wait.maySkip && wait.isOver(); }
    void await_suspend(Frame frame);
    void await_resume() const {}
};

struct Routine::CallAwaiter {
    Routine called;

    bool await_ready() const { return !called._frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;
};

struct Routine::ReturnAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    CallAwaiter await_transform(Routine routine) const { return {std::move(routine)}; }
    template <class Work>
        requires requires(const Work& work) { work.IsDone(); }
    WaitAwaiter await_transform(Work work) const {
        return {Until([work] { return work.IsDone(); })};
    }
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// Harmless when it has finished. From inside its own call stack, it runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class RoutineSlot;
    std::weak_ptr<detail::RoutineTask> _task;
};

/// Runs the routine to its first wait before returning. It ends with its owner, and when a component's object is
/// deactivated; on an inactive one it does not start.
RoutineHandle StartRoutine(const Entity& owner, Routine routine);
void StopRoutines(const Entity& owner);
/// For the engine, when it has deactivated objects.
void StopRoutinesOfInactiveOwners();
/// Calls back once after a wait, as a routine of `owner`.
RoutineHandle After(const Entity& owner, Wait wait, std::function<void()> callback);

/// Holds at most one running routine.
class RoutineSlot : public RoutineHandle {
public:
    /// Stops what it holds and starts this. The slot holds the new routine from its first line on.
    void Restart(const Entity& owner, Routine routine);
};

}  // namespace engine
