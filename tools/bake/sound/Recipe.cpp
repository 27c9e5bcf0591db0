/*
 * Turns authors' recipes, tunes and narration lines into finished clips. A recipe becomes one or
 * more layers, each rendered from notes, a song or synth text, given its effects and mixed
 * together; a tune or a spoken line is rendered whole. All three then close in an order that
 * matters: a looping clip is folded to its length, Clean filters and trims, and Level comes last
 * because it measures the loudness that the earlier steps leave.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/sound/Midi.h"
#include "bake/sound/Singer.h"
#include "bake/sound/Studio.h"

namespace bake::sound {
namespace {

constexpr float kDefaultTempo = 120.0f;
constexpr float kLongestSeconds = 300.0f;
constexpr float kLargestCrowd = 50.0f;
/// How long a spoken line's last sound takes to die away: long enough to soften a vowel that the synthesiser stops
/// dead, short enough to keep a final consonant.
constexpr double kSpokenRelease = 0.18;

float NumberOr(const Node& map, std::string_view key, float fallback) {
    return map.Find(key) ? map[key].AsFloat() : fallback;
}

float NumberWithin(const Node& map, std::string_view key, float fallback, float least, float most) {
    const float number = NumberOr(map, key, fallback);
    // NaN fails both comparisons, so the negated test refuses it, which a test for too small or
    // too large would let through.
    if (!(number >= least && number <= most)) map[key].Fail(fmt::format("'{}' runs from {} to {}.", key, least, most));
    return number;
}

std::string EffectsOf(const Node& map) { return map.Find("effects") ? map["effects"].AsText() : std::string(); }

std::string InstrumentDirective(const Node& instrument) {
    // General MIDI keeps channel 10 for percussion, so drums are chosen by channel and not by a
    // program from the list.
    if (instrument.AsText() == "drums") return "%%MIDI channel 10";
    const std::vector<std::string> names = Instruments();
    const auto found = std::ranges::find(names, instrument.AsText());
    if (found == names.end()) {
        instrument.Fail(fmt::format("There is no instrument '{}'. {}", instrument.AsText(),
                                    engine::Suggest(instrument.AsText(), names)));
    }
    return fmt::format("%%MIDI program {}", found - names.begin());
}

Recording PlayPhrase(const Node& layer) {
    layer.AllowOnly({"abc", "instrument", "tempo", "effects", "gain", "at"});
    // K:C ends the header, so the instrument must follow it. A bare note is a sixteenth: at the
    // default tempo a quarter lasts 0.5 seconds and a bare note 0.125. The equal beat volumes keep
    // notes from being accented by their place in a bar.
    const std::string abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n{}\n%%MIDI beat 96 96 96 1\n{}",
                                        NumberOr(layer, "tempo", kDefaultTempo),
                                        InstrumentDirective(layer.Require("instrument")), layer["abc"].AsText());
    // MixIn needs equal channel counts, and the mix in MixLayers starts as mono.
    return ToMono(Perform(abc).recording);
}

Recording SingPhrase(const Node& layer) {
    layer.AllowOnly({"sing", "singers", "pitch", "size", "bright", "breath", "growl", "vibrato", "flutter", "speed",
                     "range", "effects", "gain", "at"});
    const Timbre plain;
    const Timbre timbre{.pitch = NumberWithin(layer, "pitch", plain.pitch, 40, 2000),
                        .size = NumberWithin(layer, "size", plain.size, 0.5f, 3),
                        .bright = NumberWithin(layer, "bright", plain.bright, -1, 1),
                        .breath = NumberWithin(layer, "breath", plain.breath, 0, 1),
                        .growl = NumberWithin(layer, "growl", plain.growl, 0, 1),
                        .vibrato = NumberWithin(layer, "vibrato", plain.vibrato, 0, 12),
                        .flutter = NumberWithin(layer, "flutter", plain.flutter, 0, 100),
                        .speed = NumberWithin(layer, "speed", plain.speed, 0.1f, 10),
                        .range = NumberWithin(layer, "range", plain.range, 0, 3)};
    // The cast drops any fraction, so 2.7 singers are 2.
    const auto singers = static_cast<int>(NumberWithin(layer, "singers", 1, 1, kLargestCrowd));
    return Sing(ParseSong(layer["sing"].AsText()), timbre, singers);
}

Recording MakeLayer(const Node& layer) {
    if (layer.Find("abc")) return PlayPhrase(layer);
    if (layer.Find("sing")) return SingPhrase(layer);
    if (!layer.Find("synth")) layer.Fail("A sound needs 'abc', 'synth', 'sing' or 'layers'.");
    layer.AllowOnly({"synth", "effects", "gain", "at"});
    return Synthesize(layer["synth"].AsText());
}

Recording MixLayers(const std::vector<Node>& layers) {
    Recording mix;
    for (const Node& layer : layers) {
        Recording part = ApplyEffects(MakeLayer(layer), EffectsOf(layer));
        // Every layer is first brought to the same loudness, so that gains set only the balance
        // between layers. A part at -30 with a gain of -6 is raised by -13 + 30 - 6 = 11 decibels
        // and ends at -19. A silent part throws here.
        Amplify(part, kEffectLoudness - Loudness(part) + NumberOr(layer, "gain", 0));
        MixIn(mix, part, NumberWithin(layer, "at", 0, 0, kLongestSeconds));
    }
    return mix;
}

// Works on its own copy, because "level" and "loop" are taken out before the allowed keys are
// checked, while MakeEffect still reads both from its recipe. Without "layers" the recipe is
// itself the only layer, and its effects are applied once, in MixLayers.
Recording MixRecipe(Node recipe) {
    recipe.Take("level");
    recipe.Take("loop");
    if (!recipe.Find("layers")) return MixLayers({recipe});
    recipe.AllowOnly({"layers", "effects"});
    return ApplyEffects(MixLayers(recipe["layers"].AsList()), EffectsOf(recipe));
}

/// What a tune's "%%bake" lines ask for.
struct TuneOptions {
    bool loops = true;
    float level = 0.0f;
};

TuneOptions ReadOptions(const std::string& abc, const std::string& file) {
    TuneOptions options;
    std::istringstream lines(abc);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string directive, option;
        if (!(words >> directive) || directive != "%%bake") continue;
        words >> option;
        if (option == "once") {
            options.loops = false;
        } else if (option != "level" || !(words >> options.level)) {
            throw ContentError(Bake::SourceOf(file, number), "Write '%%bake once' or '%%bake level -3'.");
        }
    }
    return options;
}

}  // namespace

Recording MakeEffect(const Node& recipe) {
    Recording effect = MixRecipe(recipe);
    const bool loops = recipe.Find("loop");
    // With a loop of 4, the fifth second of a sound is added onto its first. Zero passes this
    // range check but is refused by FoldIntoLoop.
    if (loops) FoldIntoLoop(effect, NumberWithin(recipe, "loop", 0, 0, kLongestSeconds));
    Clean(effect, loops);
    Level(effect, kEffectLoudness, NumberOr(recipe, "level", 0), loops);
    return effect;
}

Recording MakeTune(const std::string& abc, const std::string& file) {
    const TuneOptions options = ReadOptions(abc, file);
    auto [tune, writtenSeconds] = Perform(abc, file);
    if (options.loops) FoldIntoLoop(tune, writtenSeconds);
    Clean(tune, options.loops);
    Level(tune, kMusicLoudness, options.level, options.loops);
    return tune;
}

Recording MakeNarration(const std::string& text, const Voice& voice) {
    Recording speech = Speak(text, voice);
    Clean(speech, false);
    // Clean has already cut the trailing silence, so the fade falls on the voice itself.
    FadeOut(speech, kSpokenRelease);
    Level(speech, kSpeechLoudness, 0, false);
    return speech;
}

}  // namespace bake::sound
