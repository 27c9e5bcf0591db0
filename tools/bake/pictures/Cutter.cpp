/*
 * Turns a drawing into sheets of sprites: one in its own colours, one for each variant, and for an
 * icon one more that stands on the origin. CutSheet opens the drawing again for each variant,
 * because Expand rewrites it in place. It then cuts the whole picture and each marked part through
 * CutOut, which copies the element into a document of its own before rasterising it.
 */
#include "bake/pictures/Cutter.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Excerpt.h"
#include "bake/pictures/Silhouette.h"

namespace bake {
namespace {

using svg::Element;

constexpr double kDefaultDensity = 2;
constexpr const char* kStandingVariant = "standing";

double DensityOf(Element element) {
    const std::string written = svg::Inherited(element, "data-density");
    const double density = written.empty() ? kDefaultDensity : std::atof(written.c_str());
    // `atof` gives 0 for text that is no number, which this refuses. Written as a negation, the
    // test refuses NaN too, which `density <= 0` would let through.
    if (!(density > 0)) svg::Fail(element, "data-density is a number of pixels for each unit, such as 1.");
    return density;
}

Box BoxOf(Element element, const char* attribute) {
    const std::vector<double> n = svg::Numbers(element, attribute);
    // Only the size must be positive; x and y may be negative, as in "-50 -50 100 100".
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) {
        svg::Fail(element, fmt::format("This needs {}=\"x y width height\".", attribute));
    }
    return {n[0], n[1], n[2], n[3]};
}

std::vector<double> BorderOf(Element element, const Box& area) {
    if (!element.attribute("data-border")) return {};
    std::vector<double> border = svg::Numbers(element, "data-border");
    // One width stands for all four sides: 8 becomes 8 8 8 8, which fits a picture of 16 by 16 but
    // nothing smaller.
    if (border.size() == 1) border = std::vector<double>(4, border.front());
    if (border.size() != 4 || border[0] + border[2] > area.width || border[1] + border[3] > area.height) {
        svg::Fail(element, "data-border is one width or \"left top right bottom\", and must fit in the picture.");
    }
    return border;
}

/// Draws the area that `boxAttribute` gives, or, without one, whatever there is.
Cutout CutOut(Element element, InnerParts innerParts, const char* boxAttribute) {
    pugi::xml_document excerpt;
    AppendExcerpt(element, innerParts, excerpt);
    const Element content = excerpt.document_element();
    Cutout cutout;
    // Box, density and border are read from the original element, because a data-density set
    // further out is not among the attributes that an excerpt takes along.
    cutout.raster = boxAttribute ? Rasterise(content, BoxOf(element, boxAttribute), DensityOf(element), element)
                                 : RasteriseTrimmed(content, DensityOf(element), element);
    cutout.border = BorderOf(element, cutout.raster.area);
    return cutout;
}

Cutout CutPart(Element part) {
    Cutout cutout = CutOut(part, InnerParts::LeftOut, part.attribute("data-box") ? "data-box" : nullptr);
    cutout.name = part.attribute("id").value();
    for (Element outer = part; outer; outer = outer.parent()) {
        const cairo_matrix_t transform = svg::TransformOf(outer);
        // Cairo applies the first matrix first, so climbing outwards adds each outer transform
        // after the inner ones. A part moved by 10 in a group scaled by 2 takes x = 1 to 11 and
        // then to 22.
        cairo_matrix_multiply(&cutout.placement, &cutout.placement, &transform);
        // A part inside a hidden part counts as hidden too.
        cutout.hidden = cutout.hidden || IsHiddenPart(outer);
        // The climb meets the nearest enclosing part first, and the test for an empty parent keeps
        // outer ones from replacing it.
        const bool isParent = outer != part && outer.attribute("data-part") && cutout.parent.empty();
        if (isParent) cutout.parent = outer.attribute("id").value();
    }
    return cutout;
}

Sheet CutSheet(const std::string& path, const std::string& variant, const Portfolio& portfolio) {
    const svg::Document drawing = portfolio.Open(path);
    const Element root = drawing->document_element();
    Expand(root, variant, portfolio);

    Sheet sheet{path, variant, {}, {}};
    if (!root.attribute("data-parts-only")) sheet.whole = CutOut(root, InnerParts::Shown, "viewBox");
    for (Element part : svg::Marked(root, "data-part")) {
        const std::string id = part.attribute("id").value();
        if (id.empty()) svg::Fail(part, "A part needs an id, which names its sprite.");
        // The id becomes the last piece of the sprite's path, so two parts with one id would share
        // a path.
        if (std::ranges::count(sheet.parts, id, &Cutout::name) > 0) {
            svg::Fail(part, fmt::format("There is already a part '{}'.", id));
        }
        sheet.parts.push_back(CutPart(part));
    }
    return sheet;
}

Sheet CutStandingIcon(const std::string& path, const Portfolio& portfolio) {
    const svg::Document icon = portfolio.Open(path);
    Sheet sheet{path, kStandingVariant, CutOut(icon->document_element(), InnerParts::Shown, nullptr), {}};
    Raster& raster = sheet.whole.raster;
    const Box solid = raster.ToDrawing(SolidBoundsOf(raster.pixels));
    // Only the area moves, not the pixels. Solid bounds from x = -30 to 50 with their bottom at 45
    // shift it by -10 and -45, which puts the middle of the icon's foot on the origin.
    raster.area.x -= solid.x + solid.width / 2;
    raster.area.y -= solid.Bottom();
    return sheet;
}

}  // namespace

std::string Sheet::PathOf(const Cutout& cutout) const {
    return path + (cutout.name.empty() ? "" : "/" + cutout.name) + (variant.empty() ? "" : "@" + variant);
}

std::vector<Sheet> Cut(const std::string& path, const Portfolio& portfolio) {
    const svg::Document drawing = portfolio.Open(path);
    const Element root = drawing->document_element();
    if (root.attribute("data-library")) return {};

    std::vector<Sheet> sheets;
    sheets.push_back(CutSheet(path, "", portfolio));
    for (const std::string& variant : VariantsOf(root)) sheets.push_back(CutSheet(path, variant, portfolio));
    if (path.starts_with(IconSet::kFolder)) sheets.push_back(CutStandingIcon(path, portfolio));
    return sheets;
}

}  // namespace bake
