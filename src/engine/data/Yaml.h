#pragma once

#include <string_view>

#include "engine/data/Node.h"

namespace engine {

/// `file` is what errors call it. Throws ContentError for bad syntax and for a key that stands twice in a map.
Node ParseYaml(const std::string& text, std::string_view file);

}  // namespace engine
