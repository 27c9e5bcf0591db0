/*
 * Shows and hides the ring over one mark and passes its taps to the pair, which decides what they
 * mean. A hint switches just the ring, so the mark still takes taps; Show also turns the collider
 * off for good.
 */
#include "minigames/spot_differences/Difference.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/spot_differences/DifferencesPair.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Difference);

namespace {
constexpr float kPopSeconds = 0.75f;
}  // namespace

void Difference::Describe(Schema<Difference>& schema) {
    schema.Extends<Component>()
        .Required("_differencePair", &Difference::_differencePair)
        .Required("_sprite", &Difference::_sprite, kOrOwn)
        .Required("_collider", &Difference::_collider, kOrOwn);
}

void Difference::OnCreate() {
    // Kept before Show sets the scale to 0, as it is the size the bounce grows back to.
    _originalScale = Vec2(GetObject().LocalScale());
    _sprite->SetEnabled(false);
}

void Difference::OnColliderClick() { _differencePair->OnTapDifference(); }

void Difference::Show() {
    _collider->SetEnabled(false);
    _sprite->SetEnabled(true);
    GetObject().SetLocalScale(0);
    // An earlier bounce still running would pull at the same scale.
    _pop.Kill();
    _pop = tween::Scale(*this, GetObject(), _originalScale, kPopSeconds).Ease(Ease::OutElastic);
}

void Difference::ShowAsHint() { _sprite->SetEnabled(true); }

void Difference::HideAsHint() { _sprite->SetEnabled(false); }

bool Difference::IsRingShown() const { return _sprite->IsEnabled(); }

bool Difference::TakesTaps() const { return _collider->IsEnabled(); }

}  // namespace mimsy
