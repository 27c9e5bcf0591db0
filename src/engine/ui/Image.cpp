/*
 * Paints a sprite, or a white box without one, whole or partly filled. Draw returns early if
 * nothing would show, and leaves a full image to DrawWhole. A partial one is either DrawWhole
 * clipped to a straight part, or a fan of triangles cut from the unit square and mapped onto the
 * picture.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

bool IsRound(FillFrom from) { return from == FillFrom::Clockwise || from == FillFrom::Anticlockwise; }

bool HasBorders(const Sprite& sprite) {
    const SpriteBorder border = sprite.Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

/// What a straight fill shows of the unit square.
Rect StraightPart(FillFrom from, float amount) {
    switch (from) {
        case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// What any fill shows of the unit square, as a fan round its first point.
std::vector<Vec2> FilledFan(FillFrom from, float amount) {
    if (!IsRound(from)) {
        const Rect part = StraightPart(from, amount);
        // The four corners also form a fan, of two triangles.
        return {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    }
    const auto onEdge = [from](float turns) {
        const Vec2 ray = Rotated({0, 1}, turns * (from == FillFrom::Clockwise ? -360 : 360));
        // Dividing by the larger component pushes the ray out to the square's edge. An eighth of a
        // turn clockwise gives about {0.707, 0.707}, which lands on the corner {1, 1}.
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vec2> fan{{0.5f, 0.5f}, onEdge(0)};
    // Each corner that the fill has passed needs its own point, or the fan would cut across it. An
    // amount of 0.5 gives the centre, the top, two corners and the middle of the bottom edge.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount) fan.push_back(onEdge(corner));
    }
    fan.push_back(onEdge(amount));
    return fan;
}

void DrawFan(Painter& painter, const Texture& texture, std::span<const Vec2> fan, const Affine& squareToWorld) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2& uv : fan) vertices.push_back({squareToWorld.Point(uv), uv});
    // Every triangle shares point 0, so four points give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < fan.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    painter.DrawTriangles(texture, vertices, indices);
}

}  // namespace

ENGINE_REGISTER(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>()
        .Shorthand("sprite")
        .Field("sprite", &Image::_sprite)
        .Field("keepAspect", &Image::_keepAspect)
        .Field("tiled", &Image::_tiled)
        .Field("borderScale", &Image::_borderScale)
        .Field("fillFrom", &Image::_fillFrom)
        .Field("fillAmount", &Image::_fillAmount);
}

void Image::SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

void Image::SetNativeSize() {
    if (const auto size = NativeSize()) GetElement().SetBoxSize(*size);
}

std::optional<Vec2> Image::NativeSize() const {
    return _sprite ? std::optional(_sprite->Size() * kPixelsPerUnit) : std::nullopt;
}

void Image::Draw(Painter& painter) {
    const Rect box = PictureBox();
    const Affine toWorld = GetObject().ToWorld();
    if (Alpha() <= 0 || _fillAmount <= 0 || !painter.Sees(toWorld.Bounds(box))) return;
    if (_fillAmount >= 1) return DrawWhole(painter, box);

    const Affine squareToWorld = toWorld * Affine::From(box.min, 0, box.Size());
    // A fan would stretch the borders and lose the tiling, so these are drawn whole under a clip.
    // A round part is no box, so it takes the fan regardless.
    if (_sprite && !IsRound(_fillFrom) && (_tiled || HasBorders(*_sprite))) {
        painter.Clip(squareToWorld.Bounds(StraightPart(_fillFrom, _fillAmount)));
        return DrawWhole(painter, box);
    }
    DrawFan(painter, _sprite ? _sprite->Picture() : Texture::White(), FilledFan(_fillFrom, _fillAmount), squareToWorld);
}

Rect Image::PictureBox() const {
    const Rect box = GetElement().Box();
    if (!_keepAspect || !_sprite) return box;
    // The smaller ratio fits both axes: a 2 by 1 sprite in a box of 300 by 100 has ratios 150 and
    // 100, and becomes 200 by 100.
    const Vec2 room = box.Size() / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(room.x, room.y);
    return Rect::FromCorner(-size * GetElement().Pivot(), size);
}

void Image::DrawWhole(Painter& painter, const Rect& box) const {
    const Affine toWorld = GetObject().ToWorld();
    const float scale = kPixelsPerUnit * _borderScale;
    if (!_sprite) {
        painter.DrawTexture(Texture::White(), box, toWorld);
    } else if (_tiled) {
        painter.DrawTiled(*_sprite, box, toWorld, Painter::kUntinted, scale);
    } else if (HasBorders(*_sprite) && !_keepAspect) {
        painter.DrawSliced(*_sprite, box, toWorld, Painter::kUntinted, scale);
    } else {
        // A sprite with borders also ends up here when its aspect is kept, as the box then has the
        // sprite's own proportions.
        painter.DrawStretched(*_sprite, box, toWorld);
    }
}

}  // namespace engine
