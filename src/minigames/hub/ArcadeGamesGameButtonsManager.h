#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace mimsy {

class ArcadeGamesGameButton;
class ArcadeGamesScreenController;
class GameSO;

/// The tiles of the chosen character's games. They take no presses while they shrink or grow.
class ArcadeGamesGameButtonsManager : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesGameButtonsManager>& schema);

    /// Replaces those that are shown, also in the middle of a change. At most PlaceCount games.
    void ShowButtons(std::vector<engine::Ref<GameSO>> gamesData);
    void OnClickGameButton(engine::Ref<GameSO> gameSO);

    std::size_t PlaceCount() const { return _positions.size(); }

private:
    engine::Routine ShowButtonsRoutine(std::vector<engine::Ref<GameSO>> gamesData);
    void ShrinkButtons();
    void GrowButtons(const std::vector<engine::Ref<GameSO>>& gamesData);
    void SetPressable(bool pressable);

    engine::Ref<ArcadeGamesScreenController> _controller;
    engine::Ref<ArcadeGamesGameButton> _buttonPF;
    std::vector<engine::Ref<engine::Object>> _positions;
    engine::Ref<engine::SpriteRenderer> _background;
    std::vector<engine::Ref<ArcadeGamesGameButton>> _buttons;
    engine::RoutineSlot _showing;
};

}  // namespace mimsy
