#pragma once

#include "WickFramework/animation/CurveType.h"
#include "engine/scene/Component.h"

namespace wick {

/// Holds, on the resource "AnimCurves", the curves that every CodeAnimator plays by.
class AnimationCurveHelper : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationCurveHelper>& schema);

    std::span<const engine::Curve> GetCurves() const;

protected:
    void OnValidate() override { CheckCurveTable(animationCurves); }

private:
    /// In the order of CurveType. Empty means the standard curves.
    std::vector<engine::Curve> animationCurves;
};

}  // namespace wick
