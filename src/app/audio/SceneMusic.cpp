/*
 * Hands the scene's clip to the audio manager at start, which may swap it for a seasonal variant,
 * and stays silent without a manager.
 */
#include "app/audio/SceneMusic.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"

namespace mimsy {

ENGINE_REGISTER(SceneMusic);

void SceneMusic::Describe(engine::Schema<SceneMusic>& schema) {
    schema.Required("clip", &SceneMusic::_clip).Shorthand("clip");
}

void SceneMusic::OnStart() {
    if (const auto audio = AudioManager::Get()) audio->PlayMusic(_clip);
}

}  // namespace mimsy
