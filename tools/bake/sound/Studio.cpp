/*
 * Makes, alters and encodes sound by running command-line programs on files in a Scratch. Perform,
 * Synthesize and Speak each begin a recording, ApplyEffects changes one and Encode turns it into
 * its final bytes. Samples travel as bare 32-bit floats from FluidSynth and to and from SoX, as
 * WAV from the speech programs, and as bare 16-bit integers to the encoder. Bare samples carry no
 * rate or channel count, so these must be passed along on the command line and set again on the
 * result.
 */
#include "bake/sound/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "bake/sound/Midi.h"
#include "bake/sound/Scratch.h"

namespace bake::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// In decibels. 12 below full scale is about a quarter of the amplitude.
constexpr float kEffectHeadroom = 12.0f;
constexpr float kFullScale = 32767.0f;

/// A woman's voice.
constexpr std::string_view kNarrator = "f4";
constexpr const char* kNarratorPitch = "62";
constexpr const char* kNarratorAmplitude = "50";
/// How much of each sample of formant speech lingers in the next, which takes the buzz off the voice.
constexpr float kSpeechSoftness = 0.3f;

template <class Sample>
std::vector<Sample> FromBytes(std::string_view bytes) {
    // Rounds down, so bytes that do not fill a last sample are dropped: 10 bytes give two floats.
    // Copying, unlike a cast, puts no demand on the alignment of `bytes`.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

// Only a view: the vector must outlive it and must not be resized meanwhile.
template <class Sample>
std::string_view AsBytes(const std::vector<Sample>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

/// The converter reports success whatever it found, and its warnings (a short bar, a short voice) are audible.
void RefuseComplaints(const std::string& printed, const std::string& file) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        int number = 1;
        std::sscanf(line.c_str(), "%*s in line-char %d", &number);
        const size_t colon = line.find(": ");
        const std::string problem = colon == std::string::npos ? line : line.substr(colon + 2);
        throw file.empty() ? ContentError(problem) : ContentError(Bake::SourceOf(file, number), problem);
    }
}

Recording RunSox(const Scratch& scratch, const std::string& input, const std::string& effects) {
    // Rate and channels stand before the input because they describe it, and a bare float file
    // cannot. -R makes SoX's random numbers, as used for dither, the same on each run, and -V2 has
    // it print the warnings searched below.
    std::vector<std::string> arguments{"sox", "-R", "-V2", "-r",     std::to_string(kSampleRate),
                                       "-c",  "1",  input, "out.f32"};
    // Splits at white space alone, with no regard for quotes, so a single argument cannot contain
    // a space.
    std::istringstream words(effects);
    for (std::string word; words >> word;) arguments.push_back(word);

    if (scratch.Run(std::move(arguments)).find("clipped") != std::string::npos) {
        throw ContentError(fmt::format("'{}' clips. Begin the effects with a lower gain.", effects));
    }
    return {FromBytes<float>(scratch.Read("out.f32"))};
}

// The bytes 44 AC 00 00 in hexadecimal give 0xAC44, which is 44100. Going through unsigned char
// keeps a byte of 0x80 or more from spreading its sign over the higher bits. `size` is at most 4.
std::uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    if (at + size > bytes.size()) throw ContentError("The speech synthesiser wrote a broken file.");
    std::uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

/// A mono 16-bit WAV file, whatever chunks come before its samples.
Recording ReadWave(std::string_view bytes) {
    // The rate sits at byte 24 when the format chunk comes first: 12 bytes of file header, 8 of
    // chunk header, and 4 for format and channel count.
    Recording recording{.rate = static_cast<int>(LittleEndian(bytes, 24, 4))};
    // Chunks begin after the 12-byte file header, each with a four-letter name and a four-byte
    // length. After a format chunk of 16 bytes the next one is at 12 + 8 + 16 = 36, and its
    // content at 44.
    size_t at = 12;
    while (bytes.substr(at, 4) != "data") at += 8 + LittleEndian(bytes, at + 4, 4);
    // A stated length that runs past the end of the file is cut down to the bytes that are there.
    const size_t end = std::min<size_t>(bytes.size(), at + 8 + LittleEndian(bytes, at + 4, 4));
    for (const int16_t sample : FromBytes<int16_t>(bytes.substr(at + 8, end - at - 8))) {
        recording.samples.push_back(sample / kFullScale);
    }
    return recording;
}

}  // namespace

