#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// The steps of a frame, in order. The three from PhysicsHooks run once for each physics step that is due.
enum class Phase {
    Input,
    Loads,
    Start,
    PhysicsHooks,
    PhysicsStep,
    PhysicsRoutines,
    PhysicsInterpolation,
    CanvasPointers,
    ColliderPointers,
    Update,
    Tweens,
    Routines,
    Animators,
    Skeletons,
    Particles,
    LateUpdate,
    Destruction,
    Layout,
    Draw,
    EndOfFrame,
    Flush,
};

/// A service of the engine, one for each run of the application. It is made by its first Use, and outlives all scenes.
class Facility : public Entity {
public:
    virtual void Run(Phase /*phase*/) {}
    /// Comes after the components have heard.
    virtual void OnPause(bool /*paused*/) {}
    /// Comes after the last scene was destroyed.
    virtual void OnQuit() {}
};

/// All facilities of the run. Only the application and tests of single facilities drive them.
class Facilities {
public:
    static void Run(Phase phase);
    static void Pause(bool paused);
    static void Quit();
    /// Destroys them, newest first, and resets every PerRun.
    static void Reset();

    static void Add(std::unique_ptr<Facility> facility);
    static void AddStarter(void (*start)());
    static void Start();
};

template <std::derived_from<Facility> T>
T& Use() {
    static Ref<T> instance;
    if (T* existing = instance.Get()) return *existing;
    auto made = std::make_unique<T>();
    instance = made.get();
    Facilities::Add(std::move(made));
    return *instance;
}

namespace detail {
void AddReset(std::function<void()> reset);
}

/// A static of the game that starts afresh with each run, so that tests can restart the application in one process:
/// `inline static engine::PerRun<bool> _isDay{true};`. A static Ref or Event needs none, since it empties by itself.
template <class T>
class PerRun {
public:
    PerRun() {
        detail::AddReset([this] { _value = T{}; });
    }
    explicit PerRun(const T& initial) : _value(initial) {
        detail::AddReset([this, initial] { _value = initial; });
    }
    PerRun(const PerRun&) = delete;

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value{};
};

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
/// Runs a statement before main. It is how classes register themselves without a shared list.
#define ENGINE_AT_START(...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(engineAtStart, __COUNTER__) = (__VA_ARGS__, true)

/// For a facility that must run even if nobody asks for it. Goes in its .cpp.
#define ENGINE_FACILITY(Class) ENGINE_AT_START(::engine::Facilities::AddStarter([] { ::engine::Use<Class>(); }))
