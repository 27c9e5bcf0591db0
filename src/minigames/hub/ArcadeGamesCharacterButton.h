#pragma once

#include "app/audio/VoiceExpressionManager.h"

namespace engine {
class Puppet;
}

namespace mimsy {

class ArcadeGamesScreenController;
class CharacterSO;

/// One of the cast in the hub, who brings out its games when it is pressed.
class ArcadeGamesCharacterButton : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesCharacterButton>& schema);

    void OnClickCharacter();
    void Select();
    void UnSelect();

    engine::Ref<CharacterSO> Character() const { return _characterSO; }

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    std::string _idleAnimation;
    std::string _selectAnimation;
    engine::Ref<engine::Puppet> _characterSkeleton;
    engine::Ref<ArcadeGamesScreenController> _controller;
    VoiceExpressionManager::CharacterID _characterId = VoiceExpressionManager::CharacterID::MIMSY;
    engine::Ref<CharacterSO> _characterSO;
    /// Shown while it is the chosen one.
    engine::Ref<engine::Object> _selectedMark;
};

}  // namespace mimsy
