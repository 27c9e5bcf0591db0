/*
 * Drives the arcade by touch, from booting through the hub and a game to the result and back. Each
 * step waits until the screen it leads to can take the next touch, so steps can follow one another
 * without waits in the test. EnterGame goes through the hub's characters and tiles, JumpIntoGame
 * asks the driver directly, and both end in WaitForPlay.
 */
#include "support/ArcadeTest.h"

#include "WickFramework/ui/AppDefaultButton.h"
#include "app/cast/CharacterSO.h"
#include "app/save/UserInfo.h"
#include "app/scenes/BackButton.h"
#include "app/scenes/SceneControl.h"
#include "app/scenes/SceneNames.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/framework/FullScreenCountDown.h"
#include "minigames/framework/GameCatalogue.h"
#include "minigames/framework/GameControl.h"
#include "minigames/hub/ArcadeGamesGameButton.h"
#include "minigames/results/GameResultController.h"

using namespace engine;
using namespace mimsy;

namespace {

// Matches the game's main character against the tags of all the cast, since the hub is searched by
// the character's name.
std::string NameOfMainCharacter(const GameSO& game) {
    for (const Ref<CharacterSO>& character : Assets::WithLabel<CharacterSO>("CharacterSO")) {
        if (character->tag == game.MainCharacter()) return character->characterName;
    }
    throw std::runtime_error("The game has no main character.");
}

// Searches the tiles in the scene, so the game's character must have been chosen before.
Ref<ArcadeGamesGameButton> TileOf(const Ref<GameSO>& game) {
    for (const auto& tile : Scenes::FindAll<ArcadeGamesGameButton>()) {
        if (tile->Game() == game) return tile;
    }
    throw std::runtime_error("The game's main character does not offer it.");
}

}  // namespace

void ArcadeTest::BootOnce() {
    // An existing scene control means that the game is already running, so steps can be chained
    // without a second boot.
    if (!SceneControl::Instance()) Boot();
}

void ArcadeTest::EnterHub() {
    BootOnce();
    if (Scenes::Active()->Name() != scenes::kHub) player->Open(scenes::kHub);
    AwaitScene(scenes::kHub);
}

void ArcadeTest::ChooseCharacter(const std::string& name) {
    Tap(*Find("Cast/" + name));
    // Finding a tile is not enough: it must also accept presses, or the tap that follows would be
    // lost.
    Await("the tiles", [] {
        const Ref<ArcadeGamesGameButton> tile = Find<ArcadeGamesGameButton>();
        return tile && tile->IsPressable();
    });
}

void ArcadeTest::EnterGame(const std::string& game) {
    EnterHub();
    const Ref<GameSO> entry = games::Named(game);
    if (!entry) throw std::runtime_error("There is no game '" + game + "'.");
    ChooseCharacter(NameOfMainCharacter(*entry));
    Tap(*TileOf(entry));
    WaitForPlay();
}

void ArcadeTest::JumpIntoGame(const std::string& game) {
    BootOnce();
    player->Play(game);
    WaitForPlay();
}

void ArcadeTest::WaitForPlay() {
    Ref<GameControlBase> game;
    Await("a game to start", [&] {
        // Nothing is looked up while a scene is loading, so the control is not taken from a scene
        // on its way out. Once found it is kept, and later frames only ask whether it is updating.
        if (player->IsLoading()) return false;
        if (!game) game = Find<GameControlBase>();
        return game && game->IsUpdateActive();
    });
}

void ArcadeTest::PressPlay() {
    const auto button =
        AwaitA<BigPlayOverlay>("the start overlay")->GetComponentInDescendants<wick::AppDefaultButton>();
    Await("the play button", [&] { return button->IsButtonEnabled(); });
    Tap(*button);
    const Ref<FullScreenCountDown> countdown = Find<FullScreenCountDown>();
    // Looked up once, right after the tap. With no countdown the wait is over at once.
    Await("the countdown's end", [&] { return !countdown || !countdown->IsCounting(); });
}

ArcadeTest::Outcome ArcadeTest::WaitForResult(float seconds) {
    // The given seconds limit only the wait for the screen itself; the buttons then have the usual
    // limit of Await.
    const Ref<GameResultController> result = AwaitA<GameResultController>("the result screen", Frames(seconds));
    const Ref<Object> buttons = result->GetObject().FindDescendant("Buttons");
    // Active buttons may still be growing, so they count as ready only at full scale.
    Await("the result's buttons", [&] { return buttons->IsActive() && buttons->LocalScale().x == 1; });
    return result->IsVictory() ? Outcome::Victory : Outcome::Defeat;
}

void ArcadeTest::Retry() {
    Tap(*Find("Buttons/Retry"));
    WaitForPlay();
}

void ArcadeTest::BackToHub() {
    Tap(*Find("Buttons/Leave"));
    AwaitScene(scenes::kHub);
}

void ArcadeTest::LeaveGame() {
    Tap(*Find<BackButton>());
    AwaitScene(scenes::kHub);
}

void ArcadeTest::TurnSoundOff() { UserInfo::Instance().GameSettings().SetSoundOn(false); }
