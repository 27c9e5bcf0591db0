#pragma once

#include <string>
#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class DrawWayControl;

/// The goal, where a friend waits: the marble that rolls into its trigger wins the level, once, and the friend
/// cheers with one of `_anims`.
class NextLevelZone : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Schema<NextLevelZone>& schema);

    void Init(DrawWayControl& drawWayControl) { _drawWayControl = &drawWayControl; }
    /// Takes a marble again.
    void Restart() { _enabled = true; }
    bool IsEnabled() const { return _enabled; }

protected:
    void OnCreate() override;
    void OnValidate() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    bool _enabled = false;
    engine::Ref<engine::Skeleton> _skeleton;
    std::vector<std::string> _anims;
    std::string _idle = "Common/idle";
    DrawWayControl* _drawWayControl = nullptr;
};

}  // namespace mimsy
