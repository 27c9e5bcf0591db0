/*
 * Builds one flat game list and a parallel list per character, both in the constructor, and
 * answers lookups from them by linear search. Both follow the order of `characters`, so a
 * character's index also finds its games. A miss comes back as -1, an empty Ref or an empty
 * vector, not as an error.
 */
#include "minigames/selector/ArcadeGamesModel.h"

#include <algorithm>

#include "WickFramework/utilities/RandomExtensions.h"
#include "app/cast/CharacterSO.h"
#include "minigames/framework/GameCatalogue.h"

namespace mimsy {

using namespace engine;

ArcadeGamesModel::ArcadeGamesModel(std::vector<Ref<CharacterSO>> characterDatas)
    : characters(std::move(characterDatas)) {
    for (const Ref<CharacterSO>& character : characters) {
        // A null character still gets an empty entry, so that _gamesOfEach[i] goes on matching
        // characters[i]. Two characters with 2 and 3 games fill allGames at 0-1 and 2-4.
        _gamesOfEach.push_back(character ? games::Of(*character) : std::vector<Ref<GameSO>>{});
        allGames.insert(allGames.end(), _gamesOfEach.back().begin(), _gamesOfEach.back().end());
    }
}

Ref<GameSO> ArcadeGamesModel::GetRandomGame() const {
    if (allGames.empty()) return {};
    return wick::GetRandom(allGames);
}

int ArcadeGamesModel::GetGameIndex(const Ref<GameSO>& game) const {
    const auto found = std::ranges::find(allGames, game);
    return found == allGames.end() ? -1 : static_cast<int>(found - allGames.begin());
}

int ArcadeGamesModel::GetCharacteIndex(const Ref<CharacterSO>& character) const {
    const auto found = std::ranges::find(characters, character);
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

std::vector<Ref<GameSO>> ArcadeGamesModel::GamesOf(const Ref<CharacterSO>& character) const {
    const int index = GetCharacteIndex(character);
    if (index < 0) return {};
    return _gamesOfEach[static_cast<std::size_t>(index)];
}

Ref<CharacterSO> ArcadeGamesModel::GetCharacter(const Ref<GameSO>& gameToLoad) const {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (std::ranges::find(_gamesOfEach[i], gameToLoad) != _gamesOfEach[i].end()) return characters[i];
    }
    return {};
}

}  // namespace mimsy
