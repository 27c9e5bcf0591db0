#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace mimsy {

/// A line that the finger draws. It takes a point whenever the finger is `stepDistance` from the last one, and stops
/// where its ink runs out. Ink is a length in world units, shared by every stroke until Refill, so that a level can
/// give the child so much line to draw in all.
class InkStroke {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    explicit InkStroke(float stepDistance, float ink = kEndless) : _stepDistance(stepDistance), _ink(ink) {}

    /// Starts a new stroke at the point, forgetting the points of the last one but not the ink that it used.
    void Begin(engine::Vec2 point);
    /// True when it took a point. A step longer than the ink left reaches as far as the ink does.
    bool Extend(engine::Vec2 point);
    /// Takes the last point, however short its step, and ends the stroke.
    void End(engine::Vec2 point);
    /// Forgets the stroke, drawn or being drawn, as when its line is taken away. The ink that it used stays used.
    void Clear();
    /// All the ink back, for strokes to come.
    void Refill() { _used = 0; }

    bool IsDrawing() const { return _isDrawing; }
    bool IsDry() const { return InkLeft() <= 0; }
    float InkLeft() const { return _ink - _used; }
    /// Of the stroke being drawn, or of the last one.
    const std::vector<engine::Vec2>& Points() const { return _points; }

private:
    bool Take(engine::Vec2 point);

    float _stepDistance;
    float _ink;
    float _used = 0;
    bool _isDrawing = false;
    std::vector<engine::Vec2> _points;
};

}  // namespace mimsy
