/*
 * Answers a press on the picture's collider by playing the one sound clip that the schema fills in
 * as _SFXTap.
 */
#include "minigames/spot_differences/DifferencesPicture.h"

#include "app/audio/AudioManager.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DifferencesPicture);

void DifferencesPicture::Describe(Schema<DifferencesPicture>& schema) {
    schema.Extends<Component>().Field("_SFXTap", &DifferencesPicture::_SFXTap);
}

void DifferencesPicture::OnColliderClick() { AudioManager::Get()->PlaySound(_SFXTap); }

}  // namespace mimsy
