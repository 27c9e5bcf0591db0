#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// The bytes of a baked picture: its size, then runs of equal pixels. Flat art
/// is small in this form, and reading it is little more than filling memory.
std::string EncodePixelFile(const Bitmap& picture);

/// The picture halved `level` times, without ever holding it at its full size. Throws when the file is missing or
/// damaged. Safe on any thread.
Bitmap ReadPixelFile(const std::filesystem::path& file, int level = 0);

}  // namespace engine
