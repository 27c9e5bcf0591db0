#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class HideAndSeekControl;

/// One thing Hopsy may hide behind: a picture, and a box that takes the child's pick. It squeezes while it is held
/// and springs back when the finger lifts; a press and a lift on it is a pick.
class HideAndSeekHiddingPlace : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<HideAndSeekHiddingPlace>& schema);

    void Init(bool isSolution, engine::Ref<HideAndSeekControl> control);

    bool IsSolution() const { return _isSolution; }
    engine::BoxCollider& Collider() const { return *_collider; }
    engine::SpriteRenderer& Picture() const { return *_picture; }
    engine::Vec2 Position() const { return engine::Vec2(GetObject().Position()); }

protected:
    void OnCreate() override;
    void OnColliderPress() override;
    void OnColliderClick() override;
    void OnColliderRelease() override;

private:
    engine::Ref<HideAndSeekControl> _control;
    bool _isSolution = false;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SpriteRenderer> _picture;
    engine::Ref<engine::AudioClip> _SFXPress;
    engine::Tween _springBack;
};

}  // namespace mimsy
