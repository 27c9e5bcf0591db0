/*
 * Names the instruments and works out how many seconds a MIDI file lasts. Each track is read for
 * its last tick and its tempo changes, which all tracks put into one map. The latest end is
 * rounded down, and the stretches between tempo changes are then added up. Reading consumes the
 * bytes, so the order of the reads has to follow the file's layout.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>

#include "bake/Stage.h"

namespace bake::sound {
namespace {

// The order is that of the 128 General MIDI programs, so violin is number 40, counting from 0.
// Names are split at single spaces, so each line but the last must end in one.
constexpr std::string_view kInstruments =
    "piano bright_piano electric_grand honky_tonk electric_piano electric_piano_2 harpsichord clavinet "
    "celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer "
    "drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon "
    "guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar guitar_harmonics "
    "bass finger_bass pick_bass fretless_bass slap_bass slap_bass_2 synth_bass synth_bass_2 "
    "violin viola cello contrabass tremolo_strings pizzicato harp timpani "
    "strings slow_strings synth_strings synth_strings_2 choir oohs synth_voice orchestra_hit "
    "trumpet trombone tuba muted_trumpet french_horn brass synth_brass synth_brass_2 "
    "soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet "
    "piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina "
    "square_lead saw_lead calliope chiff charang voice_lead fifths bass_lead "
    "new_age warm_pad polysynth choir_pad bowed_glass metallic halo sweep "
    "rain soundtrack crystal atmosphere brightness goblins echoes sci_fi "
    "sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
    "tinkle_bell agogo steel_drums woodblock taiko tom synth_drum reverse_cymbal "
    "fret_noise breath seashore bird telephone helicopter applause gunshot";

// The header's tag, length, format and track count take 4 + 4 + 2 + 2 bytes.
constexpr size_t kDivisionOffset = 12;
constexpr uint32_t kMetaEvent = 0xff;
constexpr uint32_t kTempoEvent = 0x51;
// 120 beats a minute, which MIDI assumes until a tempo is set.
constexpr uint32_t kDefaultMicrosecondsPerBeat = 500'000;
/// The converter ends a track a few ticks after its music; rounding down to a sixteenth note takes them off.
constexpr uint32_t kStepsPerBeat = 4;

using TempoChanges = std::map<uint32_t, uint32_t>;

class Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    std::string_view Take(size_t count) {
        // Every read comes through here, so this one check guards them all.
        if (count > _bytes.size()) throw ContentError("The MIDI file is cut short.");
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t size) {
        uint32_t value = 0;
        // The highest byte comes first: 01 E0 is 480. The cast stops bytes from 0x80 up from being
        // taken as negative.
        for (const char byte : Take(size)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    }

    /// Seven bits a byte, for as long as the top bit is set.
    uint32_t VariableNumber() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = Number(1);
            // For example, 81 48 gives 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view _bytes;
};

/// The tick on which a track ends. The converter writes a status byte for every event, and no system messages.
uint32_t ReadTrack(Reader track, TempoChanges& tempos) {
    uint32_t tick = 0;
    while (!track.AtEnd()) {
        // Each event stores the ticks since the one before it, so they have to be summed.
        tick += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status == kMetaEvent) {
            const uint32_t kind = track.Number(1);
            // The data is taken whatever the kind, so that the next read starts at the next event.
            const std::string_view data = track.Take(track.VariableNumber());
            if (kind == kTempoEvent) tempos[tick] = Reader(data).Number(data.size());
        } else {
            // Program changes (0xC0) and channel pressure (0xD0) carry one data byte; the other
            // channel events carry two.
            const bool hasOneDataByte = status >= 0xc0 && status < 0xe0;
            track.Take(hasOneDataByte ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

std::vector<std::string> Instruments() {
    std::vector<std::string> names;
    for (const auto name : std::views::split(kInstruments, ' ')) names.emplace_back(name.begin(), name.end());
    return names;
}

double WrittenSeconds(std::string_view midi) {
    Reader file(midi);
    file.Take(kDivisionOffset);
    const uint32_t ticksPerBeat = file.Number(2);

    // The entry at tick 0 makes sure that the whole length has a tempo; a tempo that the file sets
    // there replaces it.
    TempoChanges tempos{{0, kDefaultMicrosecondsPerBeat}};
    uint32_t end = 0;
    while (!file.AtEnd()) {
        file.Take(std::string_view("MTrk").size());
        // The track gets a reader over its own bytes alone, so it can't run on into the next one.
        end = std::max(end, ReadTrack(Reader(file.Take(file.Number(4))), tempos));
    }
    // At 480 ticks a beat a step is 120 ticks, so an end at 1925 becomes 1920.
    end -= end % (ticksPerBeat / kStepsPerBeat);

    double microseconds = 0.0;
    // Goes from the last change to the first, each tempo covering the ticks up to `end`. With 480
    // ticks a beat, an end at 1920 and a change from 500,000 to 250,000 at 960, this adds 0.5 and
    // 1 second. Changes at or after the end add nothing.
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        const uint32_t start = std::min(change->first, end);
        microseconds += static_cast<double>(end - start) * change->second / ticksPerBeat;
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace bake::sound
