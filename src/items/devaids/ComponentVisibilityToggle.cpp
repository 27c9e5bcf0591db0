/*
 * Keeps a list of class names, each with a shown or hidden mark, and looks entries up by name in a
 * linear search. Syncing adds entries and never removes or changes one, so a choice made earlier
 * outlives later syncs.
 */
#include "items/devaids/ComponentVisibilityToggle.h"

#include <algorithm>

#include "engine/ui/Element.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ComponentVisibilityToggle);

void VisibilityEntry::Describe(Schema<VisibilityEntry>& schema) {
    schema.Field("typeName", &VisibilityEntry::typeName).Field("visible", &VisibilityEntry::visible);
}

void ComponentVisibilityToggle::Describe(Schema<ComponentVisibilityToggle>& schema) {
    schema.Extends<Component>().Field("visibilityStates", &ComponentVisibilityToggle::_visibilityStates);
}

void ComponentVisibilityToggle::SyncWithComponents(std::span<const Ref<Component>> components) {
    for (const Ref<Component>& component : components) {
        // An element only places the object on the screen, as a position does elsewhere: it is never hidden.
        if (!component || component.As<ComponentVisibilityToggle>() || component.As<Element>()) continue;
        const std::string& name = component->Class().name;
        // Entries are per class, not per component: two components of one class share a single
        // entry, and a kind already hidden stays hidden.
        if (!EntryFor(name)) _visibilityStates.push_back({name, true});
    }
}

bool ComponentVisibilityToggle::IsVisible(const ClassInfo& type) const {
    const auto entry = std::ranges::find(_visibilityStates, type.name, &VisibilityEntry::typeName);
    // Asking adds nothing to the list; a missing entry simply counts as visible.
    return entry == _visibilityStates.end() || entry->visible;
}

void ComponentVisibilityToggle::SetVisible(const ClassInfo& type, bool visible) {
    if (VisibilityEntry* entry = EntryFor(type.name)) {
        entry->visible = visible;
    } else {
        _visibilityStates.push_back({type.name, visible});
    }
}

// The pointer leads into the vector, so it holds only until an entry is added or removed. Null
// means that the name has no entry.
VisibilityEntry* ComponentVisibilityToggle::EntryFor(const std::string& typeName) {
    const auto entry = std::ranges::find(_visibilityStates, typeName, &VisibilityEntry::typeName);
    return entry == _visibilityStates.end() ? nullptr : &*entry;
}

}  // namespace mimsy
