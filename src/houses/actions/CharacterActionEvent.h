#pragma once

#include <string>
#include <vector>

#include "houses/actions/ActionEvent.h"

namespace engine {
class Rig;
}

namespace mimsy {

enum class GenericBone { None, Hand, Head };
ENGINE_ENUM(GenericBone, None, Hand, Head);

/// The event of an interaction that is aimed at characters: it says what the character does with the item.
class CharacterActionEvent : public ActionEvent {
public:
    static void Describe(engine::Schema<CharacterActionEvent>& schema);

    /// When set, the build checks that this rig has the animation.
    engine::Ref<engine::Rig> SkeletonData;
    bool TriggerAnimation = false;
    std::string Animation;
    bool LoopAnimation = false;
    int AnimationTrack = 0;
    bool AttachToBone = false;
    /// With None, the item goes to `SpecificBone`.
    mimsy::GenericBone GenericBone = mimsy::GenericBone::None;
    std::string SpecificBone;
    /// The items that listen to these then get a secondary event.
    std::vector<engine::Ref<ActionEvent>> TriggerEvents;

protected:
    void OnLoaded() override;
};

}  // namespace mimsy
