#pragma once

#include "WickFramework/animation/AnimationOptions.h"
#include "WickFramework/animation/CurveType.h"

namespace wick {

/// One animation as an authoring tool previews it: see CodeAnimation::PreparePreview.
struct AnimationData {
    engine::Ref<engine::Object> Trans;
    float AnimationTime = 0;
    wick::CurveType CurveType = wick::CurveType::LINEAR;
    float Delay = 0;
    std::optional<float> XScale, YScale, ZScale;
    std::optional<float> X, Y, Z;
    std::optional<float> Rotation, DeltaRotation;
    std::optional<bool> DelayPersistent;
    int Iterations = 1;
    bool Loop = false;
    bool LocalPos = true;
    /// Borrowed. Empty means the usual table.
    std::span<const engine::Curve> Curves;
    wick::LoopType LoopType = wick::LoopType::Yoyo;
    engine::Ref<engine::Object> TransformTarget;
    bool To = true;

    int CurrentIteration = 0;
    bool isPlaying = false;
    engine::Vec3 OriginalPosition{0};
    engine::Vec3 OriginalLocalPosition{0};
    engine::Vec3 OriginalScale{0};
    /// The scale to go back to when `To` is clear.
    engine::Vec3 OriginalFromScale{0};
    float OriginalRotation = 0;
    /// The tool raises it.
    engine::Event<> OnPreviewFinish;
};

}  // namespace wick
