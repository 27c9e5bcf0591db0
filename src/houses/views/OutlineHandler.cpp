/*
 * Swaps each renderer's shared material for a copy with the outline switched on, and puts the
 * originals back when the outline goes off. The list of costumes ties the two halves together:
 * dressing fills it, undressing empties it, and ApplyValues writes to the copies in it. A colour
 * set while nothing is dressed is just stored and shows at the next activation.
 */
#include "houses/views/OutlineHandler.h"

#include <utility>

#include "engine/effects/Particles.h"
#include "engine/render/Renderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(OutlineHandler);

void OutlineHandler::Describe(Schema<OutlineHandler>& schema) {
    schema.Extends<Component>()
        .Field("outlineColor", &OutlineHandler::_outlineColor)
        .Field("outlineFade", &OutlineHandler::_outlineFade)
        .Field("outlineWidth", &OutlineHandler::_outlineWidth)
        .Shown("outlineEnabled", &OutlineHandler::_outlineEnabled)
        .Operation("Activate", &OutlineHandler::Activate);
}

void OutlineHandler::Activate(bool activate) {
    _outlineEnabled = activate;
    // Undressing comes first even when switching on. Otherwise a second activation would copy the
    // copies and record them as originals.
    UndressRenderers();
    if (activate) DressRenderers();
}

void OutlineHandler::SetOutlineColor(Color color) {
    if (std::exchange(_outlineColor, color) != color) ApplyValues();
}

void OutlineHandler::DressRenderers() {
    for (const auto& renderer : GetComponentsInDescendants<Renderer>(Inactive::Include)) {
        // What an item pours or sprinkles is no part of its shape.
        if (renderer.As<Particles>()) continue;
        const Ref<Material> original = renderer->SharedMaterial();
        _costumes.push_back({renderer, original, original->Copy(*this)});
        renderer->SetMaterial(_costumes.back().copy);
    }
    ApplyValues();
}

void OutlineHandler::UndressRenderers() {
    for (const Costume& costume : std::exchange(_costumes, {})) {
        // A renderer that is gone, or has been given another material since, keeps what it has;
        // only the copy made for it is discarded.
        const bool isStillWorn = costume.renderer && costume.renderer->SharedMaterial() == costume.copy;
        if (isStillWorn) costume.renderer->SetMaterial(costume.original);
        Discard(costume.copy.Get());
    }
}

void OutlineHandler::ApplyValues() const {
    for (const Costume& costume : _costumes) {
        costume.copy->SetKeyword("_ENABLEOUTEROUTLINE_ON", true);
        costume.copy->SetFloat("_EnableOuterOutline", 1);
        costume.copy->SetFloat("_OuterOutlineFade", _outlineFade);
        costume.copy->SetFloat("_OuterOutlineWidth", _outlineWidth);
        costume.copy->SetNamedColor("_OuterOutlineColor", _outlineColor);
    }
}

}  // namespace mimsy
