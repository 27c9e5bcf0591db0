/*
 * Declares a tile that is created from a prefab and then filled in by its manager through
 * Initialize.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace mimsy {

class ArcadeGamesGameButtonsManager;
class GameSO;
class GlobalGameConfig;

/// A game's tile in the hub, framed in the colour of its main character.
class ArcadeGamesGameButton : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesGameButton>& schema);

    // Call this once after creating the tile and before it can be pressed; OnButtonClick uses the
    // manager without a check.
    void Initialize(engine::Ref<GameSO> gameSO, engine::Ref<ArcadeGamesGameButtonsManager> buttonsManager);
    void OnButtonClick();

    void SetPressable(bool pressable);
    bool IsPressable() const;
    engine::Ref<GameSO> Game() const { return _gameSO; }

private:
    engine::Ref<engine::SpriteRenderer> _image;
    engine::Ref<engine::SpriteRenderer> _frame;
    engine::Ref<GlobalGameConfig> _globalConfig;
    // Set by Initialize and not part of the schema, unlike the references above.
    engine::Ref<ArcadeGamesGameButtonsManager> _buttonsManager;
    engine::Ref<GameSO> _gameSO;
};

}  // namespace mimsy
