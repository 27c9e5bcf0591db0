#include "engine/text/WorldText.h"

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

ENGINE_REGISTER(WorldText);

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Extends<TextBlock>().Extends<Renderer>().Shorthand("text").Field("box", &WorldText::_box);
}

Rect WorldText::Bounds() const {
    const std::vector<PlacedCharacter>& characters = LaidOutIn(Box()).characters;
    Rect all = characters.empty() ? Rect{} : characters.front().cell;
    for (const PlacedCharacter& character : characters) all = all.Including(character.cell);
    return BoxToWorld().Bounds(all);
}

void WorldText::Draw(Painter& painter) {
    // The colour is the letters' alone: as a tint it would stain the outline and tagged words too.
    painter.SetTint(Color::White());
    Paint(painter, Box(), BoxToWorld(), Tint());
}

Affine WorldText::BoxToWorld() const {
    return GetObject().ToWorld() * Affine::From({0, 0}, 0, Vec2(1 / Sprite::kDefaultPixelsPerUnit));
}

}  // namespace engine
