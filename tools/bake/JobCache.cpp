#include "bake/JobCache.h"

#include "engine/data/DocumentPack.h"

namespace bake {

// A record is a pack whose first document is about the job and whose others are the job's own.

std::optional<Output> RecallOutput(const fs::path& bakedFolder, const std::string& record, const std::string& digest) {
    if (!fs::exists(bakedFolder / record)) return std::nullopt;
    try {
        const engine::DocumentPack pack(ReadFile(bakedFolder / record));
        const auto& entries = pack.Entries();
        if (entries.empty() || entries.front().path != digest) return std::nullopt;

        Node about = pack.Decode(entries.front());
        Output output{.folder = bakedFolder, .notes = about.Take("notes"), .digest = digest};
        for (const Node& file : about["files"].AsList()) {
            if (!fs::exists(bakedFolder / file.AsText())) return std::nullopt;
            output.files.push_back(file.AsText());
        }
        for (const auto& entry : std::span(entries).subspan(1)) output.Emit(entry.path, pack.Decode(entry));
        return output;
    } catch (const std::exception&) {
        // An interrupted bake may leave half a record, which only means that the job runs again.
        return std::nullopt;
    }
}

void RememberOutput(const Output& output, const std::string& record) {
    const Node files = Node::List({output.files.begin(), output.files.end()});
    std::vector<Document> documents{{output.digest, Node::Map({{"files", files}, {"notes", output.notes}})}};
    documents.insert(documents.end(), output.documents.begin(), output.documents.end());
    WriteFile(output.folder / record, engine::DocumentPack::Encode(documents));
}

}  // namespace bake
