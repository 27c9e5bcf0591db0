#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Document.h"

namespace engine {

/// The hand-written documents of a content folder. It works out everything that is about text and not about classes:
/// several assets in a file, paths that begin with "./", `extends`, `params` and `with`. See docs/content.md.
class DocumentSet {
public:
    /// `path` is the file's path under the content folder, without its extension.
    void AddFile(const std::string& path, Node file);

    /// Lets a set that holds only some files add the one that a document turns out to extend.
    void OnMissing(std::function<void(const std::string& path)> addFileFor) { _addFileFor = std::move(addFileFor); }

    /// Every document at or under the path `within` that is not abstract, written out in full, in order of path. One
    /// that holds a mistake is left out, and the mistake added to `errors`.
    std::vector<Document> Expand(std::vector<std::string>& errors, const std::string& within = {}) const;

private:
    struct Expansion;

    void Add(const std::string& path, Node node);

    std::map<std::string, Node> _written;
    std::function<void(const std::string&)> _addFileFor;
};

}  // namespace engine
