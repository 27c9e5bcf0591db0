#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Facility.h"

namespace engine {

/// Finishes replacements of files begun with `files::BeginReplacing` on a thread of its own, so that a frame that saves
/// never waits for the disk. A failure is logged as an error at the end of a frame.
class Flusher : public Facility {
public:
    Flusher();
    ~Flusher() override;

    /// The draft of `file` has been written whole: flush it and rename it over the file.
    void Finish(const std::filesystem::path& file);
    /// Returns once every replacement given has reached the disk, or failed. Call it before writing, reading or
    /// removing a file that may be in hand.
    void Wait();

    void Run(Phase phase) override;
    void OnQuit() override { Wait(); }

private:
    void Work();
    void ReportFailures();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::filesystem::path> _waiting;
    bool _isBusy = false;
    bool _isEnding = false;
    std::vector<std::string> _failures;
    std::thread _worker;
};

}  // namespace engine
