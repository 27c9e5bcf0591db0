/*
 * Shows a card built from four sprite layers and plays its animations through one animator.
 * Initialize dresses the card, and the play methods then fire a trigger and hand back the
 * duration, so a caller can time its next step.
 */
#include "minigames/find_it/FindItCard.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FindItCard);

void FindItCard::Describe(Schema<FindItCard>& schema) {
    schema.Extends<Component>()
        .Required("faceImage", &FindItCard::_faceImage)
        .Required("eyesImage", &FindItCard::_eyesImage)
        .Required("glassesImage", &FindItCard::_glassesImage)
        .Required("complementImage", &FindItCard::_complementImage)
        .Required("animator", &FindItCard::_animator);
}

// Returns the card itself, so calls can be chained, as in Initialize(...).PlaySpawn().
FindItCard& FindItCard::Initialize(Ref<Sprite> face, Ref<Sprite> eyes, Ref<Sprite> glasses, Ref<Sprite> complement) {
    _animator->Rebind();
    _faceImage->SetSprite(face);
    _eyesImage->SetSprite(eyes);
    _glassesImage->SetSprite(glasses);
    _complementImage->SetSprite(complement);
    return *this;
}

float FindItCard::PlaySpawn() { return wick::SetTriggerAndGetDuration(_animator, "Spawn"); }

float FindItCard::PlayBreak() { return wick::SetTriggerAndGetDuration(_animator, "Break"); }

float FindItCard::PlayBounce() { return wick::SetTriggerAndGetDuration(_animator, "Bounce"); }

// Read straight from the renderers, with no copy kept in the card, so these report whatever sprite
// each layer holds now.
Ref<Sprite> FindItCard::Face() const { return _faceImage->Sprite(); }
Ref<Sprite> FindItCard::Eyes() const { return _eyesImage->Sprite(); }
Ref<Sprite> FindItCard::Glasses() const { return _glassesImage->Sprite(); }
Ref<Sprite> FindItCard::Complement() const { return _complementImage->Sprite(); }

}  // namespace mimsy
