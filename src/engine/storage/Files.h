#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Contents are bytes, held in strings. Failures raise `FileError`.
namespace engine::files {

using Path = std::filesystem::path;

/// Says what was tried, on which path, and why it failed.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsFile(const Path& path);
bool IsFolder(const Path& path);

/// Whether a name from outside is safe as a file name: 1 to 100 letters, digits, '-', '_' and '.', not led by a dot.
bool IsPlainName(std::string_view name);

std::string Read(const Path& file);

/// Creates or replaces a file, and its folder when missing. The bytes are written beside it, flushed and renamed
/// over it, so that after a failure or a power cut it holds all of the old contents or all of the new.
void Replace(const Path& file, std::string_view bytes);
/// `Replace` in two halves, so that the wait for the disk can be left to another thread. The first writes the draft
/// beside the file and returns once the system holds it, which a crash of the program no longer loses; the second
/// flushes the draft and renames it over the file. Between the two, a reader may adopt a whole draft.
void BeginReplacing(const Path& file, std::string_view bytes);
void FinishReplacing(const Path& file);
/// Where a replacement of `file` is drafted.
Path DraftOf(const Path& file);

/// Renames a damaged file to `<name>.damaged` (then `.damaged-2` and so on) and returns the new path.
Path SetAside(const Path& file);

/// Creates the folder and its parents, where missing.
void CreateFolder(const Path& folder);

/// Removes a file, or a folder with all that it holds. Removing nothing is harmless.
void Remove(const Path& path);

/// Everything below a folder, at every depth, sorted by path. Links to folders are listed as files, not followed.
std::vector<Path> ListFiles(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

}  // namespace engine::files
