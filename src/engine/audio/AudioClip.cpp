/*
 * Describes a baked clip and reads its encoded file once, on demand or a frame after a request.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/storage/Files.h"

namespace engine {

ENGINE_REGISTER(AudioClip);

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.Field("file", &AudioClip::_file).Field("frames", &AudioClip::_frames).Field("rate", &AudioClip::_rate);
}

// The flag is never reset, so repeated requests schedule a single read.
void AudioClip::RequestLoad() {
    if (!std::exchange(_isRequested, true)) After(*this, NextFrame(), [this] { Encoded(); });
}

std::shared_ptr<const std::string> AudioClip::Encoded() {
    if (_encoded) return _encoded;
    try {
        _encoded = std::make_shared<std::string>(files::Read(Assets::FileOf(_file)));
    } catch (const files::FileError& error) {
        Log::Error(error.what());
        // An empty string marks the clip as loaded, so a failed read is logged once and not tried
        // again.
        _encoded = std::make_shared<std::string>();
    }
    return _encoded;
}

}  // namespace engine
