/*
 * Plays the clip at a position and then sets the pitch of the source it gets back, 1.12 for on and
 * 0.89 for off.
 */
#include "items/daynight/SwitchClick.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace mimsy {

namespace {

constexpr float kOnPitch = 1.12f;
constexpr float kOffPitch = 0.89f;

}  // namespace

void PlaySwitchClick(const engine::Ref<engine::AudioClip>& clip, engine::Vec2 position, bool on) {
    const auto audio = AudioManager::Get();
    if (!audio) return;
    // Muted effects give no source at all.
    if (const auto source = audio->PlaySound(clip, position)) source->SetPitch(on ? kOnPitch : kOffPitch);
}

}  // namespace mimsy
