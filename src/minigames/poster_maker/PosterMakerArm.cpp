/*
 * Moves the crane in two ways: Move steers it in small steps through its physics body, while
 * ForceMoveNoPhysics switches physics off and carries it by position. For a carry the extension
 * becomes a child of the arm, and ReleaseExtension gives it back to its former parent and switches
 * physics on again. The entrance and the exit are both built on such carries.
 */
#include "minigames/poster_maker/PosterMakerArm.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerArm);

namespace {
constexpr float kSecondsOut = 1;
constexpr float kSecondsStraightening = 0.5f;
}  // namespace

void PosterMakerArm::Describe(Schema<PosterMakerArm>& schema) {
    schema.Extends<Component>()
        .Field("_speed", &PosterMakerArm::_speed)
        .Required("_topLeftLimit", &PosterMakerArm::_topLeftLimit)
        .Required("_bottomRightLimit", &PosterMakerArm::_bottomRightLimit)
        .Required("_initialHiddenPosition", &PosterMakerArm::_initialHiddenPosition)
        .Required("_initialPosition", &PosterMakerArm::_initialPosition)
        .Required("_armExtension", &PosterMakerArm::_armExtension);
}

void PosterMakerArm::OnCreate() {
    _body = GetComponent<Body>();
    _hinge = GetComponent<HingeJoint>();
    _extensionBody = _armExtension->GetComponent<Body>();
    ForceMoveNoPhysics(_initialHiddenPosition->Position());
    // Has to come after the move, which ends by switching physics on when it is given no time.
    SetEnabled(false);
}

void PosterMakerArm::SetEnabled(bool value) {
    for (const Ref<Component> part : {_body.As<Component>(), _hinge.As<Component>(), _extensionBody.As<Component>()}) {
        // The list may hold an empty reference, for an object that lacks the component.
        if (part) part->SetEnabled(value);
    }
}

void PosterMakerArm::ForceMoveNoPhysics(Vec2 newPosition, float animationTime, Ease ease) {
    SetEnabled(false);
    // An earlier carry must not go on pulling towards its old target, nor release the extension in
    // the middle of this one.
    _carrying.Kill();
    // A carry that interrupts another finds the extension already under the arm. Saving the parent
    // then would record the arm itself, and the extension would never go back to its own place.
    if (_armExtension->Parent().Get() != &GetObject()) {
        _extensionParent = _armExtension->Parent();
        _armExtension->SetParent(&GetObject(), Keep::WorldPose);
    }
    if (animationTime <= 0) {
        GetObject().SetPosition(newPosition);
        ReleaseExtension();
        return;
    }
    _carrying = tween::Move(*this, GetObject(), newPosition, animationTime).Ease(ease).OnComplete([this] {
        ReleaseExtension();
    });
}

void PosterMakerArm::ReleaseExtension() {
    _armExtension->SetParent(_extensionParent, Keep::WorldPose);
    SetEnabled(true);
}

Vec2 PosterMakerArm::Clamped(Vec2 position) const {
    const Vec2 topLeft = _topLeftLimit->Position(), bottomRight = _bottomRightLimit->Position();
    // The bounds swap for y because the top is the larger value, and std::clamp needs the lower
    // bound first. With limits (-3, 2) and (3, -1), the position (5, -4) becomes (3, -1).
    return {std::clamp(position.x, topLeft.x, bottomRight.x), std::clamp(position.y, bottomRight.y, topLeft.y)};
}

void PosterMakerArm::Move(float factor, Vec2 direction) {
    // At the default speed of 0.1, a factor of 0.5 and a direction of length 1 move the arm by
    // 0.05 per call. No time step enters here, so the pace depends on how often it is called.
    const Vec2 position = Clamped(Vec2(GetObject().Position()) + direction * _speed * factor);
    if (_body && _body->IsActiveAndEnabled()) {
        _body->MoveTo(position);
    } else {
        GetObject().SetPosition(Vec3(position, 0));
    }
}

Routine PosterMakerArm::AnimationIn(float animationTime) {
    // Puts the arm at its hidden place at once, wherever it was, so that the carry below starts
    // from there.
    ForceMoveNoPhysics(_initialHiddenPosition->Position());
    ForceMoveNoPhysics(_initialPosition->Position(), animationTime, Ease::OutBack);
    co_await Seconds(animationTime);
}

Routine PosterMakerArm::AnimationOut() {
    ForceMoveNoPhysics({GetObject().Position().x, _initialHiddenPosition->Position().y}, kSecondsOut, Ease::InBack);
    SetEnabled(false);
    // The carry has made the extension a child of the arm, so a local angle of 0 lines it up with
    // the arm as both move.
    co_await tween::RotateLocal(*this, *_armExtension, 0.0f, kSecondsStraightening);
    // The 0.5 s of straightening and this 0.5 s together fill the 1 s of the carry.
    co_await Seconds(kSecondsOut - kSecondsStraightening);
    SetEnabled(true);
}

}  // namespace mimsy
