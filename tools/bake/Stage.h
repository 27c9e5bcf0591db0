#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Document.h"

namespace bake {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::Document;
using engine::Node;
using engine::Source;

/// Throws ContentError when it cannot be read.
std::string ReadFile(const fs::path& file);
/// Makes its folders too.
void WriteFile(const fs::path& file, std::string_view bytes);

/// A fingerprint of everything that a job's result depends on.
class Digest {
public:
    Digest& Add(std::string_view bytes);
    /// Its keys and values, not the lines they stand on.
    Digest& AddNode(const Node& node);
    Digest& AddFile(const fs::path& file) { return Add(ReadFile(file)); }
    std::string Hex() const;

private:
    std::uint64_t _hash = 0xCBF29CE484222325;
};

/// What a job made. It is kept between bakes, for as long as the job's inputs stay the same.
struct Output {
    /// The baked folder.
    fs::path folder;
    /// Assets for the game.
    std::vector<Document> documents;
    /// Relative to the baked folder.
    std::vector<std::string> files;
    /// Anything that later jobs of the stage want to know.
    Node notes;
    /// Changes whenever the job runs with other inputs: later jobs add it to theirs.
    std::string digest;
    bool failed = false;

    /// Announces a file, makes its folder and says where to write it. A file that no job announces is removed.
    fs::path File(const std::string& relativePath);
    void Emit(std::string path, Node node) { documents.push_back({std::move(path), std::move(node)}); }
};

struct Job {
    /// Unique within the stage.
    std::string name;
    Digest inputs;
    /// Runs on a worker thread. It reports a mistake by throwing, a ContentError where it knows the place.
    std::function<void(Output&)> run;
};

/// A stage's view of the bake.
class Bake {
public:
    virtual ~Bake() = default;

    virtual const fs::path& ProjectFolder() const = 0;
    virtual const fs::path& BakedFolder() const = 0;
    fs::path ContentFolder() const { return ProjectFolder() / "content"; }

    /// The content files with this ending, relative to the content folder, sorted.
    virtual std::vector<std::string> FilesEndingIn(std::string_view ending) const = 0;
    Node ReadYaml(const std::string& file) const;
    /// The place to give in errors about a content file.
    static Source SourceOf(const std::string& file, int line = 1) { return Source::At("content/" + file, line); }

    /// The hand-written assets, expanded.
    virtual const std::vector<Document>& Documents() const = 0;

    /// Runs in parallel the jobs whose inputs, or whose stage's code, changed. Returns every job's output, in order.
    /// Their documents join the game's; their errors fail the bake once every stage has had its turn.
    virtual std::vector<Output> Run(std::vector<Job> jobs) = 0;
    /// Notes a mistake and goes on.
    virtual void Report(const std::exception& error) = 0;
};

/// One kind of baking. Stages run side by side.
struct Stage {
    /// Its folder under tools/bake, whose code counts among the inputs of its jobs.
    std::string name;
    void (*run)(Bake& bake);
    /// Endings such as ".sounds.yaml", of YAML files that are this stage's input and not assets.
    std::vector<std::string> ownYaml;

    static std::vector<Stage>& All();
    /// For a static in the stage's own file: `const bool kRegistered = Stage::Register({"sound", BakeSound});`.
    static bool Register(Stage stage);
};

}  // namespace bake
