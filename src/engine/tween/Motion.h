#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Timeline.h"

namespace engine::tween {

/// Any tweened value: a number, a vector or a colour.
using Channels = Vec4;

/// A tween that takes one property from a start value to an end value. Private to this folder.
class Motion : public Timeline {
public:
    struct Property {
        std::function<Channels()> get;
        std::function<void(Channels)> set;
    };

    /// The way from the start value to the end value.
    struct Route {
        std::function<Channels(float progress)> at;
        float length;
    };
    using Planner = std::function<Route(Channels start, Channels end)>;

    static Route Straight(Channels start, Channels end);

    Motion(const Entity& owner, Property property, Channels end, float seconds, Planner planner = Straight);

    void SetEase(Ease ease);
    void SetEase(Curve curve) { _curve = std::move(curve); }
    void MakeRelative() { _relative = true; }
    void MakeSpeedBased() { _speed = static_cast<float>(_passSeconds); }

    /// Swaps the ends and jumps to the new start.
    void PlayFromEnd();

    void BecomeStep() override;

private:
    void Begin() override;
    void Show(double time) override;

    Channels EndFrom(Channels start) const { return _relative ? start + _end : _end; }
    void TimeBySpeed(const Route& route);

    Property _property;
    Channels _end;
    Planner _planner;
    std::optional<Route> _route;
    Ease _ease = Ease::OutQuad;
    std::optional<Curve> _curve;
    std::optional<float> _speed;
    bool _relative = false;
};

}  // namespace engine::tween
