#pragma once

#include <vector>

#include "app/cast/Characters.h"
#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

namespace mimsy {

/// The pictures from which one character's faces are layered: a face, eyes, glasses and a complement. A card names one
/// picture of each list by its index, so every character's lists are as long as everyone else's.
class FindItCardSO : public engine::Asset {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;

    static void Describe(engine::Schema<FindItCardSO>& schema);

    Characters MainCharacter() const { return _mainCharacter; }
    const Sprites& FaceSprites() const { return _faceSprites; }
    const Sprites& EyesSprites() const { return _eyesSprites; }
    const Sprites& GlassesSprites() const { return _glassesSprites; }
    const Sprites& ComplementSprites() const { return _complementSprites; }

    // An index beyond a list shows its nearest end.
    engine::Ref<engine::Sprite> FaceSprite(int index) const { return Clamped(_faceSprites, index); }
    engine::Ref<engine::Sprite> EyesSprite(int index) const { return Clamped(_eyesSprites, index); }
    engine::Ref<engine::Sprite> GlassesSprite(int index) const { return Clamped(_glassesSprites, index); }
    engine::Ref<engine::Sprite> ComplementSprite(int index) const { return Clamped(_complementSprites, index); }

protected:
    /// Every list holds a picture, and one at least holds two, or no card could differ from another.
    void OnLoaded() override;

private:
    static engine::Ref<engine::Sprite> Clamped(const Sprites& sprites, int index);

    Characters _mainCharacter = Characters::MIMSY;
    Sprites _faceSprites, _eyesSprites, _glassesSprites, _complementSprites;
};

}  // namespace mimsy
