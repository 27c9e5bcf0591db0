#include "listen/Figures.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>

namespace listen {
namespace {

constexpr float kSceneLoudness = -16;
constexpr float kSceneLoudnessTolerance = 1.5f;
constexpr float kHighestTruePeak = -1;
constexpr float kLargestDcOffset = 0.001f;
constexpr float kLargestRumble = -30;
constexpr float kLongestLeadingSilence = 0.05f;
constexpr float kLoudestEdge = 1;
constexpr float kLeastLeadOverMusic = 6;
/// Some effects are still written quieter than this, with a lower 'level' or as soft clicks.
constexpr bool kIsLeadOverMusicAdvisory = false;
constexpr float kFewestWordsPerMinute = 115;
constexpr float kMostWordsPerMinute = 135;
/// A line whose last moment is louder than this stops dead.
constexpr float kLoudestEnding = -30;
/// A line that goes faster than this has lost its end.
constexpr float kMostLineWordsPerMinute = 240;
/// A woman's or a child's voice, and not a man's.
constexpr float kLowestVoicePitch = 150;

int WordsIn(const std::string& text) {
    std::istringstream words(text);
    int count = 0;
    for (std::string word; words >> word;) {
        if (std::ranges::any_of(word, [](unsigned char c) { return std::isalnum(c) || c >= 0x80; })) ++count;
    }
    return count;
}

}  // namespace

bool Report::Passes() const { return std::ranges::none_of(figures, &Figure::Fails); }

Kind KindOf(const std::string& path, const Sound& sound) {
    if (path.starts_with("Narrations/")) return Kind::kNarration;
    // Only tunes are baked in stereo.
    return sound.channels == 2 ? Kind::kMusic : Kind::kEffect;
}

Report MeasureClip(const std::string& path, const Sound& sound, float musicLoudness, int words) {
    Report report{path};
    std::vector<Figure>& figures = report.figures;
    figures.push_back({"DC", DcOffset(sound), -kLargestDcOffset, kLargestDcOffset});
    figures.push_back({"<40Hz dB", RumbleShare(sound), kSilence, kLargestRumble});
    figures.push_back({"edge", EdgeClick(sound), 0, kLoudestEdge});
    const Kind kind = KindOf(path, sound);
    if (kind != Kind::kMusic) {
        figures.push_back({"lead s", static_cast<float>(LeadingSilence(sound)), 0, kLongestLeadingSilence});
    }
    // A loop is a bed of sound, such as running water, that lies under the rest like the music.
    if (kind == Kind::kEffect) {
        if (!Loops(sound)) {
            figures.push_back({"over music dB", MomentaryLoudness(sound) - musicLoudness, kLeastLeadOverMusic, 1e9f,
                               kIsLeadOverMusicAdvisory});
        }
    } else if (kind == Kind::kMusic) {
        figures.push_back({"LUFS", IntegratedLoudness(sound)});
    } else {
        // Short lines are said quicker and long ones slower: the pace is held to its range over a whole language.
        figures.push_back(
            {"words/min", static_cast<float>(words * 60 / SpokenSeconds(sound)), 0, kMostLineWordsPerMinute});
        figures.push_back({"end dB", EndingLevel(sound), kSilence, kLoudestEnding});
        figures.push_back({"pitch Hz", VoicePitch(sound), kLowestVoicePitch});
    }
    return report;
}

double SpokenSeconds(const Sound& sound) { return sound.Seconds() - LeadingSilence(sound); }

Report MeasurePace(const std::string& language, int words, double seconds) {
    return {"Narrations/" + language + " (all lines)",
            {{"words/min", static_cast<float>(words * 60 / seconds), kFewestWordsPerMinute, kMostWordsPerMinute}}};
}

Report MeasureScene(const std::string& name, const Sound& sound) {
    return {name,
            {{"LUFS", IntegratedLoudness(sound), kSceneLoudness - kSceneLoudnessTolerance,
              kSceneLoudness + kSceneLoudnessTolerance},
             {"true peak dB", TruePeak(sound), kSilence, kHighestTruePeak}}};
}

std::map<std::string, int> CountWords(const std::filesystem::path& contentSource) {
    std::map<std::string, int> words;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentSource)) {
        if (!entry.path().string().ends_with(".narration.yaml")) continue;
        for (const auto& line : YAML::LoadFile(entry.path().string())) {
            for (const auto& text : line.second) {
                words[fmt::format("Narrations/{}/{}", text.first.as<std::string>(), line.first.as<std::string>())] =
                    WordsIn(text.second.as<std::string>());
            }
        }
    }
    return words;
}

}  // namespace listen
