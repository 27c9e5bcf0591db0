/*
 * Checks a picture's lists of things and spots when content is validated, and answers taps on the
 * scenery with a sound.
 */
#include "minigames/hide_and_seek/HideAndSeekPicture.h"

#include "app/audio/AudioManager.h"
#include "engine/data/Node.h"
#include "engine/render/Sprite.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(HideAndSeekPicture);

void HideAndSeekPicture::Describe(Schema<HideAndSeekPicture>& schema) {
    schema.Extends<Component>()
        .Field("_hiddingPlacesSprites", &HideAndSeekPicture::_hiddingPlacesSprites)
        .Field("_hiddingPlacesPositions", &HideAndSeekPicture::_hiddingPlacesPositions)
        .Field("_SFXTap", &HideAndSeekPicture::_SFXTap);
}

void HideAndSeekPicture::OnValidate() {
    if (_hiddingPlacesSprites.empty()) throw ContentError("A hide-and-seek picture needs things to hide behind");
    // The view uses one index for both lists, so five sprites with four spots would read past the
    // end. Spare spots are fine and vary the layout.
    if (_hiddingPlacesPositions.size() < _hiddingPlacesSprites.size())
        throw ContentError("A hide-and-seek picture needs a spot for each of its hiding places");
}

void HideAndSeekPicture::OnColliderClick() { AudioManager::Get()->PlaySound(_SFXTap); }

}  // namespace mimsy
