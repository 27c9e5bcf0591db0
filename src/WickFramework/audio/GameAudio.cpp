/*
 * Hands a sound that content has set to the AudioCoreManager, in one of four roles: an effect, an
 * effect on a source of its own, music or narration. It keeps no playing state, so every call
 * looks the manager up afresh and needs it to exist.
 */
#include "WickFramework/audio/GameAudio.h"

#include "WickFramework/audio/AudioCoreManager.h"

namespace wick {

using namespace engine;

void GameAudio::Describe(Schema<GameAudio>& schema) {
    schema.Field("Clip", &GameAudio::Clip).Field("Volume", &GameAudio::Volume);
    schema.Field("RandomPitch", &GameAudio::RandomPitch).Field("Loop", &GameAudio::Loop);
    schema.Field("Implemented", &GameAudio::Implemented).Shorthand("Clip");
}

void GameAudio::Play() const { AudioCoreManager::Get()->PlaySound(*this); }

Ref<AudioSource> GameAudio::PlayAndGetSource() const { return AudioCoreManager::Get()->PlaySoundAndGetSource(*this); }

// Only the clip and its volume go along, so RandomPitch and Loop have no say in music.
Ref<AudioSource> GameAudio::PlayAsMusic() const { return AudioCoreManager::Get()->PlayMusic(Clip, false, Volume); }

void GameAudio::PlayAsNarration(bool cutPrevious) const {
    AudioCoreManager::Get()->PlayNarration(Clip, true, false, false, cutPrevious);
}

}  // namespace wick
