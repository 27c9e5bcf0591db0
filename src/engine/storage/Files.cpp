/*
 * Reads and writes whole files through POSIX descriptors, leaves folders and names to
 * `std::filesystem`, and turns failures of either into `FileError`. A replacement is written to a
 * draft, flushed and then renamed over the file. That order matters: renamed before the flush, the
 * file could lose its contents in a power cut. `BeginReplacing` and `FinishReplacing` share
 * nothing but the draft's path, so they can run on different threads, the first before the second.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestPlainName = 100;
constexpr std::size_t kReadChunk = 64 * 1024;
// Used only when a file is created, and narrowed by the process's umask.
constexpr mode_t kNewFileMode = 0666;

// The default argument is evaluated at the call, so `errno` is taken before the formatting can
// change it.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {
        // Throwing from the constructor skips the destructor, so `close` never gets a negative
        // descriptor.
        if (_descriptor < 0) Fail("open", _path);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadToEnd() {
        std::string bytes;
        std::array<char, kReadChunk> chunk;
        // Zero means the end of the file and stops the loop. An interrupted read gives -1, which
        // enters the body, adds nothing and tries again.
        while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) Fail("read", _path);
            if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered, so the rest goes round again.
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", _path);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Flush() {
        if (fdatasync(_descriptor) != 0) Fail("flush", _path);
    }

private:
    Path _path;
    int _descriptor;
};

void Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("rename", from, error);
}

bool IsTaken(const Path& path) {
    // Looks at a link itself, so one that points nowhere still counts as taken.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::vector<Path> List(const Path& folder, bool wantFolders) {
    std::vector<Path> found;
    // Both opening the folder and stepping through it can throw.
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (fs::is_directory(entry.symlink_status()) == wantFolders) found.push_back(entry.path());
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    // The file system gives entries in no particular order.
    std::ranges::sort(found);
    return found;
}

}  // namespace

bool IsFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool IsPlainName(std::string_view name) {
    // There is no slash here, so a name cannot lead into another folder; refusing a leading dot
    // also rules out "..".
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    return !name.empty() && name.size() <= kLongestPlainName && name.front() != '.' &&
           name.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::string Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadToEnd(); }

void Replace(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) CreateFolder(file.parent_path());
    const Path draft = DraftOf(file);
    try {
        OpenFile opened(draft, O_WRONLY | O_CREAT | O_TRUNC);
        opened.Write(bytes);
        opened.Flush();
        Rename(draft, file);
    } catch (const FileError&) {
        // The descriptor is already closed here, by unwinding. The old file is untouched, since
        // the rename is the last step that can fail.
        unlink(draft.c_str());
        throw;
    }
}

void BeginReplacing(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) CreateFolder(file.parent_path());
    const Path draft = DraftOf(file);
    try {
        // The temporary closes the draft at the end of this statement, without a flush.
        OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
}

void FinishReplacing(const Path& file) {
    const Path draft = DraftOf(file);
    try {
        // Opened without O_CREAT or O_TRUNC: the drafted bytes stay, and a missing draft is an
        // error instead of a new empty file.
        OpenFile(draft, O_WRONLY).Flush();
        Rename(draft, file);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
}

// Stays in the file's own folder, because a rename cannot cross file systems.
Path DraftOf(const Path& file) { return file.string() + ".new"; }

Path SetAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    // A rename would silently replace an earlier damaged copy, so a free name is sought first.
    for (int copy = 2; IsTaken(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
    Rename(file, aside);
    return aside;
}

void CreateFolder(const Path& folder) {
    std::error_code error;
    // A folder that already exists is not an error here.
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

void Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

std::vector<Path> ListFiles(const Path& folder) { return List(folder, false); }

std::vector<Path> ListFolders(const Path& folder) { return List(folder, true); }

}  // namespace engine::files
