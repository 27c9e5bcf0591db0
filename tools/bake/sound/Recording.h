#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;

/// Sound in memory: interleaved samples with full scale at 1.
struct Recording {
    std::vector<float> samples;
    int channels = 1;
    int rate = kSampleRate;

    size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
    /// The index in `samples` of the frame nearest to a time.
    size_t IndexAt(double seconds) const;
};

/// How loud each kind of clip is made, in decibels from full scale: music well under effects, so that a touch is heard
/// over it, and speech between the two: the mixer steps the music back while a line is spoken.
inline constexpr float kMusicLoudness = -27.0f;
inline constexpr float kEffectLoudness = -13.0f;
inline constexpr float kSpeechLoudness = -19.0f;

/// In decibels from full scale. Throws ContentError for silence.
float PeakDecibels(const Recording& recording);

/// The mean power of the parts that sound, in decibels: pauses and tails do not count. Throws for silence.
float Loudness(const Recording& recording);

void Amplify(Recording& recording, float decibels);
Recording ToMono(const Recording& recording);

/// Adds `layer`, which has the same rate and channels, from the time `at`, and lengthens `mix` as needed.
void MixIn(Recording& mix, const Recording& layer, double at);

/// Readies a clip for small speakers: takes out the lows that they cannot play and any constant offset, which some
/// sampled instruments carry. A clip that does not loop then starts within a moment of its first sound and stops when
/// it is last heard, fading at both ends so that neither clicks. Throws for silence.
void Clean(Recording& recording, bool loops);

/// Lets the last `seconds` die away along a half cosine, gently at both ends, as a speaker's breath
/// runs out. The synthesisers stop some final vowels dead, which is heard as a cut.
void FadeOut(Recording& recording, double seconds);

/// Makes a gapless loop of exactly `seconds`: whatever rings on past the end is added to the start.
void FoldIntoLoop(Recording& recording, double seconds);

/// Brings the recording to `loudness` changed by the author's `offset` in decibels, or as near as its peaks allow once
/// they are softened by a few decibels. Throws when the sound is silent or would clip.
void Level(Recording& recording, float loudness, float offset, bool loops);

}  // namespace bake::sound
