#pragma once

#include <string_view>
#include <vector>

#include "minigames/framework/GameSO.h"

namespace mimsy {

class CharacterSO;

/// The arcade's games: every entry with the label GameSO, so that a new game touches no shared list.
namespace games {

/// In order of path.
std::vector<engine::Ref<GameSO>> All();
/// By its `gameName`; empty when there is none.
engine::Ref<GameSO> Named(std::string_view name);
/// A character's own games: those that it lists, then those that name it as their main character, each once.
std::vector<engine::Ref<GameSO>> Of(const CharacterSO& character);
/// What a character offers on `count` buttons: the games that it lists, then those that name it as their main
/// character, then some of the others', so that no place stays empty.
std::vector<engine::Ref<GameSO>> OfferedBy(const CharacterSO& character, std::size_t count);

}  // namespace games

}  // namespace mimsy
