/*
 * Shows a sprite by mapping its box, mirrored if asked, from the object's space to the world.
 * UnflippedBox gives the box and Flip the mirroring; Draw and LocalBounds both combine the two, so
 * that what is drawn and what is reported agree.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>()
        .Shorthand("sprite")
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("fill", &SpriteRenderer::_fill)
        .Field("size", &SpriteRenderer::_size);
}

Vec2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->Size() : Vec2(0)); }

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(UnflippedBox()); }

Rect SpriteRenderer::Bounds() const { return GetObject().ToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) return;
    const Affine transform = GetObject().ToWorld() * Flip();
    switch (_fill) {
        case SpriteFill::Simple: return painter.DrawSprite(*_sprite, transform);
        case SpriteFill::Sliced: return painter.DrawSliced(*_sprite, UnflippedBox(), transform);
        case SpriteFill::Tiled: return painter.DrawTiled(*_sprite, UnflippedBox(), transform);
    }
}

Rect SpriteRenderer::UnflippedBox() const {
    if (!_sprite) return {};
    const Rect& own = _sprite->Bounds();
    // A sprite without width or height would divide by zero below; a simple one ignores the set
    // size.
    if (_fill == SpriteFill::Simple || own.Width() <= 0 || own.Height() <= 0) return own;
    // The pivot stays at the same fraction of the picture.
    const Vec2 growth = Size() / own.Size();
    // A box from (-0.5, -0.5) to (1.5, 0.5) with size (4, 1) grows by (2, 1), to (-1, -0.5) and
    // (3, 0.5).
    return {own.min * growth, own.max * growth};
}

Affine SpriteRenderer::Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}, {0, 0}}; }

}  // namespace engine
