/*
 * Dresses the backdrop in a colour and a pattern, then reveals it by growing a sprite mask from
 * nothing at a given point. The look is set before the mask opens, and the routine ends when the
 * mask is at full scale.
 */
#include "minigames/results/ArcadeGamesInfiniteBackground.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesInfiniteBackground);

namespace {
constexpr float kFullMaskScale = 40;
}

void ArcadeGamesInfiniteBackground::Describe(Schema<ArcadeGamesInfiniteBackground>& schema) {
    using Self = ArcadeGamesInfiniteBackground;
    schema.Extends<Component>()
        .Required("_colorBackground", &Self::_colorBackground)
        .Required("_background1", &Self::_background1)
        .Required("_background2", &Self::_background2)
        .Required("_mask", &Self::_mask)
        .Field("_animationTime", &Self::_animationTime);
}

Routine ArcadeGamesInfiniteBackground::AnimationIn(Color color, Ref<Sprite> characterIcons, Vec2 fromPosition,
                                                   std::optional<Color> patternColor) {
    _colorBackground->SetTint(color);
    for (SpriteRenderer* tile : {_background1.Get(), _background2.Get()}) {
        tile->SetSprite(characterIcons);
        // Without a colour of its own, the pattern keeps whatever tint the tiles had before.
        if (patternColor) tile->SetTint(*patternColor);
    }

    Object& mask = _mask->GetObject();
    // A reveal still running would go on driving the scale against the new one.
    tween::KillAll(mask);
    mask.SetLocalScale(0);
    mask.SetPosition(Vec3(fromPosition, 0));
    co_await tween::Scale(*this, mask, kFullMaskScale, _animationTime);
}

}  // namespace mimsy
