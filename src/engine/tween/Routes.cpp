/*
 * Plans the ways a Motion can take besides a straight line. ShortestTurn plans directly; the other
 * functions return closures that keep their settings until the start and end values are known, and
 * then give a Route of position by progress and length. Paths and jolts share Polyline, whose
 * marks set the pace: distances make a path even, equal steps give each jolt the same time.
 */
#include "engine/tween/Routes.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::routes {
namespace {

constexpr int kSamplesPerSpan = 10;

/// Straight lines between points, each of which is reached at its own mark.
struct Polyline {
    // Both lists have the same size, and the marks begin at 0 and never fall. At least one point
    // must be added before the line is evaluated.
    std::vector<Channels> points;
    std::vector<float> marks;

    void Add(Channels point, float step) {
        points.push_back(point);
        marks.push_back(marks.empty() ? 0.0f : marks.back() + step);
    }

    Channels operator()(float progress) const {
        // An ease that overshoots can give progress below 0, which is held at the start; beyond 1,
        // the last point is returned below.
        const float mark = std::max(progress, 0.0f) * marks.back();
        // Finds the first mark beyond the position, so the two marks around it differ and the
        // division is sound. With marks 0, 1 and 3, progress 0.5 is at 1.5, a quarter of the way
        // from the second point to the third.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(marks, mark) - marks.begin());
        if (next == marks.size()) return points.back();
        return glm::mix(points[next - 1], points[next], (mark - marks[next - 1]) / (marks[next] - marks[next - 1]));
    }
};

// A cubic from `from` to `to`, whose slope at each end is half the way between that point's
// neighbours. This makes spans join without a kink.
Channels CatmullRom(Channels before, Channels from, Channels to, Channels after, float t) {
    const Channels leaving = (to - before) / 2.0f;
    const Channels arriving = (after - from) / 2.0f;
    const Channels span = to - from;
    return from +
           t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * span)));
}

Polyline Smoothed(const std::vector<Channels>& knots) {
    Polyline line;
    line.Add(knots.front(), 0.0f);
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // The first and last knots have no neighbour beyond them, and stand in for it themselves.
        const Channels before = knots[i == 0 ? 0 : i - 1];
        const Channels after = knots[std::min(i + 2, knots.size() - 1)];
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            // Ends each span on the knot itself, free of rounding.
            const Channels point = t < 1.0f ? CatmullRom(before, knots[i], knots[i + 1], after, t) : knots[i + 1];
            line.Add(point, glm::distance(line.points.back(), point));
        }
    }
    return line;
}

}  // namespace

Motion::Route ShortestTurn(Channels start, Channels end) {
    // Shifts the start by whole turns and leaves the end exact: from 10 to 350 becomes from 370 to
    // 350.
    for (int axis = 0; axis < 3; ++axis) start[axis] = end[axis] - std::remainder(end[axis] - start[axis], 360.0f);
    return Motion::Straight(start, end);
}

Motion::Planner Hops(float height, int hops) {
    return [=](Channels start, Channels end) {
        // The length stays that of the ground line, so the height of the hops does not affect a
        // tween timed by speed.
        Motion::Route route = Motion::Straight(start, end);
        route.at = [=, ground = route.at](float progress) {
            // Runs from 0 to 1 within each hop. The parabola below is 0 at both ends and reaches
            // `height` at 0.5; with two hops, that is at progress 0.25 and 0.75.
            const float hop = glm::fract(progress * static_cast<float>(hops));
            return ground(progress) + Channels(0.0f, 4.0f * height * hop * (1.0f - hop), 0.0f, 0.0f);
        };
        return route;
    };
}

Motion::Planner Through(std::vector<Channels> points) {
    return [points = std::move(points)](Channels start, Channels end) {
        std::vector<Channels> knots{start};
        knots.insert(knots.end(), points.begin(), points.end());
        knots.push_back(end);
        // Between two equal knots the curve would make a small detour, as its slopes there need
        // not be zero. The start always remains, so there is at least one knot.
        knots.erase(std::ranges::unique(knots).begin(), knots.end());
        const Polyline line = Smoothed(knots);
        return Motion::Route{line, line.marks.back()};
    };
}

Motion::Planner Jolts(std::vector<Channels> offsets) {
    return [offsets = std::move(offsets)](Channels start, Channels) {
        Polyline line;
        line.Add(start, 0.0f);
        // Equal steps, whatever the distance: with four offsets, each leg takes a fifth of the
        // time, the way back included.
        for (const Channels& offset : offsets) line.Add(start + offset, 1.0f);
        line.Add(start, 1.0f);
        return Motion::Route{line, 0.0f};
    };
}

Motion::Planner Swings(Channels amount, int swings) {
    return [=](Channels start, Channels) {
        const auto at = [=](float progress) {
            // Each swing is half a wave, so the sides alternate. The fading factor is 0 at the
            // end, which lands exactly on the start value.
            const float phase = progress * static_cast<float>(swings) * kPi;
            return start + amount * (std::sin(phase) * (1.0f - progress));
        };
        return Motion::Route{at, 0.0f};
    };
}

}  // namespace engine::tween::routes
