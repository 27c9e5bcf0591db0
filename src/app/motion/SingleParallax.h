#pragma once

#include <optional>

#include "app/motion/Parallax.h"

namespace mimsy {

/// An endless strip: its first two children show the same sprite and take turns as they scroll left. It wraps by world
/// position, so place the first copy round x = 0.
class SingleParallax : public Parallax {
public:
    static void Describe(engine::Schema<SingleParallax>& schema);

    /// Slows the strip to a halt over a second. The base class's `Stop` does nothing to a strip.
    void Stop();
    /// Eases to a speed, or back to the one that it started with.
    void ModifySpeed(std::optional<float> value);

    /// The seconds that a change of speed takes.
    float TimeRecoverParallax = 0.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void EaseSpeedTo(float target, float seconds);

    float _singleSpeed = 1;
    std::optional<float> _initSpeed;
    /// The width of one copy.
    float _distanceOffset = 0;
    engine::RoutineSlot _speedChange;
};

}  // namespace mimsy
