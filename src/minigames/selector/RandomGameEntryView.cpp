/*
 * Dresses one panel of the random popup from a game's data, taking the name and picture from the
 * game and the backing colour from the shared configuration, looked up by the game's main
 * character.
 */
#include "minigames/selector/RandomGameEntryView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/GameSO.h"
#include "minigames/framework/GlobalGameConfig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RandomGameEntryView);

void RandomGameEntryView::Describe(Schema<RandomGameEntryView>& schema) {
    using Self = RandomGameEntryView;
    schema.Extends<Component>()
        .Required("gameArtwork", &Self::_gameArtwork)
        .Required("colorImage", &Self::_colorImage)
        .Required("gameNameText", &Self::_gameNameText)
        .Required("globalGameConfig", &Self::_globalGameConfig)
        .Shown("game", &Self::_game);
}

// The game must not be null, as it is read straight away. The argument is moved into the field
// first, so everything after that has to read `_game`.
RandomGameEntryView& RandomGameEntryView::Initialize(Ref<GameSO> game) {
    _game = std::move(game);
    _gameNameText->SetText(_game->GameName());
    _gameArtwork->SetSprite(_game->Artwork());
    _colorImage->SetTint(_globalGameConfig->GetColorByCharacter(_game->MainCharacter()));
    return *this;
}

}  // namespace mimsy
