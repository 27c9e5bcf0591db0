#pragma once

#include "engine/core/Routine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joints.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace mimsy {

/// The crane: a body steered within a box, and an extension that hangs from it on a hinge and swings as it moves.
/// The two are siblings in the scene, so that moving the arm by hand does not teleport the extension's body.
class PosterMakerArm : public engine::Component {
public:
    static void Describe(engine::Schema<PosterMakerArm>& schema);

    /// Simulates the arm, its hinge and its extension, or holds all three still.
    void SetEnabled(bool value);
    /// Carries the arm there without physics, the extension with it, and hands both back to physics on arrival.
    void ForceMoveNoPhysics(engine::Vec2 newPosition, float animationTime = 0,
                            engine::Ease ease = engine::Ease::Linear);
    /// Steers the arm along `direction` at `factor` of its speed, kept within its limits.
    void Move(float factor, engine::Vec2 direction);

    engine::Routine AnimationIn(float animationTime);
    engine::Routine AnimationOut();

    engine::Ref<engine::Object> Extension() const { return _armExtension; }

protected:
    void OnCreate() override;

private:
    /// Where the extension goes back to after a move without physics.
    void ReleaseExtension();
    engine::Vec2 Clamped(engine::Vec2 position) const;

    float _speed = 0.1f;
    engine::Ref<engine::Object> _topLeftLimit, _bottomRightLimit;
    engine::Ref<engine::Object> _initialHiddenPosition, _initialPosition;
    engine::Ref<engine::Object> _armExtension;

    engine::Ref<engine::Body> _body, _extensionBody;
    engine::Ref<engine::HingeJoint> _hinge;
    engine::Ref<engine::Object> _extensionParent;
    engine::Tween _carrying;
};

}  // namespace mimsy
