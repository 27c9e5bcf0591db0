#pragma once

#include <deque>

#include "engine/core/Facility.h"

namespace engine {

/// Finishes loads at the start of a frame: in request order, and never in the frame that asked.
class LoadQueue : public Facility {
public:
    /// `advance` is called once a frame until it returns true or throws.
    void Add(std::function<bool()> advance);
    void Clear() { _requests.clear(); }

    void Run(Phase phase) override;

private:
    std::deque<std::function<bool()>> _requests;
};

}  // namespace engine
