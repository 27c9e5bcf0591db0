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

std::vector<Ref<GameSO>> OfferedBy(const CharacterSO& character, std::size_t count) {
    std::vector<Ref<GameSO>> offered;
    const auto offer = [&](const Ref<GameSO>& game) {
        if (offered.size() < count && std::ranges::find(offered, game) == offered.end()) offered.push_back(game);
    };

    const std::vector<Ref<GameSO>> all = All();
    for (const AssetLink<GameSO>& listed : character.games) offer(listed.Get());
    for (const Ref<GameSO>& game : all) {
        if (game->MainCharacter() == character.tag) offer(game);
    }
    // Each character borrows from another place in the list, so that they do not all show the same.
    const auto firstBorrowed = static_cast<std::size_t>(character.tag);
    for (std::size_t i = 0; i < all.size(); ++i) offer(all[(firstBorrowed + i) % all.size()]);
    return offered;
}

}  // namespace mimsy::games
