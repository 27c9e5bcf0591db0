#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace mimsy {

class GameSO;
class GlobalGameConfig;

/// One game's panel in the random popup: its picture and name on its friend's colour.
class RandomGameEntryView : public engine::Component {
public:
    static void Describe(engine::Schema<RandomGameEntryView>& schema);

    RandomGameEntryView& Initialize(engine::Ref<GameSO> game);

    engine::Ref<GameSO> Game() const { return _game; }

private:
    engine::Ref<engine::Image> _gameArtwork;
    engine::Ref<engine::Image> _colorImage;
    engine::Ref<engine::Text> _gameNameText;
    engine::Ref<GlobalGameConfig> _globalGameConfig;
    engine::Ref<GameSO> _game;
};

}  // namespace mimsy
