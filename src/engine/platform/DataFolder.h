#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where a program of this name keeps its player's data by the XDG convention: under `$XDG_DATA_HOME`, or else
/// `~/.local/share`. Raises `files::FileError` when the environment names neither.
std::filesystem::path DefaultDataFolder(std::string_view programName);

/// Creates the folder when it is missing, and raises `files::FileError` unless files can be written in it.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace engine
