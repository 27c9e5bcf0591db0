#pragma once

#include "minigames/basketball/BasketModel.h"
#include "minigames/basketball/BasketView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

class BasketBall;
class BigPlayOverlay;

/// Rounds of one throw each: the hoop moves, the child aims and throws, and the throw is decided by the hoop or the
/// floor. Play begins when the start overlay's button is pressed.
class BasketControl : public GameControl<BasketModel, BasketView> {
public:
    static void Describe(engine::Schema<BasketControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the start overlay's play button.
    void StartGame();
    /// Each held frame of an aim.
    void StartDrag() { Hand().Dismiss(); }
    /// The first report of a throw decides it; later ones are not heard.
    void OnBallCollision(bool isBasket);

    /// No throw may be made: before the first round, while a throw is decided, and after the end.
    bool GameFinished() const { return _gameFinished; }

protected:
    void OnGameInitialized() override;

private:
    engine::Routine StartNewRound();
    engine::Routine ThrowRoutine(bool isBasket);

    bool _gameFinished = true;
    bool _tutorialEnabled = true;
    engine::Ref<BasketBall> _ball;
    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
};

}  // namespace mimsy
