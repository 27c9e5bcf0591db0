/*
 * Turns a path into evenly spaced dots and shows them with reused copies of one object.
 * FlightPoints can supply the path of a throw; Show passes a path through DotsAlong and places a
 * copy at each point.
 */
#include "minigames/kit/DottedFlight.h"

#include "engine/scene/Instantiate.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DottedFlight);

std::vector<Vec2> FlightPoints(Vec2 start, Vec2 velocity, Vec2 gravity, float seconds, int count) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        // With 2 seconds and 4 points the times are 0, 0.5, 1 and 1.5: the end itself is not
        // included.
        const float time = seconds / static_cast<float>(count) * static_cast<float>(index);
        points.push_back(start + velocity * time + gravity * (time * time / 2));
    }
    return points;
}

std::vector<Vec2> DotsAlong(const std::vector<Vec2>& path, float spacing, int maxDots) {
    std::vector<Vec2> dots;
    if (path.empty() || maxDots <= 0) return dots;
    dots.push_back(path.front());
    // How far along the current segment the next dot lies.
    float toNext = spacing;
    for (std::size_t index = 1; index < path.size(); ++index) {
        Vec2 from = path[index - 1];
        float left = glm::distance(from, path[index]);
        while (left >= toNext && static_cast<int>(dots.size()) < maxDots) {
            from += (path[index] - from) * (toNext / left);
            left -= toNext;
            dots.push_back(from);
            toNext = spacing;
        }
        // The rest of a segment counts towards the next dot. With spacing 0.4 and segments 1 long,
        // 0.2 remains after the dot at 0.8, so the next lies 0.2 into the second segment.
        toNext -= left;
    }
    return dots;
}

void DottedFlight::Describe(Schema<DottedFlight>& schema) {
    schema.Extends<Component>()
        .Required("dot", &DottedFlight::_dot)
        .Field("spacing", &DottedFlight::_spacing)
        .Field("maxDots", &DottedFlight::_maxDots)
        .Field("endScale", &DottedFlight::_endScale);
}

void DottedFlight::Show(const std::vector<Vec2>& path) {
    const std::vector<Vec2> dots = DotsAlong(path, _spacing, _maxDots);
    _shown = static_cast<int>(dots.size());
    while (_dots.size() < dots.size()) _dots.push_back(Instantiate(_dot, Ref(&GetObject())));
    for (std::size_t index = 0; index < _dots.size(); ++index) {
        Object& dot = *_dots[index];
        // Spare copies are hidden and kept for longer paths; an empty path hides them all.
        dot.SetActive(index < dots.size());
        if (index >= dots.size()) continue;
        dot.SetPosition(dots[index]);
        // Measured against _maxDots, so a short path ends in larger dots.
        const float along = static_cast<float>(index) / static_cast<float>(std::max(_maxDots - 1, 1));
        dot.SetLocalScale(1 + (_endScale - 1) * along);
    }
}

}  // namespace mimsy
