/*
 * Keeps an enabled renderer in the roster and remembers its position there, so that leaving needs
 * no search.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Roster.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("layer", &Renderer::_layer)
        .Field("order", &Renderer::_order)
        .Field("color", &Renderer::_color)
        .Field("material", &Renderer::_material)
        .Field("masking", &Renderer::_masking);
}

Ref<Material> Renderer::SharedMaterial() const { return _material ? _material : Material::Default(); }

void Renderer::OnEnable() {
    auto& renderers = Use<Roster>().renderers;
    _rosterIndex = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    if (!_rosterIndex) return;
    auto& renderers = Use<Roster>().renderers;
    // The last renderer fills the gap and takes over this position. When this one is itself the
    // last, both assignments change nothing, and the reset below still clears its index.
    renderers.back()->_rosterIndex = _rosterIndex;
    renderers[*_rosterIndex] = renderers.back();
    renderers.pop_back();
    _rosterIndex.reset();
}

}  // namespace engine
