#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/IconSet.h"
#include "bake/pictures/Palette.h"
#include "bake/pictures/Svg.h"

namespace bake {

/// How one drawing names another: `houses/fridge@pink#door`. The variant and the id are optional.
struct DrawingName {
    std::string path, variant, id;

    static DrawingName Parse(std::string text);
    bool IsIcon() const { return path.starts_with(IconSet::kFolder); }
};

/// Everything that drawings are made from: the content folder's SVG files, its shared palettes and the icons.
/// Safe to share between threads.
class Portfolio {
public:
    explicit Portfolio(const std::filesystem::path& project);

    /// The drawing at a content path, as it was written. `wantedBy` is blamed if there is none.
    svg::Document Open(const std::string& path, svg::Element wantedBy = {}) const;
    /// The files that the drawing's pixels depend on: its own, those of what it reuses, and the shared palettes.
    std::vector<std::filesystem::path> SourcesOf(const std::string& path) const;
    /// The path of every drawing in the content folder, sorted.
    std::vector<std::string> Paths() const;
    /// The content path of an SVG file.
    std::string PathOf(const std::filesystem::path& file) const;

    const IconSet& Icons() const { return _icons; }
    const Palette& SharedColors() const { return _sharedColors; }
    /// The shared `<palette>` with that id, if there is one.
    svg::Element SharedPalette(const std::string& id) const;

private:
    svg::Document ParseFile(const std::filesystem::path& file) const;
    std::filesystem::path FileOf(const std::string& path) const;
    void CollectSources(const std::string& path, std::vector<std::filesystem::path>& files) const;

    std::filesystem::path _contentFolder;
    IconSet _icons;
    svg::Document _palettes;
    Palette _sharedColors;
};

}  // namespace bake
