#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteFill { Simple, Sliced, Tiled };
ENGINE_ENUM(SpriteFill, Simple, Sliced, Tiled);

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    Ref<engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Ref<engine::Sprite> sprite) { _sprite = sprite; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteFill Fill() const { return _fill; }
    void SetFill(SpriteFill fill) { _fill = fill; }
    /// The size that a sliced or tiled sprite fills, in local units; the sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// The box that it covers in the object's own space, flips included.
    Rect LocalBounds() const;
    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Rect UnflippedBox() const;
    Affine Flip() const;

    Ref<engine::Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
    SpriteFill _fill = SpriteFill::Simple;
    std::optional<Vec2> _size;
};

}  // namespace engine
