#include "support/SaveWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include "WickFramework/data/DataManager.h"

namespace {

std::filesystem::path SaveFile() { return wick::DataManager::GetStoredDataPath(wick::DataPath::UserInfo); }

}  // namespace

SaveWatcher::SaveWatcher() : _events(inotify_init1(IN_NONBLOCK)) {
    // A save begun earlier must not be counted.
    wick::DataManager::FinishSaving();
    // Equal events in a row are reported as one, so the drafts' events are wanted in between.
    if (inotify_add_watch(_events, SaveFile().parent_path().c_str(), IN_MOVE) < 0) {
        throw std::runtime_error("The save's folder cannot be watched.");
    }
}

SaveWatcher::~SaveWatcher() { close(_events); }

int SaveWatcher::TakeWrites() {
    // The save of a placement reaches the disk on another thread.
    wick::DataManager::FinishSaving();
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(_events, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
            if (event.mask & IN_MOVED_TO && SaveFile().filename() == event.name) ++writes;
            at += sizeof event + event.len;
        }
    }
    return writes;
}
