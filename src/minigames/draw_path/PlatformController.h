#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// A platform to drive to. Its trigger reports the truck once, with the checkpoint where the truck is put back after a
/// fall; it may carry a pick-up there.
class PlatformController : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<PlatformController>& schema);

    engine::Vec2 CheckPoint() const;
    bool AlreadyActivated() const { return _alreadyActivated; }

    void OnTriggerBegin(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Object> _contentPlaceholder;
    bool _alreadyActivated = false;
    std::vector<engine::Ref<engine::Object>> _possibleContentPrefabs;
    /// Off for the platform placed by hand, which stands where the hint shows the way.
    bool _shifts = true;
};

}  // namespace mimsy
