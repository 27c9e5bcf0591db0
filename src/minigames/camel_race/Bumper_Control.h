#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Listeners.h"
#include "minigames/camel_race/Element_Control.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

namespace mimsy {

/// A bumper's wobble and sparks.
class Bumper_View : public engine::Component {
public:
    static void Describe(engine::Schema<Bumper_View>& schema);

    /// The angle is the direction of the ball, in degrees.
    void OnCollisionEnterMethod(float angle);

private:
    /// It must remove itself.
    engine::Ref<engine::Particles> _hitFxPrefab;
    engine::Ref<engine::Object> _hitTransform;
    engine::Ref<engine::Animator> _animator;
    /// The direction in which the sparks fly when they are not turned.
    float _baseAngleOffset = 130;
};

/// A post that balls bounce off. The bounce itself is its collider's.
class Bumper_Control : public Element_Control, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Bumper_Control>& schema);

    void Initialize() override;
    void OnContactBegin(const engine::Contact& contact) override;

    /// A ball has hit any bumper.
    inline static engine::Event<> onBounceAction;

private:
    engine::Ref<Bumper_View> _view;
};

}  // namespace mimsy
