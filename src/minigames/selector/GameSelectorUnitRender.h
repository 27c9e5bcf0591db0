#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

class GameSO;

/// A game's tile in the selector: its picture in its friend's colour, its name and how many of its missions are done.
class GameSelectorUnitRender : public ButtonRender {
public:
    static void Describe(engine::Schema<GameSelectorUnitRender>& schema);

    GameSelectorUnitRender& Initialize(engine::Ref<GameSO> data, engine::Color color, const engine::Entity& owner,
                                       std::function<void()> onClickAction);
    void SetColor(engine::Color color);
    /// The done ones, and the total at half size.
    void SetMissions(int completedCount, int maxCount);

    engine::Ref<GameSO> Game() const { return _game; }

private:
    engine::Ref<engine::Text> _missionText;
    engine::Ref<engine::Image> _outlineColorImage;
    engine::Ref<GameSO> _game;
};

}  // namespace mimsy
