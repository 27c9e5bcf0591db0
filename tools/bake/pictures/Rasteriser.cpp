/*
 * Draws SVG elements into rasters with librsvg and Cairo. The content is printed into a new
 * `<svg>` whose viewBox is the wanted area, parsed again, and rendered straight into the memory of
 * a bitmap. Rasterise takes the area from its caller, while RasteriseTrimmed has InkGauge measure
 * it, calls Rasterise with a margin and crops the result to the pixels that show. Errors from
 * librsvg pass through FailIf, which blames the source element.
 */
#include "bake/pictures/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/pictures/Shade.h"
#include "bake/pictures/Silhouette.h"

namespace bake {
namespace {

/// The largest texture that every device takes.
constexpr int kLongestSide = 4096;
constexpr int kClearMargin = 2;
constexpr int kTileSide = 384;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void FailIf(GError* error, svg::Element source) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    svg::Fail(source, "Cannot be drawn: " + message);
}

Handle Load(svg::Element content, const Box& area, svg::Element source) {
    std::ostringstream stream;
    // With `none` the area fills the bitmap exactly, even where rounding to whole pixels has
    // changed its proportions: 10.3 by 5 units at density 1 become 10 by 5 pixels.
    // Raster::ToDrawing relies on this by scaling each axis on its own.
    stream << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                          R"(preserveAspectRatio="none" viewBox="{} {} {} {}">)",
                          area.x, area.y, area.width, area.height);
    content.print(stream, "", pugi::format_raw);
    stream << "</svg>";
    const std::string text = std::move(stream).str();

    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    FailIf(error, source);
    return handle;
}

/// Finds the boxes that hold the ink of a drawing and of its elements, in units of the drawing.
class InkGauge {
public:
    // Measures a stripped copy, so the content itself stays as it is. The groups clipped to a base
    // have to go, because the crescent in them is a path that spans thousands of units and would
    // count as ink once its clip is removed.
    InkGauge(svg::Element content, svg::Element source) : _source(source) {
        pugi::xml_document document;
        const svg::Element bare = document.append_copy(content);
        const std::vector<svg::Element> elements = svg::Subtree(bare);
        // Going backwards handles the contents of a group before the group itself is removed.
        for (svg::Element element : elements | std::views::reverse) {
            for (const char* layered : {"opacity", "mask", "clip-path"}) element.remove_attribute(layered);
            if (element.attribute(kInsideBase)) svg::Remove(element);
        }
        _handle = Load(bare, {0, 0, kSide, kSide}, source);
    }

    Box OfAll() const { return Measure(nullptr); }
    /// Empty for what cannot be measured.
    Box Of(svg::Element element) const {
        const std::string link = fmt::format("#{}", element.attribute("id").value());
        return rsvg_handle_has_sub(_handle.get(), link.c_str()) ? Measure(link.c_str()) : Box{};
    }

private:
    static constexpr double kSide = 100;

    Box Measure(const char* link) const {
        // The viewport equals the viewBox that Load was given, so the measured box is already in
        // units of the drawing.
        const RsvgRectangle viewport{0, 0, kSide, kSide};
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_handle.get(), link, &viewport, &ink, &logical, &error);
        FailIf(error, _source);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    svg::Element _source;
    Handle _handle{nullptr, g_object_unref};
};

void Render(RsvgHandle* handle, engine::Bitmap& pixels, svg::Element source) {
    const int width = pixels.Width(), height = pixels.Height();
    // The surface borrows the bitmap's memory, with rows of width * 4 bytes and no padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.Data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle, context, &viewport, &error);
    // Both are released before FailIf, which does not return when there is an error, and before
    // the pixels are changed below.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    FailIf(error, source);

    // Cairo keeps blue first.
    for (engine::Pixel& pixel : std::span(pixels.Data(), static_cast<size_t>(width) * height)) {
        std::swap(pixel.r, pixel.b);
    }
}

/// The masked groups of shaded shapes, each with the box round its base.
std::vector<std::pair<svg::Element, Box>> MeasureMaskedGroups(svg::Element content, svg::Element source) {
    std::vector<std::pair<svg::Element, Box>> groups;
    for (svg::Element group : svg::Marked(content, kInsideBase)) {
        if (!group.attribute("mask")) continue;
        // InkGauge finds elements by id in a copy of the content, so the ids must be set before it
        // is built. The parent is measured, not the group, because the copy no longer holds the
        // group; what is left there is the base.
        svg::SetDefault(group.parent(), "id", fmt::format("masked{}", groups.size()));
        groups.emplace_back(group, Box{});
    }
    if (groups.empty()) return groups;
    const InkGauge gauge(content, source);
    for (auto& [group, box] : groups) box = gauge.Of(group.parent());
    return groups;
}

