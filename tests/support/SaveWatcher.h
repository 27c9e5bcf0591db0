#pragma once

/// Counts how often the user's save is replaced on disk. Make it once the save exists.
class SaveWatcher {
public:
    SaveWatcher();
    ~SaveWatcher();
    SaveWatcher(const SaveWatcher&) = delete;

    /// Since the last call.
    int TakeWrites();

private:
    int _events;
};
