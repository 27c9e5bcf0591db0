#pragma once

#include <string>

namespace engine {

/// The calls that led here, innermost first, a line each: for a log line that must say who did something.
std::string StackTrace();

}  // namespace engine
