#pragma once

#include <span>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"

namespace wick {

/// An index into a table of curves. The three loops swell from 0 to 1 and come back to 0.
enum class CurveType {
    // clang-format off
    LINEAR,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
    STEP, SOFT_LOOP, BOOMERANG_LOOP, JUMP_CURVY_LOOP,
    // clang-format on
};
ENGINE_ENUM(CurveType, LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC, IN_QUART, OUT_QUART,
            IN_OUT_QUART, IN_QUINT, OUT_QUINT, IN_OUT_QUINT, IN_SINE, OUT_SINE, IN_OUT_SINE, IN_EXPO, OUT_EXPO,
            IN_OUT_EXPO, IN_CIRC, OUT_CIRC, IN_OUT_CIRC, IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC, IN_BACK, OUT_BACK,
            IN_OUT_BACK, IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE, STEP, SOFT_LOOP, BOOMERANG_LOOP, JUMP_CURVY_LOOP);

/// One curve for each CurveType, for wherever content sets no table of its own.
std::span<const engine::Curve> StandardCurves();
/// Throws ContentError for a table of content's that is neither whole nor empty.
void CheckCurveTable(std::span<const engine::Curve> animationCurves);

}  // namespace wick
