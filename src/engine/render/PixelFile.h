#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Reduction.h"

namespace engine {

/// The bytes of a baked picture: its size, then runs of equal pixels. Flat art
/// is small in this form, and reading it is little more than filling memory.
std::string EncodePixelFile(const Bitmap& picture);

/// Throws when the file is missing or damaged.
Bitmap ReadPixelFile(const std::filesystem::path& file);

/// Gives the reduced picture as strips of whole rows from the top down, so that it is never in memory
/// whole. Throws when the file is missing or damaged, or holds a picture of another size.
void ReadPixelStrips(const std::filesystem::path& file, int width, int height, Reduction reduction,
                     const std::function<void(const Bitmap&)>& take);

}  // namespace engine
