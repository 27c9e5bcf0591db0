#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class DifferencesPair;

/// One of the two marks of a difference, over one picture: a ring that is hidden until its pair is found or hinted
/// at, and a collider that hears the tap.
class Difference : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<Difference>& schema);

    /// Takes no more taps, and rings its place with a bounce.
    void Show();
    void ShowAsHint();
    void HideAsHint();

    engine::Ref<DifferencesPair> Pair() const { return _differencePair; }
    engine::Vec2 Position() const { return engine::Vec2(GetObject().Position()); }
    bool IsRingShown() const;
    bool TakesTaps() const;

protected:
    void OnCreate() override;
    void OnColliderClick() override;

private:
    engine::Ref<DifferencesPair> _differencePair;
    engine::Vec2 _originalScale{1, 1};
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::Collider> _collider;
    engine::Tween _pop;
};

}  // namespace mimsy
