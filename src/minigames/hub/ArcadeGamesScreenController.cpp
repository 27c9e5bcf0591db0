/*
 * Leads from the hub to a game by two ways, a character and one of its tiles, or the roulette;
 * both end in LoadGame. _isChoosing is the latch they share: whichever comes first clears it, and
 * the other then does nothing. Choosing a character leaves the latch alone, so the player may
 * change characters as often as they like before that.
 */
#include "minigames/hub/ArcadeGamesScreenController.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/audio/AudioManager.h"
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameManager.h"
#include "minigames/hub/ArcadeGamesCharacterButton.h"
#include "minigames/hub/ArcadeGamesGameButtonsManager.h"
#include "minigames/hub/ArcadeGamesRouletteController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesScreenController);

namespace {
constexpr float kCastAsideX = -1.35f;
constexpr float kSlideSeconds = 0.3f;
}  // namespace

void ArcadeGamesScreenController::Describe(Schema<ArcadeGamesScreenController>& schema) {
    using Self = ArcadeGamesScreenController;
    schema.Extends<Component>()
        .Required("_gameScene", &Self::_gameScene)
        .Required("_characterButtonsGroup", &Self::_characterButtonsGroup)
        .Required("_characterButtons", &Self::_characterButtons)
        .Required("_gameButtonsManager", &Self::_gameButtonsManager)
        .Required("_roulette", &Self::_roulette)
        .Required("_backButton", &Self::_backButton)
        .Field("_music", &Self::_music)
        .Required("_startGameNarrations", &Self::_startGameNarrations)
        .Field("_onSelectCharacter", &Self::_onSelectCharacter);
    schema.Operation("OnClickRouletteButton", &Self::OnClickRouletteButton);
}

void ArcadeGamesScreenController::OnCreate() {
    Camera::Main()->FitToScreen();
    // The roulette stays switched off until its button is pressed, which switches it on before
    // calling Show.
    _roulette->GetObject().SetActive(false);
    // The tune of the place the player comes from crosses into this one.
    AudioManager::Get()->StopNarrations();
    AudioManager::Get()->StopAllSfx();
    AudioManager::Get()->PlayMusic(_music);
}

// The scene reports itself ready only here, after OnCreate has set up the camera and the sound.
void ArcadeGamesScreenController::OnStart() { SceneControl::Instance()->SignalReady(*this); }

void ArcadeGamesScreenController::OnSelectCharacter(Ref<CharacterSO> characterSO,
                                                    const ArcadeGamesCharacterButton& button) {
    // The cast moves to a fixed place, so a second choice does not push it any further.
    tween::MoveX(*this, *_characterButtonsGroup, kCastAsideX, kSlideSeconds);
    for (const Ref<ArcadeGamesCharacterButton>& each : _characterButtons) {
        // The buttons are compared by identity, so one is marked even if two of them stood for the
        // same character.
        if (each == &button) {
            each->Select();
        } else {
            each->UnSelect();
        }
    }
    // The number of places goes along with the request because the manager has one position for
    // each tile and throws past the last.
    _gameButtonsManager->ShowButtons(games::OfferedBy(*characterSO, _gameButtonsManager->PlaceCount()));
    _onSelectCharacter.Raise(characterSO);
}

void ArcadeGamesScreenController::OnClickGameButton(Ref<GameSO> gameSO) {
    // The exchange reads and clears the latch in one step: the first caller gets true and goes on,
    // later ones get false and leave.
    if (!std::exchange(_isChoosing, false)) return;
    for (const Ref<ArcadeGamesCharacterButton>& each : _characterButtons) {
        // The game tiles have already been shut by their manager; this shuts the characters too.
        each->GetComponentInDescendants<Collider>()->SetEnabled(false);
    }
    LoadGame(gameSO);
}

void ArcadeGamesScreenController::OnClickRouletteButton() {
    // Here the colliders stay on. A character pressed during the spin is turned away by
    // IsChoosing, and a game tile by the latch in OnClickGameButton.
    if (!std::exchange(_isChoosing, false)) return;
    _backButton->SetActive(false);
    _roulette->GetObject().SetActive(true);
    // The game is loaded only when the roulette reports its result, after its celebration.
    _roulette->Show(*this, [this](Ref<GameSO> game) { LoadGame(game); });
}

void ArcadeGamesScreenController::LoadGame(Ref<GameSO> gameToLoad) {
    AudioManager::Get()->PlayNarration(wick::GetRandom(_startGameNarrations));
    // The chosen game is stored before the load is requested, so it is in place by the time the
    // game scene comes up.
    GameManager::gameData = gameToLoad;
    SceneControl::Instance()->LoadScreen(_gameScene, true, false, gameToLoad->MainCharacter());
}

}  // namespace mimsy
