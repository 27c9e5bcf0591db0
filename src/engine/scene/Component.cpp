/*
 * Numbers and labels components, and passes changes in their enabled state and their destruction
 * on to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

ENGINE_REGISTER(Component);

void Component::Describe(Schema<Component>& schema) { schema.Operation("SetEnabled", &Component::SetEnabled); }

Component::Component() {
    static std::uint64_t made = 0;
    _serial = made++;
}

std::string Component::Label() const { return _object ? _object->Path() + ":" + _class->name : Entity::Label(); }

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before creation, just the flag is kept.
    if (_isCreated) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    // The exchange returns the old mark, so a second call queues nothing.
    if (!std::exchange(_isDoomed, true)) Use<Lifecycle>().DestroyLater(this);
}

}  // namespace engine
