#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds. It advances by whole frames, whatever the display does.
class Time {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPhysicsStep = 0.02f;

    /// The scaled length of this frame, or of the step while physics steps.
    static float Delta();
    static float UnscaledDelta() { return kFrame; }
    static float Now() { return static_cast<float>(PreciseNow()); }
    static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
    static double PreciseNow();
    static double PreciseUnscaledNow();
    /// 0 before the first frame.
    static std::int64_t Frame();

    static float Scale();
    /// Holds from the next frame on.
    static void SetScale(float scale);

    /// How far game time has run past the last physics step, in 0..1 of a step.
    static float PhysicsFraction();

    // For the frame loop.
    static void BeginFrame();
    /// True as long as another physics step is due in this frame.
    static bool NextPhysicsStep();
};

}  // namespace engine
