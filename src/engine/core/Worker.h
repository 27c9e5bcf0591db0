#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Facility.h"

namespace engine {

/// A thread beside the game's, for work that shares nothing with it: decoding a document from the pack's bytes, or
/// freeing a large one. Jobs run one after another, in the order given. The thread ends with the run, once the jobs
/// that were given have run.
class Worker : public Facility {
public:
    Worker();
    ~Worker() override;

    /// The future holds what the job returns, or what it throws.
    template <class Result>
    std::future<Result> Run(std::function<Result()> job) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

    /// A job that must not throw.
    void Post(std::function<void()> job);

private:
    void Serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace engine
