#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// One card of the table: a face layered from four pictures, which pops in, bursts or wobbles as its animator's
/// "Spawn", "Break" and "Bounce" say. A tap on it raises `OnClick`.
class FindItCard : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<FindItCard>& schema);

    /// Back in the animator's first state, wearing these four pictures.
    FindItCard& Initialize(engine::Ref<engine::Sprite> face, engine::Ref<engine::Sprite> eyes,
                           engine::Ref<engine::Sprite> glasses, engine::Ref<engine::Sprite> complement);

    // Each returns the length of the state that the card leaves, in seconds.
    float PlaySpawn();
    float PlayBreak();
    float PlayBounce();

    engine::Ref<engine::Sprite> Face() const;
    engine::Ref<engine::Sprite> Eyes() const;
    engine::Ref<engine::Sprite> Glasses() const;
    engine::Ref<engine::Sprite> Complement() const;

    engine::Event<> OnClick;

protected:
    void OnColliderClick() override { OnClick.Raise(); }

private:
    engine::Ref<engine::SpriteRenderer> _faceImage, _eyesImage, _glassesImage, _complementImage;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace mimsy
