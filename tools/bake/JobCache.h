#pragma once

#include <optional>

#include "bake/Stage.h"

namespace bake {

/// The output that a record file remembers, if it was made from these inputs and its files are still there.
std::optional<Output> RecallOutput(const fs::path& bakedFolder, const std::string& record, const std::string& digest);
void RememberOutput(const Output& output, const std::string& record);

}  // namespace bake
