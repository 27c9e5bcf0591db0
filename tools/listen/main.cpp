/*
 * Measures sounds against the ranges of their figures and tells the outcome by the exit code: 0
 * for a pass, 1 for a figure out of its range, 2 for an exception. Given WAV files, it prints
 * their figures and ends with 0 without starting the game. Otherwise it boots a player, decodes
 * and measures the baked clips, then plays through the places and measures the engine's mix of
 * each.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive/Commands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VorbisReader.h"
#include "engine/storage/Files.h"
#include "listen/Figures.h"

namespace {

using namespace listen;

/// Each place is heard for a while after it has settled, played as a child plays: a few touches now and then.
constexpr int kSettleFrames = 30;
constexpr int kTouchingFrames = 12;
constexpr int kWatchingFrames = 48;
// The watching alone comes to 6 * 48 = 288 frames a place.
constexpr int kRounds = 6;
// Whole command lines for drive::Answer, which also serve as the names in the report.
const char* const kPlaces[] = {
    "open 01 Title Screen Scene", "open 02 Main Menu Scene", "open 03.2 Mimsy House", "open 04 Arcade Games Scene",
    "play Balloon Shoot",         "play Camel Race",         "play Memory",           "play Tic-tac-toe"};

Sound Decode(const std::filesystem::path& file) {
    engine::VorbisReader reader(std::make_shared<const std::string>(engine::files::Read(file)));
    Sound sound{.channels = reader.Channels(), .rate = reader.Rate()};
    for (std::vector<std::int16_t> chunk; !(chunk = reader.Read(1 << 16)).empty();) {
        // Dividing by 32768 puts -32768 at exactly -1 and 32767 just under 1.
        for (const std::int16_t sample : chunk) sound.samples.push_back(static_cast<float>(sample) / 32768);
    }
    return sound;
}

/// A 16-bit file, as the driver and the speech programs write them.
Sound ReadWav(const std::filesystem::path& file) {
    const std::string bytes = engine::files::Read(file);
    // Little-endian: the bytes 44 AC 00 00 (hex) give 44100. Reading past the end throws, so a
    // truncated header ends the run with an error.
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
        return value;
    };
    Sound sound{.channels = static_cast<int>(number(22, 2)), .rate = static_cast<int>(number(24, 4))};
    // Chunks begin after the 12-byte RIFF header, and each has a 4-byte name and a 4-byte size
    // before its content. A 16-byte "fmt " chunk at 12 thus leads to 12 + 8 + 16 = 36.
    std::size_t at = 12;
    while (bytes.compare(at, 4, "data") != 0) at += 8 + number(at + 4, 4);
    // Capped at the file's length, so a header that claims more data than there is still yields
    // the samples present.
    const std::size_t end = std::min<std::size_t>(bytes.size(), at + 8 + number(at + 4, 4));
    for (at += 8; at + 1 < end; at += 2) sound.samples.push_back(static_cast<std::int16_t>(number(at, 2)) / 32768.0f);
    return sound;
}

/// Prints one line a clip or scene, and marks each figure out of its range.
bool Print(const Report& report, bool onlyFaults) {
    // Asks for the range and not for Passes, so an advisory figure that is out still gets its
    // line, though it does not fail the report.
    if (onlyFaults && std::ranges::all_of(report.figures, &Figure::IsInRange)) return true;
    std::string line = fmt::format("{:<44}", report.what);
    for (const Figure& figure : report.figures) {
        const char* mark = figure.IsInRange() ? "" : figure.isAdvisory ? " (off)" : " (OUT)";
        line += fmt::format("  {} {:.3g}{}", figure.name, figure.value, mark);
    }
    fmt::print("{}\n", line);
    return report.Passes();
}

bool MeasureClips(const std::filesystem::path& content, const std::filesystem::path& source, bool onlyFaults) {
    std::map<std::string, Sound> clips;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".ogg") continue;
        // Must match the keys of CountWords: "Narrations/en/hello.ogg" becomes
        // "Narrations/en/hello", with forward slashes on any platform.
        std::string path = std::filesystem::relative(entry.path(), content).replace_extension().generic_string();
        clips.emplace(std::move(path), Decode(entry.path()));
    }
    // The loudest of the tunes that play on under the effects: those played once are effects of a kind.
    float music = kSilence;
    // Needs a pass of its own before any clip is measured, as the map may hold effects ahead of
    // the tunes. With no looping tune the level stays at kSilence.
    for (const auto& [path, sound] : clips) {
        if (KindOf(path, sound) == Kind::kMusic && Loops(sound)) {
            music = std::max(music, IntegratedLoudness(sound));
        }
    }
    const std::map<std::string, int> words = CountWords(source);
    bool allInRange = true;
    std::map<std::string, std::pair<int, double>> paces;
    for (const auto& [path, sound] : clips) {
        const auto said = words.find(path);
        // A line without a known text counts as 0 words, yet its seconds still go into the pace of
        // its language.
        const int count = said == words.end() ? 0 : said->second;
        // Unlike &&, &= still calls Print after a failure, so one run reports all the clips.
        allInRange &= Print(MeasureClip(path, sound, music, count), onlyFaults);
        if (KindOf(path, sound) == Kind::kNarration) {
            // The folder above the clip is the language: "Narrations/en/hello" gives "en". A new
            // entry starts from zero words and zero seconds.
            auto& [languageWords, seconds] = paces[std::filesystem::path(path).parent_path().filename().string()];
            languageWords += count;
            seconds += SpokenSeconds(sound);
        }
    }
    for (const auto& [language, pace] : paces) {
        // Totals are compared, not single lines: 10 words in 4 s and 30 in 16 s are 150 and 112.5
        // a minute, both outside 115 to 135, but together 40 in 20 s make 120, which passes.
        allInRange &= Print(MeasurePace(language, pace.first, pace.second), onlyFaults);
    }
    return allInRange;
}

bool MeasureScenes(drive::Player& player, bool onlyFaults) {
    bool allInRange = true;
    for (const std::string place : kPlaces) {
        drive::Answer(player, place);
        player.Step(kSettleFrames);
        // Drops what was heard while the place opened and settled, so that the next TakeMix covers
        // the rounds alone.
        engine::Use<engine::AudioSystem>().TakeMix();
        for (int round = 0; round < kRounds; ++round) {
            drive::Answer(player, fmt::format("mash {}", kTouchingFrames));
            player.Step(kWatchingFrames);
        }
        const engine::Mix mix = engine::Use<engine::AudioSystem>().TakeMix();
        const Sound heard{.samples = mix.samples, .channels = engine::Mix::kChannels, .rate = engine::Mix::kRate};
        allInRange &= Print(MeasureScene(place, heard), onlyFaults);
    }
    return allInRange;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::RunOptions options{.seed = 1, .clock = "2026-03-10T12:00", .locale = "en_US"};
    std::filesystem::path source;
    bool onlyFaults = false;
    bool clips = true;
    bool scenes = true;
    CLI::App arguments(
        "Measures every baked clip and every place as it is played, and fails when a figure is out of "
        "its range.");
    // Not marked as required, since --wav works without it; the check comes after that branch.
    arguments.add_option("--data", options.dataFolder, "A folder for the save while playing");
    arguments.add_option("--content-source", source, "The content folder, whose narration files give the words");
    arguments.add_flag("--faults", onlyFaults, "Print only what is out of range");
    // The leading "!" makes the flag store false, so clips stay on unless it is given.
    arguments.add_flag("!--no-clips", clips, "Leave the clips out");
    arguments.add_flag("!--no-scenes", scenes, "Leave the places out");
    std::vector<std::filesystem::path> files;
    arguments.add_option("--wav", files, "Only measure these WAV files, as clips and as scenes");
    CLI11_PARSE(arguments, argc, argv);
    if (!files.empty()) {
        for (const auto& file : files) {
            const Sound sound = ReadWav(file);
            // The prefix makes KindOf choose narration, whatever the channels, so the ending and
            // the pitch are measured. The music level of 0 goes unused for that kind, and 0 words
            // give a pace of 0.
            Print(MeasureClip("Narrations/" + file.filename().string(), sound, 0, 0), false);
            Print(MeasureScene(file.filename().string(), sound), false);
        }
        return 0;
    }

    if (options.dataFolder.empty() || source.empty()) throw std::runtime_error("Give --data and --content-source.");
    drive::Player player(options);
    player.App().Boot();
    player.Step(2);
    bool allInRange = true;
    if (clips) allInRange &= MeasureClips(engine::RunOptions::Current().contentFolder, source, onlyFaults);
    if (scenes) allInRange &= MeasureScenes(player, onlyFaults);
    // Goes to stderr to keep the printed figures on stdout unmixed.
    if (!allInRange) fmt::print(stderr, "Some figures are out of their range.\n");
    return allInRange ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "mimsy-listen: " << error.what() << '\n';
    return 2;
}
