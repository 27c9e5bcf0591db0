/*
 * Plays a shutter sound and runs a light up and down once for each photo. OnCreate leaves the
 * light dark and inactive, and TakePhoto activates it, tweens its intensity and deactivates it at
 * the end. The sound and the light are each optional, so a camera may have one without the other.
 */
#include "items/entertainment/FlashCameraControler.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FlashCameraControler);

void FlashCameraControler::Describe(Schema<FlashCameraControler>& schema) {
    schema.Extends<Component>()
        .Field("_flashLight", &FlashCameraControler::_flashLight)
        .Field("_flashTime", &FlashCameraControler::_flashTime)
        .Field("_flashIntensity", &FlashCameraControler::_flashIntensity)
        .Field("_cameraSFX", &FlashCameraControler::_cameraSFX)
        .Operation("TakePhoto", &FlashCameraControler::TakePhoto);
}

void FlashCameraControler::OnCreate() {
    if (!_flashLight) return;
    _flashLight->SetIntensity(0);
    _flashLight->GetObject().SetActive(false);
}

void FlashCameraControler::TakePhoto() {
    if (_cameraSFX) {
        if (const auto audio = wick::AudioCoreManager::Get()) audio->PlaySound(_cameraSFX, false);
    }
    if (!_flashLight) return;
    Light& light = *_flashLight;
    // The flash belongs to the light, so that a new photo cuts the one before, its end and all.
    tween::KillAll(light);
    light.GetObject().SetActive(true);
    // A flash cut short can leave the light part of the way up, so the climb restarts from zero.
    light.SetIntensity(0);
    const float half = _flashTime / 2;
    // With the default `_flashTime` of 0.3, the light rises from 0 to `_flashIntensity` in 0.15
    // seconds and falls back in another 0.15, and only then is its object switched off.
    tween::Sequence(*this)
        .Then(tween::Member(*this, light, &Light::Intensity, &Light::SetIntensity, _flashIntensity, half))
        .Then(tween::Member(*this, light, &Light::Intensity, &Light::SetIntensity, 0.0f, half))
        .Call([&light] { light.GetObject().SetActive(false); })
        .Target(light);
}

}  // namespace mimsy
