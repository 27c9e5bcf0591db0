#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_FACILITY(AudioSystem);

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    for (const Ref<AudioSource>& source : _sources) {
        if (source) source->DropVoices();
    }
}

Mix AudioSystem::TakeMix() {
    if (!RunOptions::Current().headless) throw std::logic_error("Only a headless run can record its sound.");
    if (!_output) _output = AudioOutput::OpenMemory(Mix::kRate);
    return std::exchange(_recording, Mix()).value_or(Mix());
}

/// Voices start at the end of the frame, so a volume set just after Play is in force from the first sample.
void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Flush) return;
    if (!std::exchange(_hasLookedForSpeakers, true)) LookForSpeakers();
    AdoptSpeakers();
    std::erase_if(_sources,
                  [](const Ref<AudioSource>& each) { return !each || !(each->IsPlaying() || each->IsPaused()); });
    RefuseExtraCopies();
    if (_output) {
        for (const Ref<AudioSource>& source : _sources) source->Sound(*_output);
    }
    if (_recording) RecordFrame();
    for (const Ref<AudioSource>& source : _sources) source->Advance(Time::UnscaledDelta());
}

void AudioSystem::OnPause(bool paused) {
    if (_output && !_recording) _output->SetPaused(paused);
}

void AudioSystem::Track(AudioSource& source) {
    if (std::ranges::count(_sources, Ref(&source)) == 0) _sources.emplace_back(&source);
}

/// Not before the first frame: sound libraries print as they search, which would bury the one line of a failed start.
void AudioSystem::LookForSpeakers() {
    // Finding a sound server can take longer than the whole way to the first picture.
    if (!RunOptions::Current().headless) _openingSpeakers = std::async(std::launch::async, AudioOutput::OpenSpeakers);
}

void AudioSystem::AdoptSpeakers() {
    using namespace std::chrono_literals;
    if (!_openingSpeakers.valid() || _openingSpeakers.wait_for(0s) != std::future_status::ready) return;
    _output = _openingSpeakers.get();
    if (!_output) Log::Info("There is no sound device, so the game is silent.");
}

/// Copies of one sound started together add up to a blare, and a burst of them to a roar.
void AudioSystem::RefuseExtraCopies() {
    std::map<const AudioClip*, int> copies;
    const auto isWanted = [&](const AudioClip& clip) {
        auto [count, isFirstThisFrame] = copies.try_emplace(&clip, 0);
        if (isFirstThisFrame) {
            for (const Ref<AudioSource>& source : _sources) count->second += source->CopiesOf(clip);
        }
        return isFirstThisFrame && count->second < kMostCopies;
    };
    for (const Ref<AudioSource>& source : _sources) source->KeepNewPlaybacksIf(isWanted);
}

void AudioSystem::RecordFrame() {
    const std::size_t count = RoundToInt(Mix::kRate * Time::kFrame) * Mix::kChannels;
    std::vector<float>& samples = _recording->samples;
    samples.resize(samples.size() + count);
    _output->Render(std::span(samples).last(count));
}

}  // namespace engine