Performance Perform(const std::string& abc, const std::string& file) {
    const Scratch scratch;
    scratch.Write("tune.abc", abc + "\n");
    // The tune was written from its first line on, so the line numbers in a complaint hold for
    // `file` too.
    RefuseComplaints(scratch.Run({"abc2midi", "tune.abc", "-o", "tune.mid"}), file);
    // An empty command file keeps the user's own settings out of the bake.
    scratch.Run({"fluidsynth",
                 "-niq",
                 "-f",
                 "/dev/null",
                 "-o",
                 "synth.dynamic-sample-loading=1",
                 "-o",
                 "synth.lock-memory=0",
                 "-o",
                 "synth.reverb.room-size=0.5",
                 "-C0",
                 "-r",
                 std::to_string(kSampleRate),
                 "-O",
                 "float",
                 "-T",
                 "raw",
                 "-F",
                 "tune.f32",
                 kSoundFont,
                 "tune.mid"});
    Recording recording{.samples = FromBytes<float>(scratch.Read("tune.f32")), .channels = 2};
    // The written length comes from the MIDI file, because the recording also holds the sound
    // dying away after the last note.
    return {std::move(recording), WrittenSeconds(scratch.Read("tune.mid"))};
}

// "-n" is SoX's empty input, so the sound comes from the synth effect alone. "0.2 sine 440" runs
// as "synth 0.2 sine 440 gain -12".
Recording Synthesize(const std::string& arguments) {
    return RunSox(Scratch(), "-n", fmt::format("synth {} gain -{}", arguments, kEffectHeadroom));
}

Recording ApplyEffects(Recording recording, const std::string& effects) {
    if (effects.empty()) return recording;
    // Brings the peak to -12 dB whatever it was: a peak of -3 dB is changed by -12 + 3 = -9 dB.
    // The input's own loudness is therefore lost, except when there are no effects.
    Amplify(recording, -kEffectHeadroom - PeakDecibels(recording));
    const Scratch scratch;
    scratch.Write("in.f32", AsBytes(recording.samples));
    return RunSox(scratch, "in.f32", effects);
}

Recording Speak(const std::string& text, const Voice& voice) {
    const Scratch scratch;
    // Passed as a file, so that a text beginning with a dash is not taken for an option.
    scratch.Write("line.txt", text);
    if (voice.synthesiser == Synthesiser::kFormants) {
        scratch.Run({"espeak-ng", "-b", "1", "-v", fmt::format("{}+{}", voice.name, kNarrator), "-s",
                     fmt::format("{:.0f}", voice.pace), "-p", kNarratorPitch, "-a", kNarratorAmplitude, "-f",
                     "line.txt", "-w", "line.wav"});
    } else {
        // The voice's own choice of settings, and then a slower pace.
        scratch.Run({"text2wave", "-eval", fmt::format("(voice_{})", voice.name), "-eval",
                     fmt::format("(set! hts_engine_params (cons '(\"-r\" {}) hts_engine_params))", voice.pace), "-o",
                     "line.wav", "line.txt"});
    }
    Recording speech = ReadWave(scratch.Read("line.wav"));
    if (voice.synthesiser == Synthesiser::kFormants) {
        float softened = 0.0f;
        // A simple low-pass filter: each result is 0.7 of the sample plus 0.3 of the result before
        // it. From silence, the samples 1, 1 become 0.7, 0.91. The order matters, as each step
        // needs the last.
        for (float& sample : speech.samples) sample = softened = std::lerp(sample, softened, kSpeechSoftness);
    }
    return speech;
}

std::string Encode(const Recording& recording) {
    std::vector<int16_t> samples(recording.samples.size());
    // Expects samples from -1 to 1, which become -32767 to 32767. Rounding to the nearest turns
    // 0.5 into 16384.
    std::ranges::transform(recording.samples, samples.begin(),
                           [](float sample) { return static_cast<int16_t>(std::lrint(sample * kFullScale)); });
    const Scratch scratch;
    scratch.Write("clip.raw", AsBytes(samples));
    // A fixed serial number keeps the bytes the same on each run, as oggenc otherwise picks one at
    // random.
    scratch.Run({"oggenc", "--quiet", "--quality=4", "--serial=1", "--raw",
                 fmt::format("--raw-rate={}", recording.rate), fmt::format("--raw-chan={}", recording.channels),
                 "--output=clip.ogg", "clip.raw"});
    return scratch.Read("clip.ogg");
}

}  // namespace bake::sound
