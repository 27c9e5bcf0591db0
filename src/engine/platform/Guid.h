#pragma once

#include <string>

namespace engine {

/// A random GUID, such as "3f2b8c1e-9a47-4d05-b6e3-71c0d2a95f48". It comes from the system's entropy and never from
/// the game's seed, so that two runs with one seed cannot give two saved things the same identity.
std::string NewGuid();

}  // namespace engine
