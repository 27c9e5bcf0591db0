#pragma once

#include <vector>

#include "app/audio/VoiceExpressionManager.h"
#include "engine/assets/Asset.h"

namespace engine {
class Rig;
class Sprite;
}  // namespace engine

namespace mimsy {

/// The friends of the matching game, each with the things that belong to them.
class ConnectionsGameData : public engine::Asset {
public:
    /// One friend and its things: the friend stands in the left column, one of the things in the right one.
    struct ConnectionsPair {
        static void Describe(engine::Schema<ConnectionsPair>& schema);
        bool operator==(const ConnectionsPair&) const = default;

        /// Whose voice cheers or laments for the pair.
        VoiceExpressionManager::CharacterID CharacterId = VoiceExpressionManager::CharacterID::NOTSET;
        /// The friend who is shown.
        engine::Ref<engine::Rig> RightItem;
        /// Any one of these is the friend's partner.
        std::vector<engine::Ref<engine::Sprite>> LeftItemsList;
    };

    static void Describe(engine::Schema<ConnectionsGameData>& schema);

    std::vector<ConnectionsPair> Pairs;

protected:
    void OnLoaded() override;
};

}  // namespace mimsy
