#pragma once

#include <string>

#include "app/audio/VoiceExpressionManager.h"
#include "minigames/connections/ConnectionsItem.h"

namespace engine {
class CanvasSkeleton;
class Rig;
}  // namespace engine

namespace mimsy {

/// A friend's card: the friend, alive, who cheers when matched and laments a wrong partner.
class ConnectionsItemLeft : public ConnectionsItem {
public:
    static void Describe(engine::Schema<ConnectionsItemLeft>& schema);

    /// Shows this friend in its everyday look, idling.
    void ChangeSkeleton(engine::Ref<engine::Rig> skeletonDataAsset, VoiceExpressionManager::CharacterID characterID);
    /// The cheer, or the lament, once, and then the idle loop again.
    void TriggerAnimation(bool win);

    engine::Ref<engine::CanvasSkeleton> SkeletonGraphic() const { return _skeletonGraphic; }
    /// Throws ContentError for a rig that lacks the card's idle, cheer or lament.
    void CheckRig(const engine::Rig& rig) const;

    VoiceExpressionManager::CharacterID CharacterId = VoiceExpressionManager::CharacterID::NOTSET;

protected:
    void OnValidate() override;

private:
    engine::Ref<engine::CanvasSkeleton> _skeletonGraphic;
    std::string _idleAnimation = "Common/idle";
    std::string _winAnimation = "Common/win";
    std::string _loseAnimation = "Common/lose";
};

}  // namespace mimsy
