/*
 * Passes drafted files to a single worker thread, which flushes and renames them in the order
 * given. The mutex guards the queue, both flags and the failures. The worker and `Wait` sleep on
 * the same condition variable for different reasons, hence `notify_all`. The worker only stores
 * failures; `ReportFailures` logs them on the thread that calls it.
 */
#include "engine/storage/Flusher.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

Flusher::Flusher() : _worker([this] { Work(); }) {}

Flusher::~Flusher() {
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _changed.notify_all();
    // What is still waiting is finished first: it is the player's latest save.
    _worker.join();
    ReportFailures();
}

void Flusher::Finish(const std::filesystem::path& file) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(file);
    }
    _changed.notify_all();
}

void Flusher::Wait() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_isBusy; });
    }
    ReportFailures();
}

void Flusher::Run(Phase phase) {
    if (phase == Phase::Flush) ReportFailures();
}

void Flusher::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _isEnding; });
        // Waking to an empty queue means the end has come; otherwise the remaining files go first.
        if (_waiting.empty()) return;
        const std::filesystem::path file = std::move(_waiting.front());
        _waiting.pop_front();
        // Set under the same lock as the pop, so `Wait` cannot mistake a file in hand for
        // idleness.
        _isBusy = true;
        lock.unlock();
        std::string failure;
        try {
            files::FinishReplacing(file);
        } catch (const files::FileError& error) {
            failure = error.what();
        }
        lock.lock();
        _isBusy = false;
        if (!failure.empty()) _failures.push_back(std::move(failure));
        _changed.notify_all();
    }
}

void Flusher::ReportFailures() {
    std::vector<std::string> failures;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that logging happens without the lock.
        failures.swap(_failures);
    }
    for (const std::string& failure : failures) {
        Log::Error("A save did not reach the disk, and the last one is kept whole. {}", failure);
    }
}

}  // namespace engine
