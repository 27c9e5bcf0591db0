/*
 * Picks the folder from the environment alone, `XDG_DATA_HOME` before `HOME`, and creates nothing
 * on disk.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// An unset variable and an empty one both give an empty path, which is not absolute and so counts
// as not named.
files::Path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

files::Path DefaultDataFolder(std::string_view programName) {
    // The convention has a relative path ignored.
    if (const files::Path data = PathInEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / programName;
    const files::Path home = PathInEnvironment("HOME");
    if (home.empty()) throw files::FileError("There is no home folder to keep the save in: name one with --data");
    return home / ".local" / "share" / programName;
}

}  // namespace engine
