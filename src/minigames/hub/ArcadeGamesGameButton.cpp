/*
 * Shows one game's artwork in a tinted frame and reports a press to the manager that made the
 * tile. Initialize has to come before any press, as it supplies both the game and the manager.
 */
#include "minigames/hub/ArcadeGamesGameButton.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/GlobalGameConfig.h"
#include "minigames/hub/ArcadeGamesGameButtonsManager.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesGameButton);

void ArcadeGamesGameButton::Describe(Schema<ArcadeGamesGameButton>& schema) {
    schema.Extends<Component>()
        .Required("_image", &ArcadeGamesGameButton::_image)
        .Required("_frame", &ArcadeGamesGameButton::_frame)
        .Required("_globalConfig", &ArcadeGamesGameButton::_globalConfig)
        .Shown("_gameSO", &ArcadeGamesGameButton::_gameSO);
    schema.Operation("OnButtonClick", &ArcadeGamesGameButton::OnButtonClick);
}

void ArcadeGamesGameButton::Initialize(Ref<GameSO> gameSO, Ref<ArcadeGamesGameButtonsManager> buttonsManager) {
    _gameSO = gameSO;
    _buttonsManager = buttonsManager;
    _image->SetSprite(gameSO->Artwork());
    // The colour comes from the shared configuration, looked up by the game's main character, so
    // tiles with the same main character get the same frame.
    _frame->SetTint(_globalConfig->GetColorByCharacter(gameSO->MainCharacter()));
}

void ArcadeGamesGameButton::OnButtonClick() { _buttonsManager->OnClickGameButton(_gameSO); }

void ArcadeGamesGameButton::SetPressable(bool pressable) {
    // The collider's enabled state is the only record of whether the tile can be pressed;
    // IsPressable reads it back from there.
    GetComponentInDescendants<Collider>()->SetEnabled(pressable);
}

bool ArcadeGamesGameButton::IsPressable() const { return GetComponentInDescendants<Collider>()->IsEnabled(); }

}  // namespace mimsy
