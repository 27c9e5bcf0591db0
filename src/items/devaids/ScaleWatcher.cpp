/*
 * Compares the object's local scale in each update with the last one it logged, and logs when they
 * differ by enough.
 */
#include "items/devaids/ScaleWatcher.h"

#include "engine/core/Log.h"
#include "engine/platform/StackTrace.h"

namespace mimsy {

using namespace engine;

namespace {

/// A change shorter than 0.00001 is rounding, not a change.
constexpr float kLeastSquaredChange = 9.99999944e-11f;

}  // namespace

ENGINE_REGISTER(ScaleWatcher);

void ScaleWatcher::Describe(Schema<ScaleWatcher>& schema) {
    schema.Extends<Component>().Shown("_lastScale", &ScaleWatcher::_lastScale);
}

void ScaleWatcher::OnStart() { _lastScale = GetObject().LocalScale(); }

void ScaleWatcher::OnUpdate() {
    const Vec3 scale = GetObject().LocalScale();
    // Leaves _lastScale alone, so slow drift adds up: with steps of 0.000004 the third makes
    // 0.000012 and is logged.
    if (SquaredLength(scale - _lastScale) < kLeastSquaredChange) return;
    Log::Warning("[ScaleWatcher] Escala cambiada a {0} en {1}", scale, GetObject().Name());
    // Reached only after a change, so a scale that stays at zero is reported once.
    if (SquaredLength(scale) < kLeastSquaredChange) Log::Error("⚠️ ESCALA 0 DETECTADA. STACKTRACE:\n" + StackTrace());
    _lastScale = scale;
}

}  // namespace mimsy
