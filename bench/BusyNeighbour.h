#pragma once

#include <string>

#include "ChildProcess.h"

namespace bench {

/// Our busy program (bench/busy) beside the game while this object lives: a thread on each core but one, spinning on
/// arithmetic at the game's own priority, as an ordinary program of the same user would.
class BusyNeighbour {
public:
    BusyNeighbour();

    /// What it does, in a few words, for the report.
    const std::string& Description() const { return _description; }

private:
    std::string _description;
    ChildProcess _process;
};

}  // namespace bench
