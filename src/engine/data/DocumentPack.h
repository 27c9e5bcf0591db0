#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/Document.h"

namespace engine {

/// Documents in a compact binary form whose index is read at once and whose bodies are decoded on demand, so that the
/// game starts without parsing any text.
class DocumentPack {
public:
    static constexpr std::string_view kFileName = "documents.pack";

    struct Entry {
        std::string path;
        std::string className;
        /// The name of a scene, or the resource name of an asset.
        std::string alias;
        std::vector<std::string> labels;
        std::size_t offset = 0;
    };

    static std::string Encode(std::span<const Document> documents);

    /// Throws ContentError when the bytes are not a pack.
    explicit DocumentPack(std::string bytes);

    const std::vector<Entry>& Entries() const { return _entries; }
    Node Decode(const Entry& entry) const;

private:
    std::string _bytes;
    std::vector<const std::string*> _files;
    std::vector<Entry> _entries;
};

}  // namespace engine
