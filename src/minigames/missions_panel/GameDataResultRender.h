#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "minigames/framework/GameResult.h"

namespace mimsy {

class StarsResultRender;
class StatResultRender;

/// The game's figures on the panel: stars for how well it went, then the time it took and the coins it earned.
class GameDataResultRender : public engine::Component {
public:
    static void Describe(engine::Schema<GameDataResultRender>& schema);

    void Initialize();
    void Show(GameResult result, float elapsedTime, int coins, std::function<void()> onComplete);

private:
    engine::Routine Showing(GameResult result, float elapsedTime, int coins, std::function<void()> onComplete);

    engine::Ref<StarsResultRender> _starsRender;
    engine::Ref<StatResultRender> _timeRender;
    engine::Ref<StatResultRender> _coinsRender;
    engine::RoutineHandle _coroutine;
};

}  // namespace mimsy
