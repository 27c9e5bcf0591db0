/*
 * Registers the curtain component and lets content set its inherited track.
 */
#include "items/animated/CurtainBehaviour.h"

namespace mimsy {

ENGINE_REGISTER(CurtainBehaviour);

void CurtainBehaviour::Describe(engine::Schema<CurtainBehaviour>& schema) {
    schema.Extends<AnimationListHandler>().Field("_track", &CurtainBehaviour::_track);
}

}  // namespace mimsy
