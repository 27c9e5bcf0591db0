/*
 * Plays one move, scale or rotation of its own object from settings made in content. Play saves
 * the pose, rewrites the target fields as absolute values when they are relative, and lets the
 * step for the animation type hand them to StartTween, which starts a CodeAnimation and keeps its
 * handle. The target fields thus double as working storage during a call, and Rewind borrows them
 * in the same way to lead back to the saved pose. While a preview is set up for the object,
 * StartTween does nothing and the tool does the stepping.
 */
#include "WickFramework/animation/CodeAnimator.h"

#include "WickFramework/animation/AnimationCurveHelper.h"
#include "WickFramework/animation/AnimationData.h"
#include "WickFramework/animation/CodeAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"

namespace wick {

using namespace engine;
using enum AnimationType;

ENGINE_REGISTER(CodeAnimator);

namespace {

// An empty result leaves that axis out of the tween altogether, which is not the same as a target
// of 0.
std::optional<float> If(bool isUsed, float target) { return isUsed ? std::optional(target) : std::nullopt; }

}  // namespace

void CodeAnimator::Describe(Schema<CodeAnimator>& schema) {
    using Self = CodeAnimator;
    schema.Extends<Component>()
        .Field("AnimationType", &Self::AnimationType)
        .Field("AutoPlay", &Self::AutoPlay)
        .Field("StartOnEnable", &Self::StartOnEnable)
        .Field("Duration", &Self::Duration)
        .Field("Delay", &Self::Delay)
        .Field("CurveType", &Self::CurveType)
        .Field("Iterations", &Self::Iterations)
        .Field("LoopType", &Self::LoopType)
        .Field("IsRelative", &Self::IsRelative)
        .Field("IsLocal", &Self::IsLocal)
        .Field("To", &Self::To);
    schema.Field("UseX", &Self::UseX).Field("UseY", &Self::UseY).Field("UseZ", &Self::UseZ);
    schema.Field("XTarget", &Self::XTarget).Field("YTarget", &Self::YTarget).Field("ZTarget", &Self::ZTarget);
    schema.Field("UseTransform", &Self::UseTransform).Field("ToTransform", &Self::ToTransform);
    schema.Field("OnStart", &Self::OnStarted)
        .Field("OnIteration", &Self::OnIteration)
        .Field("OnComplete", &Self::OnComplete)
        .Field("UseStartEvent", &Self::UseStartEvent)
        .Field("UseIterationEvent", &Self::UseIterationEvent)
        .Field("UseCompleteEvent", &Self::UseCompleteEvent);
    // A pointer to a member function does not carry its default argument, so the call without
    // arguments needs an entry of its own.
    schema.Operation("Play", +[](Self& animator) { animator.Play(); });
    schema.Operation("Play", &Self::Play)
        .Operation("PlaySwitch", &Self::PlaySwitch)
        .Operation("PlayAndReverse", &Self::PlayAndReverse)
        .Operation("Rewind", &Self::Rewind)
        .Operation("Stop", &Self::Stop)
        .Operation("SetMove", &Self::SetMove)
        .Operation("SaveOriginalValues", &Self::SaveOriginalValues)
        .Operation("ResetOriginalValues", &Self::ResetOriginalValues)
        .Operation("MoveAnimation", &Self::MoveAnimation)
        .Operation("ScaleAnimation", &Self::ScaleAnimation)
        .Operation("RotateAnimation", &Self::RotateAnimation)
        .Operation("ModifyRelativity", &Self::ModifyRelativity)
        .Operation("ModifyToFrom", &Self::ModifyToFrom)
        .Operation("OnPreviewFinished", &Self::OnPreviewFinished);
}

void CodeAnimator::OnEnable() {
    if (!StartOnEnable || Preview()) return;
    // An earlier play may have left the object part of the way. It has to go back before Play,
    // which saves the present pose as the original.
    if (_alreadyPlayedOnce) ResetOriginalValues();
    Play();
}

void CodeAnimator::OnStart() {
    // StartOnEnable is ruled out because OnEnable has already played in that case.
    if (AutoPlay && !StartOnEnable && !Preview()) Play();
}

// Gives the set-up only in the editor and only when it is meant for this very object, so other
// animators go on as usual during a preview.
AnimationData* CodeAnimator::Preview() const {
    AnimationData* data = CodeAnimation::_animationPreviewData->get();
    return IsEditor() && data && data->Trans == &GetObject() ? data : nullptr;
}

// Playing

void CodeAnimator::Play(bool reverse) {
    // A rewind must keep the saved pose, which is the place it is heading for.
    if (!reverse) SaveOriginalValues();
    _alreadyPlayedOnce = true;
    // Relative targets are made absolute first, since ModifyToFrom puts the object itself at the
    // targets.
    if (IsRelative) ModifyRelativity(false);
    if (!To) ModifyToFrom(false);
    switch (AnimationType) {
        case Move: MoveAnimation(); break;
        case Scale: ScaleAnimation(); break;
        case Rotate: RotateAnimation(); break;
    }
    // The step above started no tween in this case, so the run is only marked here, and the tool's
    // finish event clears the mark.
    if (AnimationData* preview = Preview()) {
        IsRunningPreview = true;
        preview->OnPreviewFinish.Subscribe(*this, &CodeAnimator::OnPreviewFinished);
        if (!To) ModifyToFrom(true);
    }
    if (IsRelative) ModifyRelativity(true);
}

void CodeAnimator::PlaySwitch() { _tapAnimation.IsPlaying() ? Stop() : Play(); }

void CodeAnimator::PlayAndReverse() {
    // Stopped and not paused: its handle is about to be replaced, so nobody could resume it.
    _tapAnimation.Stop();
    // Only this method flips `_reversed`, so a Play or Rewind called directly does not change
    // whose turn is next.
    _reversed ? Rewind() : Play();
    _reversed = !_reversed;
}

void CodeAnimator::Rewind() {
    const Vec3 targets = Targets();
    // Play adds the present values to relative targets, and the way back leads to a fixed place.
    Vec3 back = IsRelative ? OriginalValues() - Values() : OriginalValues();
    if (AnimationType != Rotate) back.z = ZTarget;
    SetTargets(back);
    // Must be up while Play runs: MoveAnimation then leaves out OnComplete, and StartTween leaves
    // out ToTransform, which would replace the way back with its own position.
    _isRewinding = true;
    Play(true);
    _isRewinding = false;
    // The tween was given copies of the numbers, so the fields can return to what content set.
    SetTargets(targets);
}

void CodeAnimator::Stop() {
    const AnimationData* preview = Preview();
    if (!preview) return _tapAnimation.Stop();
    // This drops the set-up, so `preview` must not be read afterwards. A set-up still marked as
    // playing is left in place.
    if (!preview->isPlaying) CodeAnimation::ResetAnimation();
    IsRunningPreview = false;
}

// A rewinding move does not raise OnComplete, whereas scaling and turning raise it both ways.
void CodeAnimator::MoveAnimation() {
    StartTween({.x = If(UseX, XTarget), .y = If(UseY, YTarget), .z = If(UseZ, ZTarget)}, IsLocal,
               /*reportsCompletion=*/!_isRewinding);
}

void CodeAnimator::ScaleAnimation() {
    StartTween({.xScale = If(UseX, XTarget), .yScale = If(UseY, YTarget), .zScale = If(UseZ, ZTarget)},
               /*localPos=*/true, /*reportsCompletion=*/true);
}

void CodeAnimator::RotateAnimation() {
    StartTween({.rotation = ZTarget}, /*localPos=*/true, /*reportsCompletion=*/true);
}

void CodeAnimator::StartTween(const PoseTargets& targets, bool localPos, bool reportsCompletion) {
    if (Preview()) return;
    // The events are lent by address. They are members of this component, which is also the
    // animation's owner, so they last as long as it does. The curves are a view into the loaded
    // "AnimCurves" resource. Iterations of 0 plays once, because Animate raises it to 1; kEndless
    // sets `loop`.
    AnimationOptions options{.delay = Delay,
                             .iterations = Iterations,
                             .loop = Iterations == kEndless,
                             .localPos = localPos,
                             .curves = Assets::Load<AnimationCurveHelper>("AnimCurves")->GetCurves(),
                             .loopType = LoopType,
                             .onCompleteEvent = reportsCompletion ? &OnComplete : nullptr,
                             .onAfterIterationEvent = &OnIteration,
                             .onStartEvent = &OnStarted,
                             .transformTarget = UseTransform && !_isRewinding ? ToTransform : nullptr};
    _tapAnimation = CodeAnimation::Animate(*this, GetObject(), Duration, CurveType, targets, std::move(options));
}

// The object's values

void CodeAnimator::SaveOriginalValues() {
    _originalPosition = GetObject().Position();
    _originalRotation = GetObject().Rotation();
    _originalLocalPosition = GetObject().LocalPosition();
    _originalScale = GetObject().LocalScale();
}

// Needs an earlier SaveOriginalValues. Until then the saved position and scale are zero, and the
// object would shrink to nothing.
void CodeAnimator::ResetOriginalValues() {
    GetObject().SetPosition(_originalPosition);
    GetObject().SetRotation(_originalRotation);
    GetObject().SetLocalScale(_originalScale);
}

Vec3 CodeAnimator::OriginalValues() const {
    if (AnimationType == Move) return IsLocal ? _originalLocalPosition : _originalPosition;
    return AnimationType == Scale ? _originalScale : ToEuler(_originalRotation);
}

Vec3 CodeAnimator::Values() const {
    const Object& object = GetObject();
    if (AnimationType == Move) return IsLocal ? object.LocalPosition() : object.Position();
    if (AnimationType == Rotate) return IsLocal ? object.LocalEuler() : object.Euler();
    return object.LocalScale();
}

// Must choose the same space as Values, or a value read there and written back here would move the
// object.
void CodeAnimator::SetValues(Vec3 values) {
    Object& object = GetObject();
    if (AnimationType == Move) return IsLocal ? object.SetLocalPosition(values) : object.SetPosition(values);
    if (AnimationType == Rotate) return IsLocal ? object.SetLocalEuler(values) : object.SetEuler(values);
    object.SetLocalScale(values);
}

// The targets

void CodeAnimator::SetTargets(Vec3 targets) {
    XTarget = targets.x;
    YTarget = targets.y;
    ZTarget = targets.z;
}

Vec3 CodeAnimator::WhereUsed(Vec3 used, Vec3 unused) const {
    return {UseX ? used.x : unused.x, UseY ? used.y : unused.y, UseZ ? used.z : unused.z};
}

// The undo is exact only if the object has not moved in between: at x = 2 a target of 3 becomes 5,
// and 5 - 2 gives 3 again.
void CodeAnimator::ModifyRelativity(bool undo) { SetTargets(undo ? Targets() - Values() : Targets() + Values()); }

void CodeAnimator::ModifyToFrom(bool undo) { undo ? UndoSwapWithTargets() : SwapWithTargets(); }

void CodeAnimator::SwapWithTargets() {
    // Read before the object is moved, as it becomes the new target. With x at 2 and a target of
    // 5, the object jumps to 5 and XTarget becomes 2. Unused axes keep both their value and their
    // target.
    const Vec3 present = Values();
    if (AnimationType == Move) originalFromPreviewTarget = WhereUsed(Targets(), Vec3(0));
    originalFromPreviewTargetScale = GetObject().LocalScale();
    SetValues(WhereUsed(Targets(), present));
    SetTargets(WhereUsed(present, Targets()));
}

void CodeAnimator::UndoSwapWithTargets() {
    Log::Info("Undo modify from");
    switch (AnimationType) {
        case Move:
            // Only the target fields go back here; the object stays where the swap put it.
            SetTargets(WhereUsed(originalFromPreviewTarget, Targets()));
            Log::Info("Setting Y target = {}", originalFromPreviewTarget.y);
            break;
        case Scale:
            SetTargets(WhereUsed(originalFromPreviewTargetScale, Targets()));
            SetValues(WhereUsed(Targets(), Values()));
            break;
        // A second swap undoes the first, provided the object has not turned since.
        case Rotate: SwapWithTargets(); break;
    }
}

}  // namespace wick
