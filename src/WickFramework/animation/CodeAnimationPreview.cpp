/*
 * Lets a tool step an animation by hand, without routines. PreparePreview records the starting
 * pose, ManualAnimation poses the object for a given time, and ResetAnimation puts it back and
 * drops the set-up. All three work on the shared AnimationData, which also carries the iteration
 * count from one step to the next.
 */
#include "WickFramework/animation/AnimationData.h"
#include "WickFramework/animation/CodeAnimation.h"

namespace wick {

using namespace engine;

namespace {

// A set-up whose object is missing counts as none, so callers may use `Trans` unchecked once this
// returns a pointer.
AnimationData* Previewed() {
    AnimationData* data = CodeAnimation::_animationPreviewData->get();
    return data && data->Trans ? data : nullptr;
}

Vec3 PositionOf(const AnimationData& data) {
    return data.LocalPos ? data.Trans->LocalPosition() : data.Trans->Position();
}

void MoveTo(const AnimationData& data, Vec3 position) {
    data.LocalPos ? data.Trans->SetLocalPosition(position) : data.Trans->SetPosition(position);
}

Vec3 GivenOr(std::optional<float> x, std::optional<float> y, std::optional<float> z, Vec3 otherwise) {
    return {x.value_or(otherwise.x), y.value_or(otherwise.y), z.value_or(otherwise.z)};
}

// An absent target stays absent, so a model to copy cannot bring in an axis that was not being
// animated.
void ReplaceGiven(std::optional<float>& x, std::optional<float>& y, std::optional<float>& z, Vec3 values) {
    if (x) x = values.x;
    if (y) y = values.y;
    if (z) z = values.z;
}

// An axis without a target aims at the object's present value. Position and scale may overshoot
// with the curve: from 0 to 10, an eased value of 1.1 gives 11. Rotation is clamped and stops at
// its target.
void Pose(const AnimationData& data, float eased) {
    Object& object = *data.Trans;
    MoveTo(data, LerpUnclamped(data.OriginalPosition, GivenOr(data.X, data.Y, data.Z, PositionOf(data)), eased));
    if (data.XScale || data.YScale || data.ZScale) {
        const Vec3 target = GivenOr(data.XScale, data.YScale, data.ZScale, object.LocalScale());
        object.SetLocalScale(LerpUnclamped(data.OriginalScale, target, eased));
    }
    const float angle =
        data.Rotation ? LerpAngle(data.OriginalRotation, *data.Rotation, Clamp01(eased)) : object.Angle();
    object.SetEuler({object.Euler().x, 0, angle});
}

void MoveOn(AnimationData& data) {
    data.OriginalPosition = PositionOf(data);
    ReplaceGiven(data.X, data.Y, data.Z, GivenOr(data.X, data.Y, data.Z, Vec3(0)) + data.OriginalPosition);
    if (!data.Rotation) return;
    data.OriginalRotation = data.Trans->Angle();
    // The step is DeltaRotation and not the last target, which has grown already. With a step of
    // 90, a turn that starts at 90 aims at 180, and one that starts at 180 aims at 270.
    data.Rotation = data.OriginalRotation + data.DeltaRotation.value_or(0);
}

}  // namespace

void CodeAnimation::PreparePreview() {
    *_totalElapsedTime = 0;
    AnimationData* data = Previewed();
    if (!data) return;
    if (const Ref<Object> model = data->TransformTarget) {
        ReplaceGiven(data->X, data->Y, data->Z, model->Position());
        ReplaceGiven(data->XScale, data->YScale, data->ZScale, model->LocalScale());
    }
    data->OriginalPosition = PositionOf(*data);
    // With `To` clear, OriginalScale is left as it came in, and ResetAnimation goes back to
    // OriginalFromScale.
    if (data->To) data->OriginalScale = data->Trans->LocalScale();
    data->OriginalRotation = data->LocalPos ? data->Trans->LocalAngle() : data->Trans->Angle();
    // Kept apart because MoveOn overwrites Rotation after each incremental iteration.
    data->DeltaRotation = data->Rotation;
    data->isPlaying = true;
}

void CodeAnimation::ManualAnimation(float elapsedTime) {
    AnimationData* data = Previewed();
    if (!data) return;
    const bool isGoingBackwards = data->LoopType == LoopType::Yoyo && data->CurrentIteration % 2 == 1;
    float t = 0;
    if (data->AnimationTime != 0) {
        // With an AnimationTime of 2, an elapsed time of 0.5 gives 0.25 going forwards and 0.75
        // going backwards.
        const float share = Clamp01(elapsedTime / data->AnimationTime);
        t = isGoingBackwards ? 1 - share : share;
    }
    // At the end of an iteration nothing is posed: the object stays where the last step left it
    // while the clock is zeroed and the count goes up.
    if (IsWithinTime(t, isGoingBackwards)) {
        const auto index = static_cast<std::size_t>(data->CurveType);
        return Pose(*data, (index < data->Curves.size() ? data->Curves[index] : GetCurve(data->CurveType)).Evaluate(t));
    }
    *_totalElapsedTime = 0;
    ++data->CurrentIteration;
    if (data->LoopType == LoopType::Incremental) MoveOn(*data);
}

void CodeAnimation::ResetAnimation() {
    if (const AnimationData* data = Previewed()) {
        Object& object = *data->Trans;
        if (data->To) {
            MoveTo(*data, data->OriginalPosition);
            data->LocalPos ? object.SetLocalAngle(data->OriginalRotation) : object.SetAngle(data->OriginalRotation);
        }
        object.SetLocalScale(data->To ? data->OriginalScale : data->OriginalFromScale);
    }
    // Comes last, as `data` is a plain pointer into the set-up that is dropped here. It also runs
    // when there was no object to put back.
    _animationPreviewData->reset();
}

}  // namespace wick
