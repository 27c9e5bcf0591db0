/*
 * Plays the winning stage: music and the character's move first, then narrator, rainbow and cheer
 * together, and the crowd last. The way out moves the rainbow alone and leaves the container
 * active. Both routines measure from the rainbow's marker, which itself stays put.
 */
#include "minigames/results/GameResultVictoryScreen.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultVictoryScreen);

namespace {
// An offset from the rainbow's marker, not a point of the world.
constexpr Vec3 kRainbowExit{0, 7, 0};
}

void GameResultVictoryScreen::Describe(Schema<GameResultVictoryScreen>& schema) {
    using Self = GameResultVictoryScreen;
    schema.Extends<GameResultSubScreen>()
        .Required("_rainbow", &Self::_rainbow)
        .Required("_rainbowPosition", &Self::_rainbowPosition)
        .Field("_victoryMusic", &Self::_victoryMusic)
        .Field("_happyCrowd", &Self::_happyCrowd)
        .Required("_narrations", &Self::_narrations)
        .Field("_crowdSFXDelay", &Self::_crowdSFXDelay)
        .Field("_animationOutTime", &Self::_animationOutTime);
}

Routine GameResultVictoryScreen::AnimationIn() {
    _screenContainer->SetActive(true);
    _rainbow->Play(0, "start", true);
    AudioManager::Get()->PlayMusic(_victoryMusic);
    BringCharacter(Ease::OutQuad);
    // Waits out the move that BringCharacter started, so that the cheer begins at the stage's
    // place.
    co_await Seconds(_moveCharacterTime);

    // One line of the list is drawn at random for each win.
    AudioManager::Get()->PlayNarration(wick::GetRandom(_narrations));
    // Placed afresh each time, since AnimationOut leaves the rainbow away from its marker.
    _rainbow->AsComponent().GetObject().SetPosition(_rainbowPosition->Position());
    _rainbow->Play(0, "action");
    _character->Play(0, "Common/win", true);
    co_await Seconds(_crowdSFXDelay);

    // With the default times the crowd is heard 1.5 seconds in: 0.5 for the move and 1 for the
    // delay.
    AudioManager::Get()->PlaySound(_happyCrowd);
    co_await NextFrame();
}

Routine GameResultVictoryScreen::AnimationOut() {
    Object& rainbow = _rainbow->AsComponent().GetObject();
    // Awaited to its end, so the caller goes on only when the rainbow has left.
    co_await tween::Move(*this, rainbow, _rainbowPosition->Position() + kRainbowExit, _animationOutTime)
        .Ease(Ease::InQuad);
}

}  // namespace mimsy
