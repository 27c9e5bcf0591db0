#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// A plain colour behind two equal tiles of a pattern, which an `EndlessScroll` beside it sends down without end.
class ArcadeGamesInfiniteBackground : public engine::Component {
public:
    static void Describe(engine::Schema<ArcadeGamesInfiniteBackground>& schema);

    /// Takes on a look, and spreads over the screen from a point of the world. The pattern takes its own colour, if
    /// given one.
    engine::Routine AnimationIn(engine::Color color, engine::Ref<engine::Sprite> characterIcons,
                                engine::Vec2 fromPosition, std::optional<engine::Color> patternColor = {});

private:
    engine::Ref<engine::SpriteRenderer> _colorBackground;
    engine::Ref<engine::SpriteRenderer> _background1;
    engine::Ref<engine::SpriteRenderer> _background2;
    engine::Ref<engine::SpriteMask> _mask;
    float _animationTime = 0.5f;
};

}  // namespace mimsy
