/*
 * Finds and parses the drawings, icons and shared palettes that pictures are made from. A path
 * that starts with the icon folder is looked up in the one icon file; any other path is an SVG
 * file below the content folder, named without its extension. The palettes are parsed once, in the
 * constructor, while drawings are read from disk at each call. SourcesOf follows the links from
 * drawing to drawing, so a digest over its files also covers what is reused.
 */
#include "bake/pictures/Portfolio.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Stage.h"

namespace bake {
namespace {

constexpr const char* kPalettesFile = "palettes.xml";
constexpr const char* kIconFile = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";

/// Removes `separator` and what follows it from `text`, and returns what followed.
std::string CutSuffix(std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return {};
    std::string suffix = text.substr(at + 1);
    text.resize(at);
    return suffix;
}

}  // namespace

DrawingName DrawingName::Parse(std::string text) {
    // The id must go first, since it stands last: `houses/fridge@pink#door` loses `door`, then
    // `pink`, and `houses/fridge` is left. Cutting at '@' first would make `pink#door` the
    // variant.
    std::string id = CutSuffix(text, '#');
    std::string variant = CutSuffix(text, '@');
    return {std::move(text), std::move(variant), std::move(id)};
}

Portfolio::Portfolio(const fs::path& project) : _contentFolder(project / "content"), _icons(project / kIconFile) {
    const fs::path file = _contentFolder / kPalettesFile;
    // Without a palettes file an empty document stands in, so that the loop below and
    // SharedPalette still have a root to search.
    _palettes = fs::exists(file) ? ParseFile(file) : svg::Parse("<palettes/>", kPalettesFile);
    for (svg::Element palette : _palettes->document_element().children("palette")) {
        // Only palettes without an id add to the shared colours. One with an id is reached through
        // SharedPalette.
        if (!palette.attribute("id")) _sharedColors.DefineAll(palette);
    }
}

svg::Document Portfolio::Open(const std::string& path, svg::Element wantedBy) const {
    if (path.starts_with(IconSet::kFolder)) {
        const std::string name = path.substr(IconSet::kFolder.size());
        if (const std::optional<std::string> icon = _icons.Svg(name)) return svg::Parse(*icon, path);
        svg::Fail(wantedBy, fmt::format("Unknown icon '{}'. {}", name, engine::Suggest(name, _icons.Names())));
    }
    if (!fs::exists(FileOf(path))) {
        svg::Fail(wantedBy, fmt::format("Unknown drawing '{}'. {}", path, engine::Suggest(path, Paths())));
    }
    return ParseFile(FileOf(path));
}

std::vector<fs::path> Portfolio::SourcesOf(const std::string& path) const {
    std::vector<fs::path> files;
    if (fs::exists(_contentFolder / kPalettesFile)) files.push_back(_contentFolder / kPalettesFile);
    CollectSources(path, files);
    return files;
}

void Portfolio::CollectSources(const std::string& path, std::vector<fs::path>& files) const {
    const bool isIcon = path.starts_with(IconSet::kFolder);
    const fs::path file = isIcon ? _icons.File() : FileOf(path);
    // Skipping a file that is already listed also ends the recursion when drawings reuse each
    // other in a circle.
    if (!fs::exists(file) || std::ranges::count(files, file) > 0) return;
    files.push_back(file);
    if (isIcon) return;

    // A broken file has no further sources here; baking it reports the mistake.
    pugi::xml_document drawing;
    drawing.load_file(file.c_str());
    for (svg::Element use : svg::Marked(drawing.document_element(), "href")) {
        const DrawingName reused = DrawingName::Parse(use.attribute("href").value());
        // A link such as `#door` has an empty path and so names no further file.
        if (!reused.path.empty()) CollectSources(reused.path, files);
    }
}

std::vector<std::string> Portfolio::Paths() const {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_contentFolder)) {
        if (entry.path().extension() == ".svg") paths.push_back(PathOf(entry.path()));
    }
    // Directories are walked in no fixed order; sorting makes the result the same on each machine.
    std::ranges::sort(paths);
    return paths;
}

svg::Element Portfolio::SharedPalette(const std::string& id) const {
    return svg::FindById(_palettes->document_element(), id);
}

svg::Document Portfolio::ParseFile(const fs::path& file) const {
    return svg::Parse(ReadFile(file), *Bake::SourceOf(file.lexically_relative(_contentFolder).string()).file);
}

std::string Portfolio::PathOf(const fs::path& file) const {
    return fs::relative(file, _contentFolder).replace_extension().generic_string();
}

fs::path Portfolio::FileOf(const std::string& path) const { return _contentFolder / (path + ".svg"); }

}  // namespace bake
