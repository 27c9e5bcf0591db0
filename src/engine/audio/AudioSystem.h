#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Mix.h"
#include "engine/core/Facility.h"

namespace engine {

class AudioOutput;
class AudioSource;

/// Keeps the time of every playing source, and sends them to the speakers when there are any. While nobody listens,
/// no sound file is read.
class AudioSystem : public Facility {
public:
    /// A clip that is started again and again is heard this many times at once at most, and once for each frame.
    static constexpr int kMostCopies = 3;

    AudioSystem();
    ~AudioSystem() override;

    /// For a headless run: the mix since the last call. The first call starts the recording, and so returns nothing.
    Mix TakeMix();

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

private:
    friend class AudioSource;

    void Track(AudioSource& source);
    void LookForSpeakers();
    void AdoptSpeakers();
    void RecordFrame();
    void RefuseExtraCopies();

    std::vector<Ref<AudioSource>> _sources;
    bool _hasLookedForSpeakers = false;
    std::future<std::unique_ptr<AudioOutput>> _openingSpeakers;
    std::unique_ptr<AudioOutput> _output;
    std::optional<Mix> _recording;
};

}  // namespace engine
