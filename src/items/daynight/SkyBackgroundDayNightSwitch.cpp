/*
 * Turns a press on the sky into a switch of the day and night flag that all such components share,
 * and animates the sky to match. The press only plays the sound and calls Switch(), which comes
 * back to SetActionAnimation through the base's list, so a switch made elsewhere moves the sky in
 * the same way.
 */
#include "items/daynight/SkyBackgroundDayNightSwitch.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kChangeSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(SkyBackgroundDayNightSwitch);

void SkyBackgroundDayNightSwitch::Describe(Schema<SkyBackgroundDayNightSwitch>& schema) {
    schema.Extends<SwitchDayNight>()
        .Field("_serializedGardenLight", &SkyBackgroundDayNightSwitch::_serializedGardenLight)
        .Required("_sunAndMoonParent", &SkyBackgroundDayNightSwitch::_sunAndMoonParent)
        .Field("_daySky", &SkyBackgroundDayNightSwitch::_daySky)
        .Required("_nightSky", &SkyBackgroundDayNightSwitch::_nightSky)
        .Field("_switchSFX", &SkyBackgroundDayNightSwitch::_switchSFX);
}

void SkyBackgroundDayNightSwitch::OnStart() {
    SwitchDayNight::OnStart();
    // The sky is no item, so its garden light is the one that it names.
    SetGardenLight(_serializedGardenLight);
    // The base start coloured only the light it had found itself, so the one just set needs its
    // own call.
    ColourGardenLight();
}

void SkyBackgroundDayNightSwitch::OnPressDown() {
    if (const auto audio = wick::AudioCoreManager::Get()) audio->PlaySound(_switchSFX);
    Switch();
}

void SkyBackgroundDayNightSwitch::SetActionAnimation() {
    // Ends moves still under way, so that a quick second press does not leave two tweens pulling
    // the same object towards opposite ends.
    tween::KillAll(*_nightSky);
    tween::KillAll(*_sunAndMoonParent);
    tween::Fade(*this, *_nightSky, IsDay() ? 0.0f : 1.0f, kChangeSeconds);
    tween::RotateLocal(*this, *_sunAndMoonParent, IsDay() ? 0.0f : 180.0f, kChangeSeconds).Ease(Ease::OutBack);
}

}  // namespace mimsy
