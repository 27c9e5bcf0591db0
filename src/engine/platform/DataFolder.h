#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where a program of this name keeps its player's data by the XDG convention: under `$XDG_DATA_HOME`, or else
/// `~/.local/share`. Raises `files::FileError` when the environment names neither.
std::filesystem::path DefaultDataFolder(std::string_view programName);

}  // namespace engine
