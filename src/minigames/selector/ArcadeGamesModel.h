#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace mimsy {

class CharacterSO;
class GameSO;

/// The canvas arcade's characters and games. Each character brings its own games from the catalogue (those it lists,
/// then those that name it as their main character), so that a game added later shows by itself.
class ArcadeGamesModel {
public:
    ArcadeGamesModel() = default;
    explicit ArcadeGamesModel(std::vector<engine::Ref<CharacterSO>> characterDatas);

    /// Empty when there are no games.
    engine::Ref<GameSO> GetRandomGame() const;
    /// Every character's games, in the order of the characters. A game that two list comes twice.
    const std::vector<engine::Ref<GameSO>>& GetAllGames() const { return allGames; }
    /// The first index, or -1.
    int GetGameIndex(const engine::Ref<GameSO>& game) const;
    int GetCharacteIndex(const engine::Ref<CharacterSO>& character) const;
    /// Empty for a character that is not in the list.
    std::vector<engine::Ref<GameSO>> GamesOf(const engine::Ref<CharacterSO>& character) const;
    /// The first character who has the game.
    engine::Ref<CharacterSO> GetCharacter(const engine::Ref<GameSO>& gameToLoad) const;

    std::vector<engine::Ref<CharacterSO>> characters;
    std::vector<engine::Ref<GameSO>> allGames;

private:
    /// In the order of `characters`.
    std::vector<std::vector<engine::Ref<GameSO>>> _gamesOfEach;
};

}  // namespace mimsy
