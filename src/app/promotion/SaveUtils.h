#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cache of downloaded pictures, in the data folder. `id` is a file name that the caller has checked.
namespace mimsy::SaveUtils {

/// A failure is only logged.
void SaveImage(const std::string& id, std::string_view imageBytes);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadImage(const std::string& id);

}  // namespace mimsy::SaveUtils
