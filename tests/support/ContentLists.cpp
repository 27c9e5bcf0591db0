/*
 * Reads the baked content pack from disk, without starting the engine, and draws from it the lists
 * that tests take their parameters from. Both lists walk the entries of one pack, which is loaded
 * at the first call and kept until the program ends. An entry is decoded after its label or class
 * has matched. The results are sorted, so their order does not hang on that of the pack.
 */
#include "support/ContentLists.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/data/Document.h"
#include "engine/data/DocumentPack.h"

namespace content {

namespace {

namespace fs = std::filesystem;
using engine::DocumentPack;
using engine::Node;

/// Where the game looks by default: programs are built into build/<preset>/bin, and content is baked into
/// build/content.
const DocumentPack& Pack() {
    static const DocumentPack pack = [] {
        // From /x/build/debug/bin/tests the three parents are bin, debug and build. Going by the
        // program's own path keeps this independent of the working directory.
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
        std::ifstream in(build / "content" / DocumentPack::kFileName, std::ios::binary);
        if (!in) throw std::runtime_error("The content is not baked.");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return DocumentPack(std::move(bytes).str());
    }();
    return pack;
}

bool Holds(const Node& node, std::string_view key) {
    // Depth first, and done at the first match; the node's own key counts too.
    if (node.Key() == key) return true;
    return std::ranges::any_of(node.Children(), [key](const Node& child) { return Holds(child, key); });
}

}  // namespace

std::vector<std::string> Games() {
    std::vector<std::pair<std::string, std::string>> games;
    for (const DocumentPack::Entry& entry : Pack().Entries()) {
        if (std::ranges::find(entry.labels, "GameSO") == entry.labels.end()) continue;
        const Node document = Pack().Decode(entry);
        const Node* name = document.Find("gameName");
        if (name && name->IsScalar() && !name->AsText().empty()) games.emplace_back(entry.path, name->AsText());
    }
    // Pairs compare by path first, so the name matters only between equal paths.
    std::ranges::sort(games);
    std::vector<std::string> names;
    for (auto& [path, name] : games) names.push_back(std::move(name));
    return names;
}

std::vector<std::string> Houses() {
    std::vector<std::string> houses;
    for (const DocumentPack::Entry& entry : Pack().Entries()) {
        if (entry.className != engine::Document::kScene) continue;
        if (Holds(Pack().Decode(entry), "BuildingControl")) houses.push_back(entry.alias);
    }
    std::ranges::sort(houses);
    return houses;
}

std::string ParameterName(std::string_view text) {
    std::string name;
    for (const char each : text) {
        // "Tom's  Room!" becomes "Tom_s_Room": the two spaces share one underscore, and the last
        // one is taken off below. Text without a letter or digit gives an empty name. The cast is
        // needed because isalnum is undefined for negative values.
        if (std::isalnum(static_cast<unsigned char>(each))) {
            name += each;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace content
