#pragma once

#include <optional>

#include "app/touch/IPressable.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// The touch router of a scene: it presses the top IPressable under each new finger, one press at a time, and tells it
/// when that finger is lifted over it. It runs before every other update. Dragging is the pressed object's business.
class InputManager : public engine::Component {
public:
    static void Describe(engine::Schema<InputManager>& schema);
    /// Empty in a scene without one.
    static engine::Ref<InputManager> Get();
    /// Inside OnPressDown, the finger that presses. At any other time the primary pointer.
    static int FingerBeingRouted();

    void EnableInput(bool enable) { _inputEnabled = enable; }
    void BlockByButton(bool block) { _blockedByButtons = block; }
    bool IsInputBlockedByButtons() const { return _blockedByButtons; }

protected:
    void OnCreate() override;

private:
    struct Press {
        engine::Ref<engine::Object> object;
        int finger;
    };

    void OnUpdate() override;
    void PressDown(const engine::Touch& touch);
    void PressUp(const engine::Touch& touch);
    void ForceReleaseOldPress();

    inline static engine::Ref<InputManager> _instance;

    bool _inputEnabled = true;
    bool _blockedByButtons = false;
    std::optional<Press> _press;
};

}  // namespace mimsy
