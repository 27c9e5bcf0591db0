#pragma once

#include <span>
#include <vector>

/// Figures read off a stretch of sound as a listener's ear and a tablet's speaker take it.
namespace listen {

/// Interleaved samples with full scale at 1.
struct Sound {
    std::vector<float> samples;
    int channels = 1;
    int rate = 44100;

    std::size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

/// What is reported for silence, in decibels.
inline constexpr float kSilence = -99;

/// Loudness over the whole, in LUFS: the ear's weighting, with pauses left out by the broadcast gates.
float IntegratedLoudness(const Sound& sound);
/// The loudest 400 ms, or for a short knock the loudest stretch as long as it sounds (at least 100 ms), in LUFS: how
/// loud an effect sounds while it plays.
float MomentaryLoudness(const Sound& sound);
/// The highest peak, between the samples too, in dB from full scale.
float TruePeak(const Sound& sound);
/// The mean of the samples, as a share of full scale.
float DcOffset(const Sound& sound);
/// How much of the power lies under 40 Hz, in dB from the whole.
float RumbleShare(const Sound& sound);
/// How long it stays under a hundredth of its peak at the start, in seconds.
double LeadingSilence(const Sound& sound);
/// The jump where it starts from silence and ends in it, or, for a loop, where it runs into its own start, measured
/// against the steepest steps inside it: over 1 is a click.
float EdgeClick(const Sound& sound);
/// Whether it is made to play over and over: it has no silence at its end to stop in.
bool Loops(const Sound& sound);
/// The power of the last 50 ms against that of the loudest 50 ms, in dB: near silence where a line has ended, and not
/// where it was cut off.
float EndingLevel(const Sound& sound);
/// The usual pitch of a voice, in hertz, from the stretches that are voiced.
float VoicePitch(const Sound& sound);

}  // namespace listen
