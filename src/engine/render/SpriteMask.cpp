/*
 * Enters the mask in the Roster while it is enabled, and gives its shape, its bounds and the range
 * of places that it cuts.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/Roster.h"

namespace engine {

ENGINE_REGISTER(SpriteMask);

void SortingPlace::Describe(Schema<SortingPlace>& schema) {
    schema.Field("layer", &SortingPlace::layer).Field("order", &SortingPlace::order);
}

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Shorthand("sprite")
        .Field("sprite", &SpriteMask::_sprite)
        .Field("size", &SpriteMask::_size)
        .Field("back", &SpriteMask::_back)
        .Field("front", &SpriteMask::_front);
}

void SpriteMask::SetRange(SortingPlace back, SortingPlace front) {
    _back = back;
    _front = front;
}

// Places compare by layer first and by order only within a layer, so UI at -5 lies above Default
// at 100. An unset end leaves that side open.
bool SpriteMask::Reaches(SortingPlace place) const {
    return (!_back || place >= *_back) && (!_front || place <= *_front);
}

Rect SpriteMask::LocalBounds() const { return _sprite ? _sprite->Bounds() : Rect::FromCenter({0, 0}, _size); }

Rect SpriteMask::Bounds() const { return GetObject().ToWorld().Bounds(LocalBounds()); }

void SpriteMask::DrawShape(Painter& painter) const {
    painter.DrawTexture(_sprite ? _sprite->Picture() : Texture::White(), LocalBounds(), GetObject().ToWorld());
}

void SpriteMask::OnEnable() { Use<Roster>().masks.push_back(this); }

// Must undo OnEnable, or the roster would go on listing a disabled mask.
void SpriteMask::OnDisable() { std::erase(Use<Roster>().masks, this); }

}  // namespace engine
