/*
 * A press goes to the screen controller first, and the figure then answers with an animation and
 * its voice. The controller calls back Select on the pressed button and UnSelect on the others, so
 * the mark and the size follow its choice. The button itself keeps no record of being chosen.
 */
#include "minigames/hub/ArcadeGamesCharacterButton.h"

#include "app/cast/CharacterSO.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/hub/ArcadeGamesScreenController.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesCharacterButton);

namespace {
constexpr float kSelectedScale = 1.1f;
constexpr float kScaleSeconds = 0.3f;
}  // namespace

void ArcadeGamesCharacterButton::Describe(Schema<ArcadeGamesCharacterButton>& schema) {
    using Self = ArcadeGamesCharacterButton;
    schema.Extends<Component>()
        .Required("_idleAnimation", &Self::_idleAnimation)
        .Required("_selectAnimation", &Self::_selectAnimation)
        .Required("_characterSkeleton", &Self::_characterSkeleton)
        .Required("_controller", &Self::_controller)
        .Field("_characterId", &Self::_characterId)
        .Required("_characterSO", &Self::_characterSO)
        .Required("_selectedMark", &Self::_selectedMark);
    schema.Operation("OnClickCharacter", &Self::OnClickCharacter);
}

void ArcadeGamesCharacterButton::OnValidate() {
    // Both names are checked against the rig here, so a misspelt one shows up at validation and
    // not at the first press.
    _characterSkeleton->Rig()->CheckAnimation(_idleAnimation);
    _characterSkeleton->Rig()->CheckAnimation(_selectAnimation);
}

void ArcadeGamesCharacterButton::OnStart() { _characterSkeleton->Play(0, _idleAnimation, true); }

void ArcadeGamesCharacterButton::OnClickCharacter() {
    // Once a game or the roulette is chosen, a press must change neither the tiles nor the figure.
    if (!_controller->IsChoosing()) return;
    _controller->OnSelectCharacter(_characterSO, *this);
    _characterSkeleton->Play(0, _selectAnimation);
    // The looping idle waits on the same track, 0, so the figure falls back into it when the
    // select animation is over.
    _characterSkeleton->Queue(0, _idleAnimation, true);
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN, _characterId);
}

void ArcadeGamesCharacterButton::Select() {
    _selectedMark->SetActive(true);
    // The target is a fixed size, not a factor on the present one: pressing the chosen button
    // again leaves it at 1.1.
    tween::Scale(*this, GetObject(), kSelectedScale, kScaleSeconds);
}

void ArcadeGamesCharacterButton::UnSelect() {
    _selectedMark->SetActive(false);
    tween::Scale(*this, GetObject(), 1, kScaleSeconds);
}

}  // namespace mimsy
