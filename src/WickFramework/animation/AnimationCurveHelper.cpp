/*
 * Lends out the content's curve table, or StandardCurves() in its place; the span views the
 * component's own vector, so it holds until that vector changes.
 */
#include "WickFramework/animation/AnimationCurveHelper.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(AnimationCurveHelper);

void AnimationCurveHelper::Describe(Schema<AnimationCurveHelper>& schema) {
    schema.Extends<Component>().Field("animationCurves", &AnimationCurveHelper::animationCurves);
}

std::span<const Curve> AnimationCurveHelper::GetCurves() const {
    return animationCurves.empty() ? StandardCurves() : std::span<const Curve>(animationCurves);
}

}  // namespace wick
