/*
 * Runs posted jobs in order on one thread, which sleeps on _wake while the queue under _mutex is
 * empty.
 */
#include "engine/core/Worker.h"

namespace engine {

// _thread is declared last, so the members that Serve uses exist before it starts.
Worker::Worker() : _thread([this] { Serve(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(_mutex);
        _isEnding = true;
    }
    _wake.notify_one();
    _thread.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void Worker::Serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
            // Ending alone does not stop the loop: jobs still queued run first.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // What the job holds is freed here too, off the game's thread.
        job();
    }
}

}  // namespace engine
