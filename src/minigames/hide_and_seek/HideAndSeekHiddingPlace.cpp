/*
 * Turns touches on one hiding place into a squeeze, a sound and a pick. The place passes on
 * whether it is the solution and leaves it to the control to accept or ignore the pick.
 */
#include "minigames/hide_and_seek/HideAndSeekHiddingPlace.h"

#include <stdexcept>

#include "app/audio/AudioManager.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/hide_and_seek/HideAndSeekControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HideAndSeekHiddingPlace);

namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kSpringBackSeconds = 0.75f;
}  // namespace

void HideAndSeekHiddingPlace::Describe(Schema<HideAndSeekHiddingPlace>& schema) {
    schema.Extends<Component>()
        .Required("_collider", &HideAndSeekHiddingPlace::_collider, kOrOwn)
        .Field("_SFXPress", &HideAndSeekHiddingPlace::_SFXPress);
}

void HideAndSeekHiddingPlace::OnCreate() {
    // Inactive children are searched as well, so a picture that starts switched off is still
    // found.
    _picture = GetObject().GetComponentInDescendants<SpriteRenderer>(Inactive::Include);
    if (!_picture) throw std::logic_error("A hiding place needs a picture among its children");
}

void HideAndSeekHiddingPlace::Init(bool isSolution, Ref<HideAndSeekControl> control) {
    _isSolution = isSolution;
    _control = control;
}

void HideAndSeekHiddingPlace::OnColliderPress() {
    // A spring-back still running from the last release would pull the scale away from the pressed
    // size.
    _springBack.Kill();
    GetObject().SetLocalScale(Vec2(kPressedScale, kPressedScale));
    AudioManager::Get()->PlaySound(_SFXPress);
}

void HideAndSeekHiddingPlace::OnColliderRelease() {
    _springBack = tween::Scale(*this, GetObject(), 1.0f, kSpringBackSeconds).Ease(Ease::OutElastic);
}

void HideAndSeekHiddingPlace::OnColliderClick() {
    // Until Init has handed over a control, a click does nothing.
    if (_control) _control->ClickHiddenPlace(_isSolution);
}

}  // namespace mimsy
