/*
 * Swaps one set of game tiles for another in a single routine: the old ones shrink, are destroyed,
 * and the new ones grow in their places. Each phase takes 0.3 seconds, so new tiles take presses
 * about 0.6 seconds after ShowButtons. A press travels from the tile through this manager to the
 * screen controller.
 */
#include "minigames/hub/ArcadeGamesGameButtonsManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/hub/ArcadeGamesGameButton.h"
#include "minigames/hub/ArcadeGamesScreenController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesGameButtonsManager);

namespace {
constexpr float kStepSeconds = 0.3f;
constexpr float kBackgroundAlpha = 0.5f;
}  // namespace

void ArcadeGamesGameButtonsManager::Describe(Schema<ArcadeGamesGameButtonsManager>& schema) {
    using Self = ArcadeGamesGameButtonsManager;
    schema.Extends<Component>()
        .Required("_controller", &Self::_controller)
        .Required("_buttonPF", &Self::_buttonPF)
        .Required("_positions", &Self::_positions)
        .Required("_background", &Self::_background);
}

void ArcadeGamesGameButtonsManager::ShowButtons(std::vector<Ref<GameSO>> gamesData) {
    _showing.Restart(*this, ShowButtonsRoutine(std::move(gamesData)));
}

// The list is taken by value because it must outlive the first wait; a reference could point to a
// list that the caller has already dropped.
Routine ArcadeGamesGameButtonsManager::ShowButtonsRoutine(std::vector<Ref<GameSO>> gamesData) {
    ShrinkButtons();
    co_await Seconds(kStepSeconds);

    // The member list is emptied before the old tiles are destroyed, so GrowButtons starts with an
    // empty one and SetPressable cannot reach a destroyed tile.
    for (const Ref<ArcadeGamesGameButton>& old : std::exchange(_buttons, {})) old->GetObject().Destroy();
    GrowButtons(gamesData);
    tween::Fade(*this, *_background, kBackgroundAlpha, kStepSeconds);
    co_await Seconds(kStepSeconds);

    SetPressable(true);
}

void ArcadeGamesGameButtonsManager::ShrinkButtons() {
    SetPressable(false);
    for (const Ref<ArcadeGamesGameButton>& button : _buttons) {
        Object& tile = button->GetObject();
        // A change may come while tiles still grow or shrink. Their running tweens are stopped and
        // the size is set to 1, so the shrinking starts from full size.
        tween::KillAll(tile);
        tile.SetLocalScale(1);
        tween::Scale(*this, tile, 0, kStepSeconds).Ease(Ease::InBack);
    }
}

void ArcadeGamesGameButtonsManager::GrowButtons(const std::vector<Ref<GameSO>>& gamesData) {
    for (std::size_t i = 0; i < gamesData.size(); ++i) {
        // Game i stands at position i. at() throws if there are more games than positions, hence
        // the limit by PlaceCount.
        const Ref<ArcadeGamesGameButton> button = _buttons.emplace_back(Instantiate(_buttonPF, _positions.at(i)));
        button->Initialize(gamesData[i], this);
        tween::PopIn(*this, button->GetObject(), 1, kStepSeconds);
    }
    // The new tiles stay shut while they grow; ShowButtonsRoutine opens them at the end.
    SetPressable(false);
}

void ArcadeGamesGameButtonsManager::SetPressable(bool pressable) {
    for (const Ref<ArcadeGamesGameButton>& button : _buttons) button->SetPressable(pressable);
}

void ArcadeGamesGameButtonsManager::OnClickGameButton(Ref<GameSO> gameSO) {
    // All tiles are shut before the choice is passed on, so a second tile cannot be pressed while
    // the game loads.
    SetPressable(false);
    _controller->OnClickGameButton(gameSO);
}

}  // namespace mimsy
