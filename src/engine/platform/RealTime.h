#pragma once

#include <string>

#include "engine/core/RunOptions.h"

namespace engine {

/// Starts the application, boots it and plays it in a window, in real time, until it is closed.
/// Throws, with a line fit to show, when it cannot start.
void RunInWindow(const std::string& title, const RunOptions& options);

}  // namespace engine
