/*
 * Registers the two empty base classes with the engine.
 */
#include "WickFramework/characters/CharacterModelData.h"

namespace wick {

ENGINE_REGISTER(CharacterModelData);
ENGINE_REGISTER(CharacterReaction);

}  // namespace wick
