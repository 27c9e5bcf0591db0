/*
 * Builds, on first use, the table of curves that CurveType indexes, and checks the tables that
 * content brings along. The 31 easing functions are sampled into keys and four hand-made curves
 * follow them, 35 in all. The order has to match CurveType, since a curve is found by its
 * position.
 */
#include "WickFramework/animation/CurveType.h"

#include "engine/core/Log.h"
#include "engine/data/Node.h"
#include "engine/tween/Ease.h"

namespace wick {

using namespace engine;

namespace {

using enum Ease;

/// In the order of CurveType.
constexpr Ease kEasings[] = {Linear,    InQuad,    OutQuad,    InOutQuad,    InCubic,   OutCubic,   InOutCubic,
                             InQuart,   OutQuart,  InOutQuart, InQuint,      OutQuint,  InOutQuint, InSine,
                             OutSine,   InOutSine, InExpo,     OutExpo,      InOutExpo, InCirc,     OutCirc,
                             InOutCirc, InElastic, OutElastic, InOutElastic, InBack,    OutBack,    InOutBack,
                             InBounce,  OutBounce, InOutBounce};

/// Enough straight pieces that no corner shows, even on the elastic curves.
constexpr int kPieces = 128;

// Makes 129 keys whose slopes point straight at their neighbours. For Linear, key 64 has the value
// 0.5, and both its slopes are (1 / 128) * 128 = 1.
Curve Sampled(Ease ease) {
    std::vector<Curve::Key> keys;
    const auto valueAt = [ease](int piece) { return Eased(ease, float(piece) / kPieces); };
    for (int piece = 0; piece <= kPieces; ++piece) {
        const float value = valueAt(piece);
        keys.push_back({float(piece) / kPieces, value, (value - valueAt(piece - 1)) * kPieces,
                        (valueAt(piece + 1) - value) * kPieces});
    }
    return Curve(std::move(keys));
}

std::vector<Curve> MakeTable() {
    const Curve step({{0, 0}, {0.499f, 0}, {0.5f, 1}, {1, 1}});
    const Curve softLoop({{0, 0}, {0.5f, 1}, {1, 0}});
    // A slope of 2 climbs 1 in half the time, so both legs are straight and meet in a sharp turn
    // at the top.
    const Curve boomerangLoop({{0, 0, 2, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, -2}});
    const Curve jumpCurvyLoop({{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}});

    std::vector<Curve> table;
    for (const Ease ease : kEasings) table.push_back(Sampled(ease));
    // In the order in which CurveType ends.
    table.insert(table.end(), {step, softLoop, boomerangLoop, jumpCurvyLoop});
    return table;
}

}  // namespace

std::span<const Curve> StandardCurves() {
    // Static, because a Playback keeps a reference to its curve and not a copy.
    static const std::vector<Curve> table = MakeTable();
    return table;
}

void CheckCurveTable(std::span<const Curve> animationCurves) {
    if (animationCurves.empty() || animationCurves.size() == StandardCurves().size()) return;
    throw ContentError(Format("animationCurves needs {} curves, one for each CurveType", StandardCurves().size()));
}

}  // namespace wick
