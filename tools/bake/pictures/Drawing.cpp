/*
 * Rewrites a drawing in place until it is plain SVG. Assembler does the recursive part: Assemble
 * works out a file's palette, paints with it and then replaces each <use> by a copy of its target.
 * CopyLocal takes the target from the same document, while CopyForeign opens another drawing and
 * sends it through Assemble first, handing down the palette of the drawing that reuses it. A depth
 * count travels along and ends reuse that loops. Marks, shade and opacity follow once everything
 * is copied in.
 */
#include "bake/pictures/Drawing.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/pictures/Excerpt.h"
#include "bake/pictures/Marks.h"
#include "bake/pictures/Shade.h"

namespace bake {
namespace {

using svg::Element;

/// Reuse nested deeper than this can only be a drawing that contains itself.
constexpr int kDeepestReuse = 16;

/// Where a drawing's colours come from, weakest first.
struct Coloring {
    // The shared colours at the top level; in a reused drawing, the palette of the one that reuses
    // it.
    Palette inherited;
    std::string variant;
    // Given by data-colors on the <use>, so these win even over the variant.
    Palette forced;
};

Element FindOrFail(Element root, const std::string& id, Element wantedBy) {
    if (const Element found = svg::FindById(root, id)) return found;
    std::vector<std::string> ids;
    for (Element element : svg::Marked(root, "id")) ids.emplace_back(element.attribute("id").value());
    svg::Fail(wantedBy, fmt::format("Nothing has the id '{}'. {}", id, engine::Suggest(id, ids)));
}

/// Makes a `<use>` a group with the same placement, ready for a copy of its target.
Element OpenUp(Element use) {
    use.set_name("g");
    use.remove_attribute("href");
    // SVG applies x and y inside the element's own transform, so the translation goes last:
    // scale(2) with x="10" becomes scale(2) translate(10 0), a shift of 20. A missing x or y
    // counts as 0.
    if (use.attribute("x") || use.attribute("y")) {
        svg::Set(use, "transform",
                 fmt::format("{} translate({} {})", use.attribute("transform").value(), use.attribute("x").as_double(),
                             use.attribute("y").as_double()));
    }
    return use;
}

/// The colours of `data-colors="main: #FF7F45; trim: #FFFFFF"`.
Palette ForcedColors(Element use) {
    std::string list = use.attribute("data-colors").value();
    std::ranges::replace_if(list, [](char c) { return c == ':' || c == ';'; }, ' ');
    const std::vector<std::string> words = svg::Words(list);
    if (words.size() % 2 != 0) svg::Fail(use, "data-colors lists pairs such as \"main: #FF7F45; trim: var(--sun)\".");
    // This palette starts empty, yet var(--sun) works in the list: the attributes of the <use>
    // were painted before CopyInReused reached it, so a plain colour stands there by now.
    Palette colors;
    for (size_t i = 0; i < words.size(); i += 2) colors.Define(words[i], words[i + 1], use);
    return colors;
}

/// Applies colours and copies in what a drawing reuses, through any number of files.
class Assembler {
public:
    explicit Assembler(const Portfolio& portfolio) : _portfolio(portfolio) {}

    /// Only `wanted`, an element of the drawing at `root`, is made complete.
    void Assemble(Element root, Element wanted, const Coloring& coloring, Element wantedBy, int depth) {
        // Must come before the loop below, which removes the elements that the palette is read
        // from.
        const Palette palette = PaletteOf(root, coloring, wantedBy);
        while (root.remove_child("palette")) {
        }
        // Whoever takes one thing from a library names only that thing's colours.
        const bool isLibrary = root.attribute("data-library");
        PaintAll(isLibrary ? wanted : root, palette);
        // `wanted` may refer to a gradient in here, which AppendExcerpt later copies as it stands.
        // Outside a library this second pass finds nothing left to resolve.
        for (Element definitions : root.children("defs")) PaintAll(definitions, palette);
        CopyInReused(wanted, palette, depth);
    }

private:
    Palette PaletteOf(Element root, const Coloring& coloring, Element wantedBy) const {
        // Each step overwrites colours of the same name, so the order sets the rank: inherited
        // colours, the drawing's nameless palettes, the variant, then the forced colours.
        Palette palette = coloring.inherited;
        for (Element own : root.children("palette")) {
            if (!own.attribute("id")) palette.DefineAll(own);
        }
        if (!coloring.variant.empty()) ApplyVariant(root, coloring.variant, palette, wantedBy);
        palette.Overlay(coloring.forced);
        return palette;
    }

    void ApplyVariant(Element root, const std::string& name, Palette& palette, Element wantedBy) const {
        // The drawing's own palette hides a shared one of the same name, and either hides a shared
        // colour.
        if (const Element own = root.find_child_by_attribute("palette", "id", name.c_str())) {
            palette.DefineAll(own);
        } else if (const Element shared = _portfolio.SharedPalette(name)) {
            palette.DefineAll(shared);
        } else if (const std::optional<Rgb> color = _portfolio.SharedColors().Find(name)) {
            // A variant that is just a colour changes `main` alone. Tones derived from main follow
            // it, unless the palette defines them by their full name.
            palette.Define("main", ToHex(*color), wantedBy);
        } else {
            svg::Fail(wantedBy, fmt::format("'{}' is neither a palette nor a colour of palettes.xml.", name));
        }
    }

