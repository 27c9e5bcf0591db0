#include "minigames/results/ArcadeGamesInfiniteBackground.h"

#include "engine/core/Time.h"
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
        .Required("_endPosition", &Self::_endPosition)
        .Field("_scrollSpeed", &Self::_scrollSpeed)
        .Field("_animationTime", &Self::_animationTime);
}

void ArcadeGamesInfiniteBackground::OnStart() {
    _backgroundHeight = _background1->Size().y * _background1->GetObject().LocalScale().y;
}

void ArcadeGamesInfiniteBackground::OnUpdate() {
    Object& first = _background1->GetObject();
    Object& second = _background2->GetObject();
    const Vec3 step{0, -_scrollSpeed * Time::Delta(), 0};
    first.SetLocalPosition(first.LocalPosition() + step);
    second.SetLocalPosition(second.LocalPosition() + step);
    Recycle(first, second);
    Recycle(second, first);
}

void ArcadeGamesInfiniteBackground::Recycle(Object& tile, const Object& other) const {
    if (tile.LocalPosition().y >= _endPosition->LocalPosition().y) return;
    tile.SetLocalPosition(other.LocalPosition() + Vec3(0, _backgroundHeight, 0));
}

Routine ArcadeGamesInfiniteBackground::AnimationIn(Color color, Ref<Sprite> characterIcons, Vec2 fromPosition,
                                                   std::optional<Color> patternColor) {
    _colorBackground->SetTint(color);
    for (SpriteRenderer* tile : {_background1.Get(), _background2.Get()}) {
        tile->SetSprite(characterIcons);
        if (patternColor) tile->SetTint(*patternColor);
    }

    Object& mask = _mask->GetObject();
    tween::KillAll(mask);
    mask.SetLocalScale(0);
    mask.SetPosition(Vec3(fromPosition, 0));
    co_await tween::Scale(*this, mask, kFullMaskScale, _animationTime);
}

}  // namespace mimsy
