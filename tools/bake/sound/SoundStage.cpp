/*
 * Turns tunes, sound recipes, voice tables and narration lines into jobs, each of which stores one
 * Ogg clip and emits the node that describes it. BakeSound builds a Planner, whose Plan walks the
 * content files and brings everything to Add, where a path is claimed and a job is queued. The
 * sound itself is made only when a job runs, so the closures carry copies of their inputs and do
 * not touch the Planner. A ContentError met while planning is reported, and the planning goes on
 * with the next item.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/Stage.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"

namespace bake::sound {
namespace {

constexpr const char* kTunes = ".abc";
constexpr const char* kSounds = ".sounds.yaml";
constexpr const char* kVoices = ".voices.yaml";
constexpr const char* kNarration = ".narration.yaml";

// `code` is both the key of a text in a narration line and the folder of its clips. The voice's
// name can differ from it: "la" is spoken by "es-419".
struct Language {
    std::string_view code;
    /// The one that a speech recogniser understood best, or, where there is none to ask, the one that sounds best,
    /// at about 125 words a minute.
    Voice voice;
};

constexpr Voice Formants(std::string_view language, float wordsPerMinute) {
    return {Synthesiser::kFormants, language, wordsPerMinute};
}

/// Content refers to a line by its recording in the first language.
constexpr Language kLanguages[] = {{"en", {Synthesiser::kModelled, "cmu_us_slt_arctic_hts", 0.65f}},
                                   {"es", Formants("es", 123)},
                                   {"la", Formants("es-419", 138)},
                                   {"fr", Formants("fr", 107)},
                                   {"de", Formants("de", 123)},
                                   {"it", Formants("it", 130)},
                                   {"pt", Formants("pt-br", 129)},
                                   {"ru", Formants("ru", 128)},
                                   {"ca", Formants("ca", 123)}};

// Only the folder of `file` counts, not its name. The key "pop" in "ui/a.sounds.yaml" and in
// "ui/b.sounds.yaml" gives "ui/pop" both times, which Add refuses as a duplicate, so keys must
// differ across the files of a folder.
std::string PathBeside(const std::string& file, const std::string& name) {
    return (fs::path(file).parent_path() / name).generic_string();
}

/// Writes the clip's file and returns the document that describes it.
Node Store(Output& output, const std::string& path, const Recording& recording) {
    const std::string file = path + ".ogg";
    WriteFile(output.File(file), Encode(recording));
    return Node::Map({{"class", "AudioClip"},
                      {"file", file},
                      {"frames", static_cast<int>(recording.Frames())},
                      {"rate", recording.rate}});
}

/// Turns every sound that content describes into a job.
class Planner {
public:
    explicit Planner(Bake& bake) : _bake(bake) {}

    // Can be called only on an expiring Planner, because it moves the jobs out and leaves the plan
    // spent.
    std::vector<Job> Plan() && {
        // Tunes take longest, so they start first.
        ForEach(_bake.FilesEndingIn(kTunes), [this](const std::string& file) { AddTune(file); });
        ForEachEntry(kSounds, &Planner::AddSound);
        ForEach(_bake.FilesEndingIn(kVoices), [this](const std::string& file) { AddVoices(file); });
        ForEachEntry(kNarration, &Planner::AddNarration);
        return std::move(_jobs);
    }

private:
    /// One mistake does not hide the next.
    template <class Item, class Step>
    void ForEach(const std::vector<Item>& items, Step step) {
        for (const Item& item : items) {
            try {
                step(item);
            } catch (const ContentError& error) {
                _bake.Report(error);
            }
        }
    }

    // Two nested loops keep the damage of a mistake small. A ContentError from reading the file
    // skips that file, while one from `add` skips only its entry.
    void ForEachEntry(std::string_view ending, void (Planner::*add)(const std::string&, const Node&)) {
        ForEach(_bake.FilesEndingIn(ending), [&](const std::string& file) {
            ForEach(_bake.ReadYaml(file).AsMap(), [&](const Node& entry) { (this->*add)(file, entry); });
        });
    }

    void AddTune(const std::string& file) {
        const std::string path = fs::path(file).replace_extension().generic_string();
        // Read while planning because the digest is taken of the notes themselves. The job gets
        // the same text, so digest and sound agree even if the file changes in between.
        const std::string abc = ReadFile(_bake.ContentFolder() / file);
        Add(path, Bake::SourceOf(file), Digest().Add(abc),
            [=](Output& output) { output.Emit(path, Store(output, path, MakeTune(abc, file))); });
    }

    void AddSound(const std::string& file, const Node& recipe) { AddEffect(PathBeside(file, recipe.Key()), recipe); }

    void AddEffect(const std::string& path, const Node& recipe) {
        Add(path, recipe.Where(), Digest().AddNode(recipe),
            [=](Output& output) { output.Emit(path, Store(output, path, MakeEffect(recipe))); });
    }

    // Crosses each voice with each call. It runs once per file under ForEach, so a ContentError
    // here ends the rest of the file, though jobs already added stay.
    void AddVoices(const std::string& file) {
        const Node table = _bake.ReadYaml(file);
        table.AllowOnly({"calls", "voices"});
        for (Node voice : table.Require("voices").AsMap()) {
            Node calls = table.Require("calls");
            // The voice's own calls are laid over the shared ones by key. Naming `own` keeps the
            // node alive while the loop walks its map. What is left in `voice` serves as the
            // recipe for its takes.
            for (const Node own = voice.Take("calls"); const Node& call : own.AsMap()) calls.Set(call.Key(), call);
            for (const Node& call : calls.AsMap()) AddTakes(PathBeside(file, voice.Key()), voice, call);
        }
    }

    // Numbers the songs of a call from 1: two songs under "hello" for the voice "frog" become
    // "frog/hello1" and "frog/hello2". `recipe` is a copy, in which each song replaces the one
    // before.
    void AddTakes(const std::string& folder, Node recipe, const Node& call) {
        int take = 0;
        for (const Node& song : call.AsList()) {
            recipe.Set("sing", song);
            // AddEffect takes the place to blame from the recipe, so this makes an error point at
            // the song and not at the voice.
            recipe.SetSource(song.Where());
            AddEffect(fmt::format("{}/{}{}", folder, call.Key(), ++take), recipe);
        }
    }

    void AddNarration(const std::string& file, const Node& line) {
        for (const Node& text : line.AsMap()) {
            // Catches unquoted commas too: `{en: Hello, you}` parses as the keys "en" and "you",
            // and "you" is then no language.
            if (std::ranges::count(kLanguages, text.Key(), &Language::code) == 0) {
                text.Fail(fmt::format("'{}' is no language. Inside {{}}, quote a text that has a comma.", text.Key()));
            }
        }
        for (const Language& language : kLanguages) {
            if (line[language.code].IsNull()) {
                line.Fail(fmt::format("The line '{}' is missing in the language '{}'.", line.Key(), language.code));
            }
            // Compares addresses, so the loop must bind by reference; a copy would never equal the
            // first element.
            const bool standsForAll = &language == std::begin(kLanguages);
            AddTranslation(line, language, standsForAll ? PathBeside(file, line.Key()) : "");
        }
    }

    void AddTranslation(const Node& line, Language language, const std::string& alsoAt) {
        // The path leaves out the content file's folder, so the key of a line must be unique
        // across all narration files.
        const std::string path = fmt::format("Narrations/{}/{}", language.code, line.Key());
        const std::string text = line[language.code].AsText();
        // The digest includes `alsoAt` because the job emits a node there as well, so its result
        // depends on that path.
        Add(path, line[language.code].Where(),
            Digest().Add(text).Add(alsoAt).Add(fmt::format("{} {}", language.voice.name, language.voice.pace)),
            [=](Output& output) {
                Node clip = Store(output, path, MakeNarration(text, language.voice));
                // Emitted before `resource` is set, so that only the node under "Narrations"
                // carries that field.
                if (!alsoAt.empty()) output.Emit(alsoAt, clip);
                clip.Set("resource", path);
                output.Emit(path, std::move(clip));
            });
    }

    void Add(const std::string& path, Source where, Digest inputs, std::function<void(Output&)> run) {
        // Sounds, voices, tunes and narration share this one map, so a clash between two kinds is
        // caught as well. The error names both places.
        if (const auto [first, isNew] = _places.emplace(path, where); !isNew) {
            throw ContentError(where, fmt::format("'{}' is already made at {}.", path, first->second.ToString()));
        }
        _jobs.push_back({path, inputs, [where, run = std::move(run)](Output& output) {
                             try {
                                 run(output);
                             } catch (const ContentError& error) {
                                 // Errors from the outside programs may know no place in the
                                 // content. Those get the one given to Add, and an error that has
                                 // its own keeps it.
                                 throw error.HasSource() ? error : ContentError(where, error.what());
                             }
                         }});
    }

    Bake& _bake;
    std::vector<Job> _jobs;
    std::map<std::string, Source> _places;
};

void BakeSound(Bake& bake) { bake.Run(Planner(bake).Plan()); }

// Initialised for its side effect, which registers the stage at start-up. Nothing reads the value,
// hence the attribute.
[[maybe_unused]] const bool kRegistered = Stage::Register({"sound", BakeSound, {kSounds, kVoices, kNarration}});

}  // namespace
}  // namespace bake::sound
