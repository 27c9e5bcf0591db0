/*
 * Makes tunes, effects and narration and measures the recordings themselves: their length, their
 * loudness, and whether a second making gives the same result. Refusals are tested through a bake
 * instead: ErrorsIn writes the given files into a project, runs the sound stage alone and hands
 * back its errors, which must name the file and line at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"
#include "engine/data/Yaml.h"

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

Recording Effect(const std::string& recipe) { return MakeEffect(engine::ParseYaml(recipe, "test.sounds.yaml")); }

float LoudnessBetween(const Recording& whole, double from, double to) {
    const auto start = whole.samples.begin();
    return Loudness({{start + whole.IndexAt(from), start + whole.IndexAt(to)}, whole.channels});
}

/// What the sound stage says about a project that holds only these files.
std::vector<std::string> ErrorsIn(const std::map<std::string, std::string>& files) {
    const fs::path project = fs::path(testing::TempDir()) / fmt::format("sound-stage-{}", getpid());
    for (const auto& [name, text] : files) WriteFile(project / "content" / name, text);
    // Only this stage runs, so errors of other stages cannot mix in. The project is removed before
    // returning, since the next call in this process uses the same folder.
    const Stage stage = *std::ranges::find(Stage::All(), "sound", &Stage::name);
    const BakeResult result = BakeContent(project, project / "baked", {stage});
    fs::remove_all(project);
    return result.errors;
}

TEST(SoundStage, ATuneLoopsAtItsWrittenLengthAndItsEndRingsIntoItsStart) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\n";
    // A quarter note lasts 0.5 s at 120 and 0.25 s at 240, so the tune is 2 s + 1 s = 3 s long.
    // Its only note begins at 2.75 s and the start is written as rests, so what is heard there is
    // the ring of that note.
    const Recording rung = MakeTune(head + "z4 | [Q:1/4=240] z3 c |", "t.abc");
    EXPECT_NEAR(rung.Seconds(), 3, 0.001);
    EXPECT_GT(LoudnessBetween(rung, 0, 0.05), LoudnessBetween(rung, 2.95, 3) - 6);

    // Eight beats of 0.5 s make 4 s, although the last bar is silent.
    EXPECT_EQ(MakeTune(head + "c z3 | z4 |", "t.abc").Frames(), 4u * kSampleRate) << "closing rests count";
    // Played once, it starts at its first note and rings on past its bar.
    EXPECT_GT(MakeTune(head + "%%bake once\nz3 c |", "t.abc").Seconds(), 0.7);
}

TEST(SoundStage, EveryKindOfEffectIsEquallyLoudAndTheSameEachTime) {
    // Under the level, so that no peak holds one back.
    constexpr float kLevel = -6;
    for (const char* recipe :
         {"{abc: ceg, instrument: flute, level: -6}", "{synth: 0.3 pinknoise, effects: gain -20, level: -6}",
          "{sing: yaa 0.3 0 5, singers: 3, level: -6}"}) {
        SCOPED_TRACE(recipe);
        const Recording effect = Effect(recipe);
        EXPECT_NEAR(Loudness(effect), kEffectLoudness + kLevel, 0.1);
        // Noise and several singers could differ from one making to the next; equal encodings show
        // that they do not.
        EXPECT_TRUE(Encode(effect) == Encode(Effect(recipe)));
    }
    EXPECT_NEAR(Loudness(Effect("{synth: 0.3 sine 440, level: -12}")), kEffectLoudness - 12, 0.1);
    EXPECT_NEAR(Loudness(MakeNarration("-Hello", {Synthesiser::kFormants, "en-us", 125})), kSpeechLoudness, 0.1);
}

TEST(SoundStage, ABadSoundIsRefusedAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{synth: 0.2 sine 440, effects: vol 0}", "silent"},
        {"{synth: 0.2 sine 440, effects: gain 30}", "clips"},
        {"{synth: 0.2 sine 440, level: 25}", "clips"},
        {"{synth: 0.2 sine 440; echo hello}", "sox failed"},
        {"{abc: c, instrument: marimbo}", "Did you mean 'marimba'?"},
        {"{abc: c, instrument: harp, efects: reverb}", "efects"},
        {"{sing: qua 0.2 0}", "'q' cannot be sung"},
        {"{sing: la 0.2}", "no syllable"},
    };
    for (const auto& [recipe, problem] : cases) {
        EXPECT_THAT(ErrorsIn({{"a.sounds.yaml", fmt::format("good: {{sing: a 0.1 0}}\nbad: {}", recipe)}}),
                    ElementsAre(AllOf(HasSubstr("content/a.sounds.yaml:2"), HasSubstr(problem))));
    }
    EXPECT_THAT(ErrorsIn({{"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncdef |\ncde | c4 |"}}),
                ElementsAre(HasSubstr("content/a.abc:6")));
}

TEST(SoundStage, ALineNeedsEveryLanguageAndANameOfItsOwn) {
    const std::string eight = "en: a, es: a, la: a, fr: a, de: a, it: a, pt: a, ru: a";
    EXPECT_THAT(ErrorsIn({{"a.narration.yaml", "\nhi: {" + eight + "}"}}),
                ElementsAre(AllOf(HasSubstr("content/a.narration.yaml:2"), HasSubstr("'ca'"))));

    const std::string whole = "hi: {" + eight + ", ca: a}";
    // A name used in two files gives one error that names both places.
    EXPECT_THAT(ErrorsIn({{"a/a.narration.yaml", whole}, {"b/b.narration.yaml", whole}}),
                ElementsAre(AllOf(HasSubstr("a/a.narration.yaml:1"), HasSubstr("b/b.narration.yaml:1"))));
}

}  // namespace
}  // namespace bake::sound
