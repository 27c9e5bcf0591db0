#pragma once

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

    /// Every document that is not abstract, written out in full, in order of path. One that holds a mistake is left
    /// out, and the mistake added to `errors`.
    std::vector<Document> Expand(std::vector<std::string>& errors) const;

private:
    struct Expansion;

    void Add(const std::string& path, Node node);

    std::map<std::string, Node> _written;
};

}  // namespace engine
