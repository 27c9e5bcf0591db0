/*
 * Switches a mission's medal between hidden, bursting on through the animator, and standing
 * complete without it. Initialize sets the hidden state that the other two methods start from.
 */
#include "minigames/missions_panel/MissionCompleteFX.h"

#include "engine/animator/Animator.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MissionCompleteFX);

void MissionCompleteFX::Describe(Schema<MissionCompleteFX>& schema) {
    using Self = MissionCompleteFX;
    schema.Extends<Component>()
        .Field("animator", &Self::_animator)
        .Field("explosionPS", &Self::_explosionPS)
        .Field("idlePS", &Self::_idlePS)
        .Required("shadowImage", &Self::_shadowImage)
        .Required("completeMedal", &Self::_completeMedal);
}

void MissionCompleteFX::Initialize() {
    // Goes before the objects are switched off, so that they end up hidden whatever the reset does
    // to them.
    if (_animator) _animator->Rebind();
    _shadowImage->GetObject().SetActive(false);
    _completeMedal->GetObject().SetActive(false);
    if (_explosionPS) _explosionPS->SetActive(false);
    if (_idlePS) _idlePS->SetActive(false);
}

void MissionCompleteFX::PlaySetAnimation() {
    GetObject().SetActive(true);
    if (_animator) _animator->SetTrigger("Set");
}

void MissionCompleteFX::SetAsCompleted(bool showGreyPanel) {
    // The animator must not drive the objects that are set by hand below. Nothing here enables it
    // again, so this is an end state.
    if (_animator) _animator->SetEnabled(false);
    _shadowImage->GetObject().SetActive(showGreyPanel);
    _completeMedal->GetObject().SetActive(true);
    _completeMedal->SetMaskable(true);
}

}  // namespace mimsy