/// Each mask costs several layers as large as the picture, however small its shape. So a large picture with masks is
/// drawn in tiles, each without the masks that lie elsewhere.
void RenderInTiles(svg::Element content, Raster& raster, svg::Element source) {
    const int width = raster.pixels.Width(), height = raster.pixels.Height();
    // The threshold is 2 * 384 * 384 = 294,912 pixels: 512 by 512 is drawn in one go, 640 by 480
    // is tiled if it has masks.
    const bool isLarge = width * height > 2 * kTileSide * kTileSide;
    const auto masked = isLarge ? MeasureMaskedGroups(content, source) : std::vector<std::pair<svg::Element, Box>>{};
    if (masked.empty()) return Render(Load(content, raster.area, source).get(), raster.pixels, source);

    for (int y = 0; y < height; y += kTileSide) {
        for (int x = 0; x < width; x += kTileSide) {
            // Tiles at the right and bottom keep their full size and may reach past the picture,
            // so the scale is the same in each. A picture 400 pixels wide has tiles from 0 and
            // from 384, the second covering up to 768.
            const Box area = raster.ToDrawing(Box{1.0 * x, 1.0 * y, kTileSide, kTileSide});
            for (const auto& [group, box] : masked) {
                // An empty box means that the base could not be measured, so its group is drawn in
                // each tile. The extra unit keeps groups whose soft edge just touches the tile.
                // The attribute is set anew for each tile, as a group left out here may be needed
                // in the next.
                svg::Set(group, "display", box.Empty() || box.Grown(1).Overlaps(area) ? "inline" : "none");
            }
            engine::Bitmap tile(kTileSide, kTileSide);
            Render(Load(content, area, source).get(), tile, source);
            raster.pixels.Paste(tile, x, y);
        }
    }
}

// Both edges are rounded, not the width: a box from 1.2 to 4.7 becomes 1 to 5, which is 4 wide.
Box RoundedOutwards(const Box& box) {
    const double left = std::floor(box.x), top = std::floor(box.y);
    return {left, top, std::ceil(box.Right()) - left, std::ceil(box.Bottom()) - top};
}

// The box must lie on whole pixels, as the casts drop fractions. Its area is worked out from the
// old raster, so the cropped pixels keep their place in the drawing.
Raster Cropped(const Raster& raster, const Box& pixelBox) {
    engine::Bitmap pixels(static_cast<int>(pixelBox.width), static_cast<int>(pixelBox.height));
    pixels.Paste(raster.pixels, -static_cast<int>(pixelBox.x), -static_cast<int>(pixelBox.y));
    return {std::move(pixels), raster.ToDrawing(pixelBox)};
}

}  // namespace

Point Raster::ToDrawing(Point pixel) const {
    return {area.x + pixel.x * area.width / pixels.Width(), area.y + pixel.y * area.height / pixels.Height()};
}

Box Raster::ToDrawing(const Box& pixelBox) const {
    const Point corner = ToDrawing(Point{pixelBox.x, pixelBox.y});
    const Point opposite = ToDrawing(Point{pixelBox.Right(), pixelBox.Bottom()});
    return {corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
}

bool Raster::IsClear() const { return BoundsOf(pixels, 1).Empty(); }

Raster Rasterise(svg::Element content, const Box& area, double density, svg::Element source) {
    // A sliver that rounds to 0 pixels still gets one, since ToDrawing divides by the size of the
    // bitmap. The limit is checked before any pixels are allocated.
    const double width = std::max(1.0, std::round(area.width * density));
    const double height = std::max(1.0, std::round(area.height * density));
    if (std::max(width, height) > kLongestSide) {
        svg::Fail(source,
                  fmt::format("This would be {}x{} pixels, over the limit of {}; lower data-density or split it.",
                              width, height, kLongestSide));
    }
    Raster raster{engine::Bitmap(static_cast<int>(width), static_cast<int>(height)), area};
    RenderInTiles(content, raster, source);
    return raster;
}

Raster RasteriseTrimmed(svg::Element content, double density, svg::Element source) {
    const Box ink = InkGauge(content, source).OfAll();
    if (ink.Empty()) return {};
    // The area is widened to whole pixels counted from the drawing's origin. At density 2, ink
    // from 1.3 to 4.1 scales to 2.6 to 8.2, grows to 0.6 to 10.2 and is rounded to 0 to 11, so 5.5
    // units are drawn as 11 pixels.
    const Box pixelGrid = RoundedOutwards(ink.Scaled(density).Grown(kClearMargin));
    const Raster loose = Rasterise(content, pixelGrid.Scaled(1 / density), density, source);
    // The ink was measured without masks, clips and opacity, so it may be larger than what shows.
    // The drawn pixels decide the final box, and if none is visible the result is the clear raster
    // of one pixel.
    const Box visible = BoundsOf(loose.pixels, 1);
    return visible.Empty() ? Raster{} : Cropped(loose, visible.Grown(kClearMargin));
}

}  // namespace bake
