/*
 * Reveals the results of a game in steps: the empty row of stars, the score, the time and last the
 * coins, a second apart. Setup is handed on to the three parts, and one routine at a time runs the
 * sequence.
 */
#include "minigames/missions_panel/GameDataResultRender.h"

#include "minigames/missions_panel/StarResultRender.h"
#include "minigames/missions_panel/StatResultRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameDataResultRender);

void GameDataResultRender::Describe(Schema<GameDataResultRender>& schema) {
    schema.Extends<Component>()
        .Required("starsRender", &GameDataResultRender::_starsRender)
        .Required("timeRender", &GameDataResultRender::_timeRender)
        .Required("coinsRender", &GameDataResultRender::_coinsRender);
}

void GameDataResultRender::Initialize() {
    _starsRender->Initialize();
    _timeRender->Initialize();
    _coinsRender->Initialize();
}

void GameDataResultRender::Show(GameResult result, float elapsedTime, int coins, std::function<void()> onComplete) {
    // A second call cuts the first short, so two sequences never mix, and the callback of the one
    // cut short is not called.
    _coroutine.Stop();
    _coroutine = StartRoutine(Showing(result, elapsedTime, coins, std::move(onComplete)));
}

Routine GameDataResultRender::Showing(GameResult result, float elapsedTime, int coins,
                                      std::function<void()> onComplete) {
    _starsRender->ShowStars();
    co_await Seconds(1);
    // BAD lights one star, GOOD two and PERFECT three.
    _starsRender->ShowScore(static_cast<int>(result) + 1);
    co_await Seconds(1);
    _timeRender->Show();
    _timeRender->ChangeTime(elapsedTime, true);
    co_await Seconds(1);
    _coinsRender->Show();
    _coinsRender->ChangeCoins(coins, true);
    // Comes about three seconds after the start, with no further wait once the coins are told to
    // show. The callback may be empty.
    if (onComplete) onComplete();
}

}  // namespace mimsy
