/*
 * Keeps the objects in order of age, as Add appends a copy of the template at the back and
 * RemoveOldest takes from the front.
 */
#include "minigames/kit/PreviewRow.h"

#include "engine/scene/Instantiate.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PreviewRow);

void PreviewRow::Describe(Schema<PreviewRow>& schema) {
    schema.Extends<Component>()
        .Field("items", &PreviewRow::_items)
        .Required("template", &PreviewRow::_template)
        .Required("spawnPoint", &PreviewRow::_spawnPoint)
        .Required("parent", &PreviewRow::_parent);
}

void PreviewRow::Add() { _items.push_back(Instantiate(_template, {_parent, _spawnPoint->Position(), FromAngle(0)})); }

void PreviewRow::RemoveOldest() {
    if (_items.empty()) return;
    // Destroyed first, while the list still holds the reference to it.
    Destroy(_items.front());
    _items.erase(_items.begin());
}

}  // namespace mimsy
