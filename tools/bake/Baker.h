#pragma once

#include "bake/Stage.h"

namespace bake {

struct BakeResult {
    /// Each names its file and line.
    std::vector<std::string> errors;
    int jobsRun = 0;
};

/// Turns `project`/content into the folder that the game reads, redoing only what changed.
BakeResult BakeContent(const fs::path& project, const fs::path& bakedFolder,
                       const std::vector<Stage>& stages = Stage::All());

}  // namespace bake
