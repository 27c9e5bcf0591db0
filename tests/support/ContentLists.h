#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the baked content holds, read without starting the game, for journeys that run once for each: a game or a
/// house that is added later is then played from the day it lands, and no list in a test has to learn of it.
namespace content {

/// The `gameName` of every entry in the arcade's catalogue, in order of path.
std::vector<std::string> Games();
/// The scene of every house: each scene that holds a building.
std::vector<std::string> Houses();
/// The name of a test's parameter: its letters and digits, with an underscore for each run of anything else.
std::string ParameterName(std::string_view text);

}  // namespace content
