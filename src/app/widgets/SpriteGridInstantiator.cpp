/*
 * Builds one image per usable sprite, filling rows from left to right and starting a new row when
 * the next sprite would pass the maximum width. BuildGrid works out the places and AddImage makes
 * and records each image, so that the next build can remove it.
 */
#include "app/widgets/SpriteGridInstantiator.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SpriteGridInstantiator);

void SpriteGridInstantiator::SpriteData::Describe(Schema<SpriteData>& schema) {
    schema.Shorthand("sprite").Field("sprite", &SpriteData::sprite).Field("scale", &SpriteData::scale);
}

void SpriteGridInstantiator::Describe(Schema<SpriteGridInstantiator>& schema) {
    schema.Field("sprites", &SpriteGridInstantiator::_sprites)
        .Field("container", &SpriteGridInstantiator::_container)
        .Field("margin", &SpriteGridInstantiator::_margin)
        .Field("maxWidth", &SpriteGridInstantiator::_maxWidth)
        .Field("imagePrefab", &SpriteGridInstantiator::_imagePrefab);
    schema.Operation("BuildGrid", &SpriteGridInstantiator::BuildGrid);
}

void SpriteGridInstantiator::BuildGrid() {
    // Comes before the check below, so the old images go even when a new grid cannot be built.
    for (const Ref<Object>& image : std::exchange(_instantiatedImages, {})) Destroy(image);
    if (!_container || !_imagePrefab) return Log::Warning("Falta container o imagePrefab asignado");

    Vec2 corner{0, 0};
    float rowHeight = 0;
    for (std::size_t index = 0; index < _sprites.size(); ++index) {
        const auto& [sprite, scale] = _sprites[index];
        if (!sprite) continue;
        const Vec2 size = sprite->Size() * Graphic::kPixelsPerUnit * scale;
        // The margin after a sprite does not count. With a limit of 500, a margin of 10 and widths
        // of 200, the sprites start at 0 and 210; the third would end at 620 and wraps.
        if (corner.x + size.x > _maxWidth) {
            corner = {0, corner.y - rowHeight - _margin.y};
            rowHeight = 0;
        }
        AddImage(index, corner, size);
        corner.x += size.x + _margin.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    // corner.y is zero or negative, so this adds the finished rows to the last: rows of 100 and 80
    // with a margin of 10 give 80 + 110 = 190.
    _container->SetSize({_container->Size().x, rowHeight - corner.y});
}

void SpriteGridInstantiator::AddImage(std::size_t index, Vec2 corner, Vec2 size) {
    constexpr Vec2 kTopLeft{0, 1};
    const Ref<Image> image = Instantiate(_imagePrefab, Ref(&_container->GetObject()));
    image->GetObject().SetName(Format("Img_{}_{}", index, _sprites[index].sprite->Name()));
    image->SetSprite(_sprites[index].sprite);
    image->SetKeepAspect(true);

    Element& element = image->GetElement();
    // Anchor and pivot share the top left corner, so `corner` can be used directly as the
    // position, with y falling row by row.
    element.SetAnchor(Anchor::At(kTopLeft));
    element.SetPivot(kTopLeft);
    element.SetSize(size);
    element.SetAnchoredPosition(corner);
    _instantiatedImages.push_back(&image->GetObject());
}

}  // namespace mimsy
