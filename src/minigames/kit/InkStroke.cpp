/*
 * Collects a stroke's points and charges their distances to a shared ink supply; Extend and End
 * both add points through Take.
 */
#include "minigames/kit/InkStroke.h"

namespace mimsy {

using namespace engine;

void InkStroke::Begin(Vec2 point) {
    _points = {point};
    _isDrawing = true;
}

bool InkStroke::Extend(Vec2 point) {
    if (!_isDrawing || Distance(_points.back(), point) <= _stepDistance) return false;
    return Take(point);
}

void InkStroke::End(Vec2 point) {
    if (!_isDrawing) return;
    if (point != _points.back()) Take(point);
    _isDrawing = false;
}

void InkStroke::Clear() {
    _points.clear();
    _isDrawing = false;
}

bool InkStroke::Take(Vec2 point) {
    if (IsDry()) return false;
    const Vec2 last = _points.back();
    const float length = Distance(last, point);
    const float drawn = std::min(length, InkLeft());
    // Cut short where the ink ends: with 1 left, a step of 4 stops a quarter of the way.
    _points.push_back(drawn < length ? last + (point - last) * (drawn / length) : point);
    _used += drawn;
    return true;
}

}  // namespace mimsy
