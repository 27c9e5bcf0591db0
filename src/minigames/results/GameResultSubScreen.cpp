/*
 * Gives the result stages their common ground: a container hidden at creation, plain routines that
 * show and hide it, and a move for the shared character. Derived stages override the routines and
 * must then show the container themselves.
 */
#include "minigames/results/GameResultSubScreen.h"

#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultSubScreen);

void GameResultSubScreen::Describe(Schema<GameResultSubScreen>& schema) {
    schema.Extends<Component>()
        .Required("_character", &GameResultSubScreen::_character)
        .Required("_screenContainer", &GameResultSubScreen::_screenContainer)
        .Field("_characterPosition", &GameResultSubScreen::_characterPosition)
        .Field("_moveCharacterTime", &GameResultSubScreen::_moveCharacterTime);
}

void GameResultSubScreen::OnCreate() { _screenContainer->SetActive(false); }

Routine GameResultSubScreen::AnimationIn() {
    _screenContainer->SetActive(true);
    // Showing takes no time; the awaited frame makes this a coroutine that callers can await like
    // the animated stages.
    co_await NextFrame();
}

Routine GameResultSubScreen::AnimationOut() {
    _screenContainer->SetActive(false);
    co_await NextFrame();
}

// Returns at once while the tween runs. A stage that needs the character in place waits for
// `_moveCharacterTime` itself.
void GameResultSubScreen::BringCharacter(Ease ease) {
    tween::Move(*this, _character->AsComponent().GetObject(), _characterPosition->Position(), _moveCharacterTime)
        .Ease(ease);
}

}  // namespace mimsy
