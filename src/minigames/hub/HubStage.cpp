/*
 * Dresses one puppet as whichever character was chosen and lets it greet or cheer, always
 * returning to idle through Perform.
 */
#include "minigames/hub/HubStage.h"

#include "app/cast/CharacterSO.h"
#include "engine/animator/Animator.h"
#include "engine/skeleton/Puppet.h"
#include "engine/text/TextBlock.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HubStage);

void HubStage::Describe(Schema<HubStage>& schema) {
    schema.Extends<Component>()
        .Required("_star", &HubStage::_star)
        .Required("_name", &HubStage::_name)
        .Required("_scenery", &HubStage::_scenery)
        .Required("_podium", &HubStage::_podium)
        .Field("_onHostTapped", &HubStage::_onHostTapped);
    schema.Operation("Present", &HubStage::Present).Operation("Cheer", &HubStage::Cheer);
}

void HubStage::Present(Ref<CharacterSO> character) {
    // The scenery makes room only at the first choice; later ones change just the podium, the name
    // and the figure.
    if (!std::exchange(_hasMadeRoom, true)) _scenery->Play("MakeRoom");
    _podium->Play("Enter");
    _name->SetText(character->characterName);
    // The rig is changed before Perform, so the wave plays on the new character.
    _star->SetRig(character->skeletonAsset);
    Perform("Common/wave");
}

void HubStage::Cheer() {
    // Before the first choice a tap raises the event as well as the cheer; afterwards it only
    // cheers.
    if (!_hasMadeRoom) _onHostTapped.Raise();
    Perform("Common/win");
}

void HubStage::Perform(std::string_view animation) {
    _star->Play(0, animation);
    _star->Queue(0, "Common/idle", true);
}

}  // namespace mimsy
