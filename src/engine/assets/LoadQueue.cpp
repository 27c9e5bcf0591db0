/*
 * Advances queued requests once a frame, in the Loads phase, and keeps the unfinished ones.
 */
#include "engine/assets/LoadQueue.h"

#include <utility>

#include "engine/core/Guard.h"

namespace engine {

void LoadQueue::Add(std::function<bool()> advance) { _requests.push_back(std::move(advance)); }

void LoadQueue::Run(Phase phase) {
    if (phase != Phase::Loads) return;
    std::deque<std::function<bool()>> unfinished;
    // The queue is emptied first, so a request added during the loop waits for the next run.
    for (auto& advance : std::exchange(_requests, {})) {
        // Stays true if `advance` throws, which drops the request.
        bool isOver = true;
        Guard(this, [&] { isOver = advance(); });
        if (!isOver) unfinished.push_back(std::move(advance));
    }
    // Unfinished requests go ahead of those added meanwhile, to keep request order.
    _requests.insert(_requests.begin(), unfinished.begin(), unfinished.end());
}

}  // namespace engine
