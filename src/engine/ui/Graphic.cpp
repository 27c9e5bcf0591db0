/*
 * Lists the fields that content may set on a graphic, and falls back to the default material when
 * there is none.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"

namespace engine {

// The shade is not among them, since controls set it while running.
void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Extends<Widget>()
        .Field("color", &Graphic::_color)
        .Field("material", &Graphic::_material)
        .Field("takesTouches", &Graphic::_takesTouches)
        .Field("touchMargin", &Graphic::_touchMargin)
        .Field("maskable", &Graphic::_maskable);
}

Ref<Material> Graphic::SharedMaterial() const { return _material ? _material : Material::Default(); }

}  // namespace engine
