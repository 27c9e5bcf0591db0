#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace wick {

/// A base for a game's own data about a character. The framework asks nothing of it.
class CharacterModelData : public engine::Asset {};

/// A base for a game's own reactions of a character. The framework asks nothing of it.
class CharacterReaction : public engine::Component {};

}  // namespace wick
