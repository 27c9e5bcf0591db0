/*
 * Bakes each drawing of the content folder, and each icon that a content document names, as a job
 * of its own. The wanted paths are gathered first, then each gets a digest over its source files,
 * and its job cuts the picture and emits the sprites of its sheets. The jobs refer to the
 * portfolio and the map of wanted paths, both locals of BakePictures, so they must be done before
 * it returns.
 */
#include <map>

#include "bake/Stage.h"
#include "bake/pictures/Cutter.h"
#include "bake/pictures/SpriteDocument.h"

namespace bake {
namespace {

/// Each picture to bake, with the place to blame for a mistake that has none of its own.
using Wanted = std::map<std::string, Source>;

void FindIcons(const Node& node, Wanted& wanted) {
    if (node.IsScalar() && node.AsText().starts_with(IconSet::kFolder)) {
        // The variant and the id are cut off, so mentions that differ only there ask for one
        // picture. `emplace` keeps the place of the first mention.
        wanted.emplace(DrawingName::Parse(node.AsText()).path, node.Where());
    }
    for (const Node& child : node.Children()) FindIcons(child, wanted);
}

/// Many pictures share sources, the large icon file above all, so each is read once.
class SourceDigests {
public:
    Digest Of(const std::vector<fs::path>& files) {
        Digest digest;
        for (const fs::path& file : files) {
            std::string& known = _known[file];
            // An empty string marks a file that has not been read yet.
            if (known.empty()) known = Digest().AddFile(file).Hex();
            digest.Add(known);
        }
        return digest;
    }

private:
    std::map<fs::path, std::string> _known;
};

void BakePicture(const std::string& path, Source wantedAt, const Portfolio& portfolio, Output& output) {
    try {
        for (const Sheet& sheet : Cut(path, portfolio)) EmitSprites(sheet, output);
    } catch (const ContentError& error) {
        throw error.HasSource() ? error : ContentError(wantedAt, error.what());
    }
}

void BakePictures(Bake& bake) {
    const Portfolio portfolio(bake.ProjectFolder());
    Wanted wanted;
    for (const std::string& path : portfolio.Paths()) wanted.emplace(path, Bake::SourceOf(path + ".svg"));
    for (const Document& document : bake.Documents()) FindIcons(document.node, wanted);

    SourceDigests digests;
    std::vector<Job> jobs;
    for (const auto& [path, wantedAt] : wanted) {
        jobs.push_back({path, digests.Of(portfolio.SourcesOf(path)),
                        [&](Output& output) { BakePicture(path, wantedAt, portfolio, output); }});
    }
    bake.Run(std::move(jobs));
}

const bool kRegistered = Stage::Register({"pictures", BakePictures});

}  // namespace
}  // namespace bake
