/*
 * Reads and writes picture files by name in the device's data folder, for GameApp::LoadPicture.
 * File errors end here: a failed write is logged, and a failed read looks like a missing file, so
 * the caller downloads instead.
 */
#include "app/promotion/SaveUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"

namespace mimsy::SaveUtils {

using namespace engine;

void SaveImage(const std::string& id, std::string_view imageBytes) {
    const files::Path& folder = Device::DataFolder();
    std::string shownFolder = folder.string();
    // Changes only the text for the log; the write uses `folder` itself.
    std::ranges::replace(shownFolder, '/', '\\');
    try {
        if (!files::IsFolder(folder)) Log::Info("Creating directory");
        files::Replace(folder / id, imageBytes);
        Log::Info("Saved Image to: {}", shownFolder);
    } catch (const files::FileError& error) {
        Log::Warning("Failed To Save Data to: {}", shownFolder);
        Log::Warning("Error: {}", error.what());
    }
}

std::optional<std::string> ReadImage(const std::string& id) {
    try {
        return files::Read(Device::DataFolder() / id);
    } catch (const files::FileError&) {
        return std::nullopt;
    }
}

}  // namespace mimsy::SaveUtils
