// Feeds arbitrary bytes to the preferences as their file, which must be read or set aside, and what was read must be
// written and read again without a change.

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace files = engine::files;

namespace {

const files::Path& Folder() {
    static const files::Path folder = [] {
        char pattern[] = "/tmp/mimsy-fuzz-preferences-XXXXXX";
        return files::Path(mkdtemp(pattern));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetRecording(true);
    engine::RunOptions::Current().dataFolder = Folder();
    const files::Path file = Folder() / engine::Preferences::kFileName;
    files::Remove(Folder());
    files::Replace(file, {reinterpret_cast<const char*>(data), size});

    engine::Preferences read;
    read.SetString("fuzzed", "yes");
    read.Flush();
    const std::string written = files::Read(file);
    engine::Preferences again;
    if (again.GetString("fuzzed") != "yes") std::abort();
    again.SetString("fuzzed", "no");
    again.SetString("fuzzed", "yes");
    again.Flush();
    if (files::Read(file) != written) std::abort();
    engine::Log::TakeRecorded();
    return 0;
}
