/*
 * Describes the data of a character's reaction to an item, and checks the animation name against
 * the rig once the asset has loaded.
 */
#include "houses/actions/CharacterActionEvent.h"

#include "engine/skeleton/Rig.h"

namespace mimsy {

ENGINE_REGISTER(CharacterActionEvent);

void CharacterActionEvent::Describe(engine::Schema<CharacterActionEvent>& schema) {
    schema.Extends<ActionEvent>()
        .Field("SkeletonData", &CharacterActionEvent::SkeletonData)
        .Field("TriggerAnimation", &CharacterActionEvent::TriggerAnimation)
        .Field("Animation", &CharacterActionEvent::Animation)
        .Field("LoopAnimation", &CharacterActionEvent::LoopAnimation)
        .Field("AnimationTrack", &CharacterActionEvent::AnimationTrack)
        .Field("AttachToBone", &CharacterActionEvent::AttachToBone)
        .Field("GenericBone", &CharacterActionEvent::GenericBone)
        .Field("SpecificBone", &CharacterActionEvent::SpecificBone)
        .Field("TriggerEvents", &CharacterActionEvent::TriggerEvents);
}

void CharacterActionEvent::OnLoaded() {
    // The rig is optional. Without one the name goes unchecked here, so a misspelt animation is
    // not noticed at load.
    if (SkeletonData) SkeletonData->CheckAnimation(Animation);
}

}  // namespace mimsy
