/*
 * Connects the arcade's game selector to scene loading. On start it builds the model, wires the
 * return button and gives the selector a callback that leads to LoadGame. From there the choice
 * passes through an advertisement, if there is a manager for it, to EnterGame. One flag, set by
 * the first accepted choice, blocks both further choices and the return button until Initialize
 * clears it.
 */
#include "minigames/selector/ArcadeGamesControl.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/ads/AdsManagerMimsy.h"
#include "app/audio/AudioManager.h"
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "app/widgets/ButtonRender.h"
#include "engine/core/Log.h"
#include "minigames/framework/GameManager.h"
#include "minigames/framework/GameSO.h"
#include "minigames/selector/ArcadeGamesView.h"
#include "minigames/selector/GameSelectorControl.h"
#include "minigames/selector/GameSelectorView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesControl);

void ArcadeGamesControl::Describe(Schema<ArcadeGamesControl>& schema) {
    using Self = ArcadeGamesControl;
    schema.Extends<Component>()
        .Required("view", &Self::_view)
        .Required("gameSelectorControl", &Self::_gameSelectorControl)
        .Required("characterDatas", &Self::_characterDatas)
        .Required("gameScene", &Self::_gameScene)
        .Field("music", &Self::_music)
        .Field("startGameNarrations", &Self::_startGameNarrations);
}

void ArcadeGamesControl::OnCreate() {
    // The tune of the place the player comes from gives way to this one.
    AudioManager::Get()->StopNarrations();
    AudioManager::Get()->StopAllSfx();
    if (_music) AudioManager::Get()->PlayMusic(_music);
}

void ArcadeGamesControl::OnStart() {
    Initialize();
    // Sent after Initialize, so the scene is reported ready with its selector already open.
    SceneControl::Instance()->SignalReady(*this);
}

void ArcadeGamesControl::Initialize() {
    // Filled before the selector is initialized, because the selector is given this model.
    _model = ArcadeGamesModel(_characterDatas);
    _isLoadingGame = false;
    _view->ReturnButton()->AssignMethodToButton(*this, [this] { OnClickReturnButton(); });
    _view->Initialize();
    _gameSelectorControl->Initialize(_model, *this, [this](Ref<GameSO> game) { LoadGame(game); });
    _view->OpenGameSelector(true);
    _gameSelectorControl->View()->Show(true);
}

void ArcadeGamesControl::LoadGame(Ref<GameSO> gameToLoad) {
    // The null test comes first, so an empty choice does not raise the flag and a later valid one
    // still gets through.
    if (!gameToLoad || std::exchange(_isLoadingGame, true)) return;
    const Ref<AdsManagerMimsy> ads = AdsManagerMimsy::InstanceAsMimsy();
    if (!ads) {
        EnterGame(gameToLoad);
        return;
    }
    ads->PlayInterstitial(MimsyAdType::ARCADE, *this, [this, gameToLoad] { EnterGame(gameToLoad); });
}

void ArcadeGamesControl::EnterGame(Ref<GameSO> gameToLoad) {
    Log::Info("Played Interstitial in Arcade.");
    if (!_startGameNarrations.empty()) AudioManager::Get()->PlayNarration(wick::GetRandom(_startGameNarrations));
    // Stored before the load is requested, so that the game scene can find its data as it starts.
    GameManager::gameData = gameToLoad;
    SceneControl::Instance()->LoadScreen(_gameScene, true, false, gameToLoad->MainCharacter());
}

void ArcadeGamesControl::OnClickReturnButton() {
    // A game is already on its way, and going back now would ask for a second scene load.
    if (_isLoadingGame) return;
    SceneControl::Instance()->LoadPreviousScene(Characters::NONE);
}

}  // namespace mimsy
