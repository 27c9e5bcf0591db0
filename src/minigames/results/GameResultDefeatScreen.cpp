/*
 * Plays the losing stage as a chain of timed steps: music and the character's move together, then
 * the sulk, the crowd and the narrator. Each delay counts from the step before. With the default
 * times the sulk comes at 0.5 seconds, the crowd at 1.5 and the narrator at 2.2.
 */
#include "minigames/results/GameResultDefeatScreen.h"

#include "app/audio/AudioManager.h"
#include "engine/skeleton/Puppet.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultDefeatScreen);

void GameResultDefeatScreen::Describe(Schema<GameResultDefeatScreen>& schema) {
    using Self = GameResultDefeatScreen;
    schema.Extends<GameResultSubScreen>()
        .Field("_defeatMusic", &Self::_defeatMusic)
        .Field("_sadCrowd", &Self::_sadCrowd)
        .Field("_gamelostNarration", &Self::_gamelostNarration)
        .Field("_crowdSFXDelay", &Self::_crowdSFXDelay)
        .Field("_narrationDelay", &Self::_narrationDelay);
}

Routine GameResultDefeatScreen::AnimationIn() {
    _screenContainer->SetActive(true);
    AudioManager::Get()->PlaySound(_defeatMusic);
    BringCharacter(Ease::OutQuad);
    // BringCharacter only starts the move, so its time is waited out here.
    co_await Seconds(_moveCharacterTime);

    _character->Play(0, "Common/lose", true);
    co_await Seconds(_crowdSFXDelay);

    AudioManager::Get()->PlaySound(_sadCrowd);
    co_await Seconds(_narrationDelay);

    AudioManager::Get()->PlayNarration(_gamelostNarration);
    // The routine does not wait for the narration to finish.
    co_await NextFrame();
}

}  // namespace mimsy
