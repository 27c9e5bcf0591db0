/*
 * Bakes a project's content into a folder, running only the jobs that no record vouches for. One
 * Kitchen serves the whole bake: the YAML files are first parsed and expanded into its written
 * documents, then the stages run side by side and add their documents, files in use and errors.
 * Only a bake without errors goes on to write the pack and then remove leftovers. Mistakes in jobs
 * are gathered rather than ending the bake at the first.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>

#include "bake/JobCache.h"
#include "engine/data/DocumentPack.h"
#include "engine/data/DocumentSet.h"

namespace bake {
namespace {

constexpr std::string_view kYaml = ".yaml";

// A missing folder gives an empty list. Sorting makes the order independent of how the file system
// lists its entries.
std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

// hardware_concurrency may return 0 when the count is unknown; at least 1 keeps the semaphore from
// blocking every job.
unsigned Cores() { return std::max(1u, std::thread::hardware_concurrency()); }

/// What the stages share.
struct Kitchen {
    fs::path project;
    fs::path baked;
    // Members are initialised in the order of their declaration, so this must stay below project.
    std::vector<std::string> contentFiles = FilesUnder(project / "content");
    std::vector<Document> written;
    // Each stage may start as many workers as there are cores. This shared count limits the jobs
    // running at once across all stages.
    std::counting_semaphore<> freeCores{Cores()};

    // Guards the members below it while stages and their workers run.
    std::mutex mutex;
    std::vector<Document> emitted;
    std::set<std::string> filesInUse;
    BakeResult result;
};

class StageBake : public Bake {
public:
    StageBake(Kitchen& kitchen, std::string name) : _kitchen(kitchen), _name(std::move(name)) {
        const fs::path code = kitchen.project / "tools/bake" / _name;
        for (const std::string& file : FilesUnder(code)) _code.AddFile(code / file);
    }

    const fs::path& ProjectFolder() const override { return _kitchen.project; }
    const fs::path& BakedFolder() const override { return _kitchen.baked; }
    const std::vector<Document>& Documents() const override { return _kitchen.written; }

    std::vector<std::string> FilesEndingIn(std::string_view ending) const override {
        std::vector<std::string> files = _kitchen.contentFiles;
        std::erase_if(files, [ending](const std::string& file) { return !file.ends_with(ending); });
        return files;
    }

    std::vector<Output> Run(std::vector<Job> jobs) override {
        std::vector<Output> outputs(jobs.size());
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers(std::min<std::size_t>(Cores(), jobs.size()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic counter hands each index to one worker, so the slots of outputs need
                // no lock and keep the order of the jobs.
                for (std::size_t i; (i = next++) < jobs.size();) outputs[i] = RecallOrRun(jobs[i]);
            });
        }
        // Destroying a jthread joins it. This must come before the return, as the workers still
        // write to outputs.
        workers.clear();
        return outputs;
    }

    void Report(const std::exception& error) override {
        const std::lock_guard lock(_kitchen.mutex);
        _kitchen.result.errors.push_back(error.what());
    }

private:
    Output RecallOrRun(Job& job) {
        const std::string record = fmt::format(".jobs/{}/{}", _name, Digest().Add(job.name).Hex());
        // The stage's code is part of the digest, so changing any file in its folder makes all its
        // jobs run again.
        const std::string digest = job.inputs.Add(_code.Hex()).Hex();
        const std::optional<Output> recalled = RecallOutput(BakedFolder(), record, digest);
        Output output = recalled ? *recalled : RunAfresh(job, record, digest);

        // Locked only after the job is done: RunAfresh may call Report, which takes the same
        // mutex, and a thread cannot lock that twice.
        const std::lock_guard lock(_kitchen.mutex);
        _kitchen.result.jobsRun += !recalled;
        // Recalled jobs enter their record and files too, or RemoveLeftovers would delete them.
        _kitchen.filesInUse.insert(record);
        _kitchen.filesInUse.insert(output.files.begin(), output.files.end());
        _kitchen.emitted.insert(_kitchen.emitted.end(), output.documents.begin(), output.documents.end());
        return output;
    }

    Output RunAfresh(const Job& job, const std::string& record, const std::string& digest) {
        Output output{.folder = BakedFolder(), .digest = digest};
        _kitchen.freeCores.acquire();
        try {
            // The old record goes first: the job is about to overwrite the files that it vouches for.
            fs::remove(BakedFolder() / record);
            job.run(output);
            RememberOutput(output, record);
        } catch (const std::exception& error) {
            const auto* mistake = dynamic_cast<const ContentError*>(&error);
            // A mistake that knows its place is reported as it is. Another gets the job's name in
            // front: "disk full" in job "a.txt" becomes "a.txt: disk full".
            Report(mistake && mistake->HasSource() ? *mistake : ContentError(job.name + ": " + error.what()));
            output.failed = true;
        }
        _kitchen.freeCores.release();
        return output;
    }

    Kitchen& _kitchen;
    std::string _name;
    Digest _code;
};

bool BelongsToStage(const std::string& file, const std::vector<Stage>& stages) {
    return std::ranges::any_of(stages, [&](const Stage& stage) {
        return std::ranges::any_of(stage.ownYaml, [&](const std::string& ending) { return file.ends_with(ending); });
    });
}

/// Parsing is the slow part, so each file's tree is kept like any other job's result.
void ReadWrittenDocuments(Kitchen& kitchen, const std::vector<Stage>& stages) {
    StageBake bake(kitchen, "documents");
    std::vector<std::string> files = bake.FilesEndingIn(kYaml);
    std::erase_if(files, [&](const std::string& file) { return BelongsToStage(file, stages); });

    std::vector<Job> jobs;
    for (const std::string& file : files) {
        jobs.push_back({file, Digest().AddFile(bake.ContentFolder() / file),
                        [&bake, file](Output& output) { output.notes = bake.ReadYaml(file); }});
    }
    std::vector<Output> parsed = bake.Run(std::move(jobs));

    engine::DocumentSet set;
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            // The asset's path is the file's without its ending: "a/b.yaml" becomes "a/b".
            const std::string path = files[i].substr(0, files[i].size() - kYaml.size());
            // A failed parse was already reported by its job.
            if (!parsed[i].failed) set.AddFile(path, std::move(parsed[i].notes));
        } catch (const ContentError& error) {
            bake.Report(error);
        }
    }
    // No lock is needed here, since the parsing workers have been joined and the stages have not
    // begun. They read the written documents unlocked, so those must be complete by now.
    kitchen.written = set.Expand(kitchen.result.errors);
}

void RunStages(Kitchen& kitchen, const std::vector<Stage>& stages) {
    std::vector<std::jthread> running;
    for (const Stage& stage : stages) {
        running.emplace_back([&] {
            StageBake bake(kitchen, stage.name);
            try {
                stage.run(bake);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the whole program.
                bake.Report(error);
            }
        });
    }
}

/// Leaves an unchanged pack untouched, so that the build does not validate it again.
void WritePack(Kitchen& kitchen) {
    std::vector<Document> all = std::move(kitchen.written);
    std::ranges::move(kitchen.emitted, std::back_inserter(all));
    // Emitted documents arrive in whatever order the jobs finish. Sorting by path, then class,
    // keeps that order from changing the pack's bytes.
    std::ranges::stable_sort(all, [](const Document& a, const Document& b) {
        return a.path != b.path ? a.path < b.path : a.ClassName() < b.ClassName();
    });

    const std::string bytes = engine::DocumentPack::Encode(all);
    const fs::path file = kitchen.baked / engine::DocumentPack::kFileName;
    if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
    // The pack is no job's output, so it must be entered here to survive RemoveLeftovers.
    kitchen.filesInUse.emplace(engine::DocumentPack::kFileName);
}

void RemoveLeftovers(const Kitchen& kitchen) {
    for (const std::string& file : FilesUnder(kitchen.baked)) {
        if (!kitchen.filesInUse.contains(file)) fs::remove(kitchen.baked / file);
    }
}

/// Leftovers are removed from the baked folder, so it must not be one that holds anything else.
void RequireOwnFolder(const fs::path& baked) {
    // A missing or empty folder is accepted; otherwise .jobs is the mark of an earlier bake. It is
    // created at once, so that even a bake that fails later leaves a folder the next one accepts.
    if (fs::exists(baked) && !fs::is_empty(baked) && !fs::exists(baked / ".jobs")) {
        throw ContentError(fmt::format("{} holds files that the baker did not make.", baked.string()));
    }
    fs::create_directories(baked / ".jobs");
}

}  // namespace

BakeResult BakeContent(const fs::path& project, const fs::path& bakedFolder, const std::vector<Stage>& stages) {
    Kitchen kitchen{project, bakedFolder};
    std::vector<std::string>& errors = kitchen.result.errors;
    try {
        RequireOwnFolder(bakedFolder);
        ReadWrittenDocuments(kitchen, stages);
        RunStages(kitchen, stages);
        // After an error the files in use may be incomplete, and removing the rest could delete
        // files that are still wanted.
        if (errors.empty()) {
            WritePack(kitchen);
            RemoveLeftovers(kitchen);
        }
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    // A mistake in a shared template is met once for everything that extends it.
    std::ranges::sort(errors);
    // unique drops only equal neighbours, hence the sort before it.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return kitchen.result;
}

}  // namespace bake
