#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

/// Whether an authoring tool shows one kind of component of an object.
struct VisibilityEntry {
    static void Describe(engine::Schema<VisibilityEntry>& schema);

    std::string typeName;
    bool visible = true;
};

/// Remembers, with the object, which kinds of its components an authoring tool hides. A kind never recorded is shown.
class ComponentVisibilityToggle : public engine::Component {
public:
    static void Describe(engine::Schema<ComponentVisibilityToggle>& schema);

    /// Records every kind among them that has no entry yet, as shown; the toggle itself and
    /// the element that places the object are left out.
    void SyncWithComponents(std::span<const engine::Ref<engine::Component>> components);
    bool IsVisible(const engine::ClassInfo& type) const;
    void SetVisible(const engine::ClassInfo& type, bool visible);
    std::vector<VisibilityEntry>& GetVisibilityEntries() { return _visibilityStates; }

private:
    VisibilityEntry* EntryFor(const std::string& typeName);

    std::vector<VisibilityEntry> _visibilityStates;
};

}  // namespace mimsy
