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

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void FailIf(GError* error, svg::Element source) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    svg::Fail(source, "Cannot be drawn: " + message);
}

Handle Load(svg::Element content, const Box& area, svg::Element source) {
    std::ostringstream stream;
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

/// A box that holds all the ink, in units of the drawing.
Box Measure(svg::Element content, svg::Element source) {
    pugi::xml_document document;
    const svg::Element bare = document.append_copy(content);
    const std::vector<svg::Element> elements = svg::Subtree(bare);
    for (svg::Element element : elements | std::views::reverse) {
        for (const char* layered : {"opacity", "mask", "clip-path"}) element.remove_attribute(layered);
        if (element.attribute(kInsideBase)) svg::Remove(element);
    }

    constexpr double kSide = 100;
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    const Handle handle = Load(bare, {0, 0, kSide, kSide}, source);
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error);
    FailIf(error, source);
    return {ink.x, ink.y, ink.width, ink.height};
}

void Render(RsvgHandle* handle, engine::Bitmap& pixels, svg::Element source) {
    const int width = pixels.Width(), height = pixels.Height();
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.Data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    FailIf(error, source);

    // Cairo keeps blue first.
    for (engine::Pixel& pixel : std::span(pixels.Data(), static_cast<size_t>(width) * height)) {
        std::swap(pixel.r, pixel.b);
    }
}

Box RoundedOutwards(const Box& box) {
    const double left = std::floor(box.x), top = std::floor(box.y);
    return {left, top, std::ceil(box.Right()) - left, std::ceil(box.Bottom()) - top};
}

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
    const double width = std::max(1.0, std::round(area.width * density));
    const double height = std::max(1.0, std::round(area.height * density));
    if (std::max(width, height) > kLongestSide) {
        svg::Fail(source,
                  fmt::format("This would be {}x{} pixels, over the limit of {}; lower data-density or split it.",
                              width, height, kLongestSide));
    }
    Raster raster{engine::Bitmap(static_cast<int>(width), static_cast<int>(height)), area};
    Render(Load(content, area, source).get(), raster.pixels, source);
    return raster;
}

Raster RasteriseTrimmed(svg::Element content, double density, svg::Element source) {
    const Box ink = Measure(content, source);
    if (ink.Empty()) return {};
    const Box pixelGrid = RoundedOutwards(ink.Scaled(density).Grown(kClearMargin));
    const Raster loose = Rasterise(content, pixelGrid.Scaled(1 / density), density, source);
    const Box visible = BoundsOf(loose.pixels, 1);
    return visible.Empty() ? Raster{} : Cropped(loose, visible.Grown(kClearMargin));
}

}  // namespace bake
