/*
 * Holds a picture's measures and hands out its texture on demand. The measures either come from
 * the fields listed in Describe or are worked out from pixels in FromPixels, on which Decode
 * builds. Only FromPixels sets a texture at once; otherwise Picture makes one from the file on its
 * first call and keeps it.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace engine {

ENGINE_REGISTER(Sprite);

void SpritePart::Describe(Schema<SpritePart>& schema) {
    schema.Field("name", &SpritePart::name)
        .Field("parent", &SpritePart::parent)
        .Field("sprite", &SpritePart::sprite)
        .Field("position", &SpritePart::position)
        .Field("angle", &SpritePart::angle)
        .Field("scale", &SpritePart::scale)
        .Field("hidden", &SpritePart::hidden);
}

Affine SpritePart::Placement() const { return Affine::From(position, angle, scale); }

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Field("file", &Sprite::_file)
        .Field("width", &Sprite::_width)
        .Field("height", &Sprite::_height)
        .Field("rect", &Sprite::_rect)
        .Field("border", &Sprite::_border)
        .Field("outline", &Sprite::_outline)
        .Field("footprint", &Sprite::_footprint)
        .Field("position", &Sprite::_position)
        .Field("angle", &Sprite::_angle)
        .Field("scale", &Sprite::_scale)
        .Field("hidden", &Sprite::_hidden)
        .Field("parts", &Sprite::_parts);
}

// With a 200 by 100 picture, a centred pivot and 100 pixels per unit, size is (2, 1) and the box
// runs from (-1, -0.5) to (1, 0.5). pixelsPerUnit must not be zero, since it divides.
Ref<Sprite> Sprite::FromPixels(Entity& owner, Bitmap pixels, Vec2 pivot, float pixelsPerUnit) {
    Sprite& sprite = owner.Make<Sprite>();
    sprite._width = pixels.Width();
    sprite._height = pixels.Height();
    const Vec2 size = Vec2(sprite._width, sprite._height) / pixelsPerUnit;
    const Rect box = Rect::FromCorner(-pivot * size, size);
    sprite._rect = sprite._footprint = box;
    sprite._outline = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
    // Comes after the sides have been read, since pixels is moved from. Without it Picture would
    // turn to _file, which is not set here.
    sprite._texture = std::make_shared<Texture>(std::move(pixels));
    return &sprite;
}

Ref<Sprite> Sprite::Decode(Entity& owner, std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? FromPixels(owner, std::move(*pixels)) : nullptr;
}

const Texture& Sprite::Picture() const {
    if (!_texture) _texture = std::make_shared<Texture>(Assets::FileOf(_file), _width, _height);
    return *_texture;
}

Vec2 Sprite::Size() const { return _rect.Size(); }

float Sprite::PixelsPerUnit() const {
    // A picture 200 pixels wide over 2 units gives 100. A box without width would divide by zero.
    return _rect.Width() > 0 ? static_cast<float>(_width) / _rect.Width() : kDefaultPixelsPerUnit;
}

SpriteBorder Sprite::Border() const { return {_border.x, _border.y, _border.z, _border.w}; }

Affine Sprite::Placement() const { return Affine::From(_position, _angle, _scale); }

}  // namespace engine
