/*
 * Animates a view's picture through a drag, driven by the events of its input and drop handlers.
 * Lifting swells it and hides the shadow, each drag step leans it, letting go rights it, and
 * landing squashes it and shows the shadow. Scale and angle have separate tweens, so a landing can
 * replace the scaling while the picture is still turning upright.
 */
#include "houses/views/DragFeedback.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.18f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSquashSeconds = 0.05f;
constexpr float kReboundSeconds = 0.24f;
constexpr float kLeanSeconds = 0.07f;
/// World units a frame.
constexpr float kFullLeanStep = 0.15f;

}  // namespace

ENGINE_REGISTER(DragFeedback);

void DragFeedback::Describe(Schema<DragFeedback>& schema) {
    schema.Extends<Component>()
        .Required("_picture", &DragFeedback::_picture)
        .Field("_shadow", &DragFeedback::_shadow)
        .Field("_swell", &DragFeedback::_swell)
        .Field("_squash", &DragFeedback::_squash)
        .Field("_maxLean", &DragFeedback::_maxLean);
}

void DragFeedback::OnCreate() {
    // Later scales and angles are worked out from this resting pose, so an interrupted animation
    // cannot make the picture drift.
    _restScale = _picture->LocalScale();
    _restAngle = _picture->LocalAngle();

    const auto input = GetComponent<ViewInputHandler>();
    input->OnBeginDrag.Subscribe(*this, &DragFeedback::Lift);
    input->OnDragging.Subscribe(*this, &DragFeedback::Lean);
    input->OnEndDrag.Subscribe(*this, &DragFeedback::LetGo, end_drag::kLetGo, Ignorable::No);
    // A click's pulse starts from the present scale and ends on it, so it must not begin in the middle of a squash.
    input->OnPress.Subscribe(*this, [this] { _reshaping.Complete(); });
    GetComponent<ViewDropHandler>()->OnLanded.Subscribe(*this, &DragFeedback::Land);
}

void DragFeedback::Lift() {
    ShowShadow(false);
    // Lean sets the angle directly during the drag, and a righting tween still running would fight
    // it.
    _righting.Kill();
    _lean = _leanVelocity = 0;
    // Without this the first step would measure from where the last drag ended and lean too hard.
    _lastX = GetObject().Position().x;
    Reshape(tween::Scale(*this, *_picture, _restScale * (1 + _swell), kLiftSeconds).Ease(Ease::OutBack));
}

void DragFeedback::Lean() {
    const float x = GetObject().Position().x;
    // A step of 0.075 to the right gives 0.5, so a largest lean of 14 aims for 7 degrees; steps of
    // 0.15 or more aim for all 14. The exchange reads the old x and stores the new one.
    const float swing = Clamp((x - std::exchange(_lastX, x)) / kFullLeanStep, -1.0f, 1.0f);
    _lean = SmoothDamp(_lean, swing * _maxLean, _leanVelocity, kLeanSeconds, Time::Delta());
    _picture->SetLocalAngle(_restAngle + _lean);
}

void DragFeedback::LetGo() {
    _righting = tween::RotateLocal(*this, *_picture, _restAngle, kSettleSeconds).Ease(Ease::OutBack);
    Reshape(tween::Scale(*this, *_picture, _restScale, kSettleSeconds));
}

void DragFeedback::Land() {
    ShowShadow(true);
    // With a squash of 0.18 the picture becomes 1.18 times as wide and 0.82 times as high.
    const Vec2 squashed = _restScale * Vec2(1 + _squash, 1 - _squash);
    Reshape(tween::Sequence(*this)
                .Then(tween::Scale(*this, *_picture, squashed, kSquashSeconds))
                .Then(tween::Scale(*this, *_picture, _restScale, kReboundSeconds).Ease(Ease::OutBack)));
}

// Only one tween may own the scale, so the new one takes the place of the old, which stops where
// it is.
void DragFeedback::Reshape(Tween change) { std::exchange(_reshaping, change).Kill(); }

void DragFeedback::ShowShadow(bool show) {
    if (_shadow) _shadow->SetEnabled(show);
}

}  // namespace mimsy
