#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A shower behind a door: the water runs, or stops, only while the door is open. The door itself is the item's
/// other animation, whose handler tells this one through SetOpen.
class ShowerWithDoor : public engine::Component {
public:
    static constexpr int kWaterTrack = 2;

    static void Describe(engine::Schema<ShowerWithDoor>& schema);

    void SetOpen(bool value) { _isOpen = value; }
    void ToggleShower();

    bool IsOpen() const { return _isOpen; }
    bool IsShowerOn() const { return _isShowerOn; }

protected:
    void OnValidate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool _isOpen = false;
    bool _isShowerOn = false;
    engine::Ref<engine::Skeleton> _skeleton;
    std::string _showerOnAnimation;
    std::string _showerOffAnimation;
    engine::Ref<engine::AudioClip> _waterSound;
    LoopingSound _water;
};

}  // namespace mimsy
