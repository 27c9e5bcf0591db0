/*
 * Turns an arrow between two points into five line strokes: the shaft, then four short head
 * strokes that start at a point along it and slant back, two in each of two planes at right
 * angles.
 */
#include "items/devaids/WiringArrow.h"

#include <glm/gtc/quaternion.hpp>

namespace mimsy {

using namespace engine;

namespace {

/// The shaft's own horizontal and vertical axes, with the world's up as the vertical one unless the shaft is upright.
std::pair<Vec3, Vec3> AxesAcross(Vec3 direction) {
    Vec3 up(0, 1, 0);
    // The cross product of nearly parallel vectors is almost zero and cannot be normalised
    // reliably. 0.999 is reached within about 2.6 degrees of upright.
    if (std::abs(glm::dot(up, direction)) > 0.999f) up = Vec3(0, 0, 1);
    const Vec3 horizontal = glm::normalize(glm::cross(up, direction));
    return {horizontal, glm::cross(direction, horizontal)};
}

}  // namespace

std::array<Stroke, 5> WiringArrow::Strokes() const {
    std::array<Stroke, 5> strokes{};
    // Zero-length strokes at the end point stand in for the head when both ends coincide and there
    // is no direction to normalise.
    strokes.fill({to, to});
    strokes[0] = {from, to};
    const Vec3 shaft = to - from;
    if (SquaredLength(shaft) <= 0) return strokes;

    const Vec3 direction = glm::normalize(shaft);
    const Vec3 tip = from + shaft * kHeadPosition;
    const Vec3 back = -direction * kHeadLength;
    const auto [horizontal, vertical] = AxesAcross(direction);
    const float angle = glm::radians(kHeadAngle);
    const std::array<Quat, 4> turns{glm::angleAxis(angle, vertical), glm::angleAxis(-angle, vertical),
                                    glm::angleAxis(angle, horizontal), glm::angleAxis(-angle, horizontal)};
    // Slot 0 holds the shaft, so the four turns fill slots 1 to 4.
    for (std::size_t index = 0; index < turns.size(); ++index) strokes[index + 1] = {tip, tip + turns[index] * back};
    return strokes;
}

}  // namespace mimsy
