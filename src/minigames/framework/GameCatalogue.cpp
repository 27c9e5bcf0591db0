/*
 * Answers questions about the arcade's games by asking the asset system for the label at each
 * call, with no list kept here. Of merges a character's listed games with those that name it, and
 * OfferedBy puts these first and fills up from the full list.
 */
#include "minigames/framework/GameCatalogue.h"

#include "app/cast/CharacterSO.h"
#include "engine/assets/Assets.h"

namespace mimsy::games {

using namespace engine;

std::vector<Ref<GameSO>> All() { return Assets::WithLabel<GameSO>("GameSO"); }

Ref<GameSO> Named(std::string_view name) {
    for (const Ref<GameSO>& game : All()) {
        if (game->GameName() == name) return game;
    }
    return {};
}

std::vector<Ref<GameSO>> Of(const CharacterSO& character) {
    std::vector<Ref<GameSO>> own;
    const auto add = [&](const Ref<GameSO>& game) {
        // Drops empty links and repeats, so a game that is both listed and names the character
        // keeps its listed place.
        if (game && std::ranges::find(own, game) == own.end()) own.push_back(game);
    };
    for (const AssetLink<GameSO>& listed : character.games) add(listed.Get());
    for (const Ref<GameSO>& game : All()) {
        if (game->MainCharacter() == character.tag) add(game);
    }
    return own;
}

std::vector<Ref<GameSO>> OfferedBy(const CharacterSO& character, std::size_t count) {
    std::vector<Ref<GameSO>> offered;
    const auto offer = [&](const Ref<GameSO>& game) {
        if (offered.size() < count && std::ranges::find(offered, game) == offered.end()) offered.push_back(game);
    };

    for (const Ref<GameSO>& game : Of(character)) offer(game);
    const std::vector<Ref<GameSO>> all = All();
    // Each character borrows from another place in the list, so that they do not all show the same.
    const auto firstBorrowed = static_cast<std::size_t>(character.tag);
    // With five games and a tag value of 3 the order is 3, 4, 0, 1, 2. The loop goes round the
    // whole list because offer skips games already taken; with too few different games the result
    // is shorter than count.
    for (std::size_t i = 0; i < all.size(); ++i) offer(all[(firstBorrowed + i) % all.size()]);
    return offered;
}

}  // namespace mimsy::games