    static void Paint(Element element, const Palette& palette) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (std::string_view(attribute.value()).find("var(") == std::string_view::npos) continue;
            attribute.set_value(palette.Resolve(attribute.value(), element).c_str());
        }
    }

    static void PaintAll(Element root, const Palette& palette) {
        for (Element element : svg::Subtree(root)) Paint(element, palette);
    }

    void CopyInReused(Element root, const Palette& palette, int depth) {
        // The list is complete before any copying starts, so a <use> that arrives inside a copy is
        // not in it. The copying methods see to those, one level deeper.
        for (Element use : svg::Marked(root, "href")) {
            // A clip path may hold a <use> but not a group.
            if (!svg::Is(use, "use") || svg::Is(use.parent(), "clipPath")) continue;
            // The drawing itself has depth 0, so a <use> inside the 17th nested copy fails. This
            // is what ends a loop through several files, where no ancestor gives it away.
            if (depth > kDeepestReuse) svg::Fail(use, "This <use> ends up containing itself.");
            const DrawingName name = DrawingName::Parse(use.attribute("href").value());
            name.path.empty() ? CopyLocal(use, name.id, palette, depth) : CopyForeign(use, name, palette, depth);
        }
    }

    void CopyLocal(Element use, const std::string& id, const Palette& palette, int depth) {
        const Element target = FindOrFail(use.root(), id, use);
        // A target that encloses the <use> would be copied into itself.
        for (Element ancestor = use; ancestor; ancestor = ancestor.parent()) {
            if (ancestor == target) svg::Fail(use, "This <use> ends up containing itself.");
        }
        Element copy = OpenUp(use).append_copy(target);
        if (svg::Is(copy, "symbol")) copy.set_name("g");
        // Ids go before nested reuse is copied in, because a foreign copy brings prefixed ids that
        // its own references still need.
        Anonymise(copy);
        // In a library only `wanted` and the <defs> have been painted, so a target elsewhere still
        // holds var(--name) in its attributes.
        PaintAll(copy, palette);
        CopyInReused(copy, palette, depth + 1);
    }

    void CopyForeign(Element use, const DrawingName& name, const Palette& palette, int depth) {
        const svg::Document drawing = _portfolio.Open(name.path, use);
        const Element root = drawing->document_element();
        const Element target = name.id.empty() ? root : FindOrFail(root, name.id, use);
        // The other drawing is completed in its own document, where its local ids can be found,
        // and only then copied over.
        Assemble(root, target, {palette, name.variant, ForcedColors(use)}, use, depth + 1);
        AppendExcerpt(target, InnerParts::Shown, OpenUp(use));
        // The last child is the group that AppendExcerpt just added. Nested files are numbered
        // first, so an id `star` two files down becomes reuse1-star and then reuse2-reuse1-star,
        // and two copies of one drawing never share an id.
        PrefixIds(use.last_child(), fmt::format("reuse{}-", ++_reuseCount));
    }

    const Portfolio& _portfolio;
    int _reuseCount = 0;
};

/// A misspelt mark would otherwise do nothing, silently.
void CheckMarks(Element root) {
    static const std::vector<std::string> kMarks{"data-density", "data-parts-only", "data-library",   "data-palettes",
                                                 "data-border",  "data-part",       "data-box",       "data-shade",
                                                 "data-over",    "data-clip",       "data-line",      "data-round",
                                                 "data-mirror",  "data-colors",     "data-written-at"};
    for (Element element : svg::Subtree(root)) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (!name.starts_with("data-") || std::ranges::count(kMarks, name) > 0) continue;
            svg::Fail(element, fmt::format("Unknown mark '{}'. {}", name, engine::Suggest(name, kMarks)));
        }
    }
}

}  // namespace

std::vector<std::string> VariantsOf(Element root) {
    std::vector<std::string> variants = svg::Words(root.attribute("data-palettes").value());
    // The drawing's own palettes follow those listed in data-palettes. One that is listed already
    // is not added again, and one without an id is no variant.
    for (Element palette : root.children("palette")) {
        const std::string id = palette.attribute("id").value();
        if (!id.empty() && std::ranges::count(variants, id) == 0) variants.push_back(id);
    }
    return variants;
}

void Expand(Element root, const std::string& variant, const Portfolio& portfolio) {
    // The check has to come first, because DrawShortMarks sets data-mirrored-copy, which is not
    // among the known marks.
    CheckMarks(root);
    // Reused things are copied in before marks are drawn, so that marks inside the copies are
    // drawn too.
    Assembler(portfolio).Assemble(root, root, {portfolio.SharedColors(), variant, {}}, root, 0);
    DrawShortMarks(root);
    DrawShadeAndClips(root);
    // Comes after the marks so that it can also fold the opacity that DrawShine sets.
    FoldOpacityIntoPaint(root);
}

}  // namespace bake
