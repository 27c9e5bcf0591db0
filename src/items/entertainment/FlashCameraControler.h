#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Light;
}  // namespace engine

namespace mimsy {

/// A photo camera: the shutter clicks and the flash lights the room up and dies away. A photo taken during the flash
/// of another starts a new flash from the dark.
class FlashCameraControler : public engine::Component {
public:
    static void Describe(engine::Schema<FlashCameraControler>& schema);

    void TakePhoto();

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Light> _flashLight;
    /// The whole flash, up and down.
    float _flashTime = 0.3f;
    float _flashIntensity = 1;
    engine::Ref<engine::AudioClip> _cameraSFX;
};

}  // namespace mimsy
