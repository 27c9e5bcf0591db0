#pragma once

#include <vector>

#include "WickFramework/audio/AudioCoreManager.h"
#include "app/audio/CommonSoundsAudioLibrary.h"

namespace mimsy {

class SeasonalMusicLibrary;

/// The game's sound service, on the main object. To the core it adds sounds with a place in the world, festive music,
/// and narration in the player's language. A second copy stays inert.
class AudioManager : public wick::AudioCoreManager {
public:
    static void Describe(engine::Schema<AudioManager>& schema);
    static engine::Ref<AudioManager> Get();

    using AudioCoreManager::PlaySound;
    /// Fades with its distance from the camera. It lasts until it ends, StopSound, or the next scene change. Empty
    /// for a missing clip and while effects are muted.
    SourceRef PlaySound(ClipRef clip, engine::Vec2 worldPosition, bool fadeIn = false, bool loop = false);
    /// Stops and removes a positional sound. Beware that `nullptr`, or a handle that was never set, means all of them;
    /// a sound that has ended already is left alone.
    void StopSound(SourceRef source);

    /// Plays the clip's variant for the season, when it has one. Empty for a missing clip.
    SourceRef PlayMusic(ClipRef clip, bool crossfade = false, float volume = 1);
    /// For the caller to run: first loads the clip, waiting a second at most.
    engine::Routine PlayMusicAsync(ClipRef clip, bool crossfade = false, float volume = 1);

    engine::Ref<CommonSoundsAudioLibrary> CommonSounds;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    struct PositionalSound {
        engine::Ref<engine::Object> carrier;
        SourceRef source;
    };

    inline static engine::Ref<AudioManager> _instance;

    std::vector<PositionalSound> _audioSources;
    engine::Ref<SeasonalMusicLibrary> _seasonalMusicLibrary;
};

}  // namespace mimsy
