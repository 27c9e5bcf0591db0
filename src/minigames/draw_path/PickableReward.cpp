/*
 * Gives the treat a random look and, when the truck touches it, hides it and raises the truck's
 * own event, to which the game listens.
 */
#include "minigames/draw_path/PickableReward.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/draw_path/CharacterMovement.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PickableReward);

void PickableReward::Describe(Schema<PickableReward>& schema) {
    schema.Required("_possibleSprites", &PickableReward::_possibleSprites)
        .Required("_spriteRenderer", &PickableReward::_spriteRenderer);
}

void PickableReward::OnCreate() { _spriteRenderer->SetSprite(wick::GetRandom(_possibleSprites)); }

void PickableReward::OnTriggerBegin(Collider& other) {
    const Ref<CharacterMovement> truck = CharacterMovement::Of(other);
    // The truck may touch with more than one collider; once the first has hidden the treat, the
    // next finds it inactive and earns nothing.
    if (!truck || !GetObject().IsActive()) return;
    GetObject().SetActive(false);
    truck->OnPickReward.Raise();
}

}  // namespace mimsy
