/*
 * Narrows a painter to the element's world box, and also to a sprite's alpha when one is set and
 * the box is in view.
 */
#include "engine/ui/Clip.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER(Clip);

void Clip::Describe(Schema<Clip>& schema) { schema.Extends<Widget>().Shorthand("shape").Field("shape", &Clip::_shape); }

void Clip::Apply(Painter& painter) const {
    const Rect worldBox = GetElement().WorldBox();
    if (_shape && painter.Sees(worldBox)) {
        const int mask = painter.RecordMask([&] {
            painter.DrawSliced(*_shape, GetElement().Box(), GetObject().ToWorld(), Painter::kUntinted,
                               Graphic::kPixelsPerUnit);
        });
        painter.SetMask(mask, MaskMode::Inside);
    }
    // The box cuts even when there is no shape or its mask was skipped.
    painter.Clip(worldBox);
}

}  // namespace engine
