#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

/// Where a thrown body will be: `count` points of a flight without drag, one every `seconds` / `count`, the first at
/// `start`. Only a body of no drag and of the gravity given follows it.
std::vector<engine::Vec2> FlightPoints(engine::Vec2 start, engine::Vec2 velocity, engine::Vec2 gravity, float seconds,
                                       int count);

/// Points along a path, `spacing` apart as measured along it, the first at its start; at most `maxDots`.
std::vector<engine::Vec2> DotsAlong(const std::vector<engine::Vec2>& path, float spacing, int maxDots);

/// A path shown as a row of dots that grow smaller towards its end, as an aim's preview. The dots are copies of a
/// picture, made as they are first needed, and positioned in the world.
class DottedFlight : public engine::Component {
public:
    static void Describe(engine::Schema<DottedFlight>& schema);

    void Show(const std::vector<engine::Vec2>& path);
    void Hide() { Show({}); }
    int ShownDots() const { return _shown; }

private:
    engine::Ref<engine::Object> _dot;
    float _spacing = 0.4f;
    int _maxDots = 16;
    /// The last dot's size, as a share of the first's.
    float _endScale = 0.4f;

    std::vector<engine::Ref<engine::Object>> _dots;
    int _shown = 0;
};

}  // namespace mimsy
