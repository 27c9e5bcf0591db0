#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace wick {

enum class LoopType {
    Yoyo,         ///< Every second iteration runs backwards.
    Restart,      ///< Every iteration runs from the start values.
    Incremental,  ///< Every iteration goes on from where the last one ended.
};
ENGINE_ENUM(LoopType, Yoyo, Restart, Incremental);

/// Where an object's pose should go. What is absent is left to whatever else moves it.
struct PoseTargets {
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> zScale;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;
    /// The angle about z in the world, in degrees, reached the short way round.
    std::optional<float> rotation;

    static PoseTargets Scale(engine::Vec3 scale) { return {.xScale = scale.x, .yScale = scale.y, .zScale = scale.z}; }
    static PoseTargets Position(engine::Vec3 position) { return {.x = position.x, .y = position.y, .z = position.z}; }
};

/// How an animation plays. The curves and the events are borrowed: they must last as long as the animation's owner.
struct AnimationOptions {
    /// In game time. Even 0 costs a frame.
    float delay = 0;
    /// Waits `delay` again before every iteration, the first too.
    bool delayPersistent = false;
    int iterations = 1;
    /// Never ends, whatever `iterations` says.
    bool loop = false;
    bool localPos = true;
    std::function<void()> onComplete;
    std::function<void()> onAfterIteration;
    /// Once only, before the first iteration.
    std::function<void()> onBeforeIteration;
    /// A table in the order of CurveType, in place of the usual one.
    std::span<const engine::Curve> curves;
    LoopType loopType = LoopType::Yoyo;
    const engine::BoundEvent<>* onCompleteEvent = nullptr;
    const engine::BoundEvent<>* onAfterIterationEvent = nullptr;
    const engine::BoundEvent<>* onStartEvent = nullptr;
    /// At the start, its world position and local scale replace the targets that were given.
    engine::Ref<engine::Object> transformTarget;
    bool ignoreTimeScale = false;
};

/// Where a colour should go, and how. Absent channels are left alone.
struct BlendOptions {
    float delay = 0;
    std::optional<float> r;
    std::optional<float> g;
    std::optional<float> b;
    std::optional<float> a;
    int iterations = 1;
    bool loop = false;
    std::function<void()> onComplete;
};

}  // namespace wick
