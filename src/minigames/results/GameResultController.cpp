/*
 * Runs what follows a finished game. Initialize takes the outcome and the main character from the
 * model, silences the audio, dresses the backdrop and the puppet, and starts a routine for a win
 * or a loss. That routine awaits one stage after another and ends with the play-again stage. The
 * two button handlers then leave the scene, sharing one flag so that a single press gets through.
 */
#include "minigames/results/GameResultController.h"

#include "app/audio/AudioManager.h"
#include "app/cast/CharacterSO.h"
#include "app/scenes/SceneControl.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/framework/GameModel.h"
#include "minigames/framework/GameSO.h"
#include "minigames/results/ArcadeGamesInfiniteBackground.h"
#include "minigames/results/GameResultSubScreen.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GameResultController);

namespace {
constexpr float kVictoryPause = 1;
constexpr float kDefeatPause = 2;
/// White over the pastel: a pattern in a lighter tone of the backdrop.
constexpr Color kPattern = Color::Hex(0xFFFFFF, 0.6f);
}  // namespace

void GameResultController::Describe(Schema<GameResultController>& schema) {
    using Self = GameResultController;
    schema.Extends<Component>()
        .Required("_background", &Self::_background)
        .Required("_character", &Self::_character)
        .Required("_victoryScreen", &Self::_victoryScreen)
        .Required("_defeatScreen", &Self::_defeatScreen)
        .Required("_playAgainScreen", &Self::_playAgainScreen)
        .Required("_charactersInfo", &Self::_charactersInfo)
        .Shown("IsVictory", &Self::_isVictory);
    schema.Operation("OnRetryButton", &Self::OnRetryButton).Operation("OnBackButton", &Self::OnBackButton);
}

void GameResultController::Initialize(const GameModel& model) {
    // Without game data the character stays as it was, NONE at first.
    if (const Ref<GameSO> game = model.GameGeneralData()) _mainCharacter = game->MainCharacter();
    // Every result other than BAD counts as a victory.
    _isVictory = model.Result() != GameResult::BAD;

    // Comes before the routines start, or it would cut off the music of the stage that follows.
    AudioManager::Get()->StopEverything();
    // The first of the list stands in for a game that has nobody of its own.
    const auto own = std::ranges::find(_charactersInfo, _mainCharacter, [](const auto& each) { return each->tag; });
    // The list must hold at least one character, since the fallback reads its front.
    Present(own != _charactersInfo.end() ? **own : *_charactersInfo.front());
    StartRoutine(_isVictory ? PlayWin() : PlayLoss());
}

// Starts the backdrop's reveal without waiting for it, so the win or loss stage begins while the
// mask is still growing.
void GameResultController::Present(const CharacterSO& character) {
    _background->GetObject().SetActive(true);
    // The character stands on a pastel that sets it off, never on its own colour.
    StartRoutine(_background->AnimationIn(character.backdropColor, character.silouetteSprite, Vec2(0), kPattern));
    _character->SetRig(character.skeletonAsset);
    if (character.tag == Characters::MIMSY) _character->SetSkin("Full");
}

// The pause counts from the end of the stage's entry. The exit is awaited, so the play-again stage
// starts once the rainbow is gone.
Routine GameResultController::PlayWin() {
    co_await _victoryScreen->AnimationIn();
    co_await Seconds(kVictoryPause);
    co_await _victoryScreen->AnimationOut();
    co_await _playAgainScreen->AnimationIn();
}

// Nothing is animated out here: the play-again stage follows straight after the pause.
Routine GameResultController::PlayLoss() {
    co_await _defeatScreen->AnimationIn();
    co_await Seconds(kDefeatPause);
    co_await _playAgainScreen->AnimationIn();
}

void GameResultController::OnRetryButton() {
    // The exchange sets the flag and returns its old value, so a second press, of this button or
    // the other, stops here.
    if (std::exchange(_exiting, true)) return;
    SceneControl::Instance()->SetIsRetryGame(true);
    // A retry loads the active scene again by its name.
    SceneControl::Instance()->LoadScreen(Scenes::Active()->Name(), false, false, _mainCharacter);
}

void GameResultController::OnBackButton() {
    if (std::exchange(_exiting, true)) return;
    SceneControl::Instance()->SetIsRetryGame(false);
    SceneControl::Instance()->LoadPreviousScene(_mainCharacter);
}

}  // namespace mimsy
