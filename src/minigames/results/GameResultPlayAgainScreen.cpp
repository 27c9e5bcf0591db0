/*
 * Sends the character to its place at idle, and pops the stage's container up from nothing.
 */
#include "minigames/results/GameResultPlayAgainScreen.h"

#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultPlayAgainScreen);

void GameResultPlayAgainScreen::Describe(Schema<GameResultPlayAgainScreen>& schema) {
    schema.Extends<GameResultSubScreen>()
        .Field("_showButtonsDelay", &GameResultPlayAgainScreen::_showButtonsDelay)
        .Field("_showButtonsTime", &GameResultPlayAgainScreen::_showButtonsTime);
}

Routine GameResultPlayAgainScreen::AnimationIn() {
    _screenContainer->SetActive(true);
    // Set before the delay, or the container would stand there at its old size until the growth
    // begins.
    _screenContainer->SetLocalScale(0);
    _character->Play(0, "Common/idle", true);
    BringCharacter(Ease::InOutQuad);
    // Counts from the start of the move: with the defaults, the container starts to grow at 0.2
    // seconds, while the character travels until 0.5.
    co_await Seconds(_showButtonsDelay);
    co_await tween::Scale(*this, *_screenContainer, 1, _showButtonsTime).Ease(Ease::OutBack);
}

}  // namespace mimsy
