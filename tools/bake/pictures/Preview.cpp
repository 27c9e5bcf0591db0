/*
 * Cuts the requested drawings into sheets and sets them out with labels on one page, which is
 * written as a PNG. Sheets become exhibits, LayOut gives each exhibit its corner and returns the
 * page size, and ZoomToFit repeats that at smaller zooms until the page fits. Exhibits hold
 * pointers to the cutouts inside the sheets, so the list of sheets must be complete before the
 * first exhibit is made and must outlive the drawing.
 */
#include "bake/pictures/Preview.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/pictures/Cutter.h"
#include "bake/pictures/Silhouette.h"

namespace bake {
namespace {

constexpr double kPageWidth = 1920;
constexpr double kPageHeight = 1400;
constexpr double kGap = 16;
constexpr double kLabelSize = 13;
constexpr double kLargestZoom = 2;
constexpr double kSmallestZoom = 0.25;
constexpr Rgb kPaper{0.86, 0.90, 0.93};
constexpr Rgb kInk{0.23, 0.14, 0.31};
constexpr Rgb kGuide{1.0, 0.0, 0.6};

/// What is shown above one label: a cutout, or the parts of a drawing in their places.
struct Exhibit {
    std::string label;
    std::vector<const Cutout*> cutouts;
    bool isAssembled = false;
    // The area is in units of the drawing, or of the assembled whole; the corner is in pixels of
    // the page and is set by LayOut.
    Box area{};
    Point corner{};
};

// Puts the four corners of each part through its placement and takes the extremes, because any
// corner of a turned part may reach furthest. There must be at least one part, as minmax needs a
// range that is not empty.
Box AssembledArea(const std::vector<const Cutout*>& parts) {
    std::vector<Point> corners;
    for (const Cutout* part : parts) {
        const Box& area = part->raster.area;
        for (Point corner : {Point{area.x, area.y}, Point{area.Right(), area.y}, Point{area.x, area.Bottom()},
                             Point{area.Right(), area.Bottom()}}) {
            cairo_matrix_transform_point(&part->placement, &corner.x, &corner.y);
            corners.push_back(corner);
        }
    }
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// A sheet is shown by its whole picture if that has pixels, otherwise by its parts put together,
// without the hidden ones. `withParts` then adds each part that is not clear, hidden or not.
void AddExhibits(const Sheet& sheet, bool withParts, std::vector<Exhibit>& exhibits) {
    std::vector<const Cutout*> shown;
    for (const Cutout& part : sheet.parts) {
        if (!part.hidden) shown.push_back(&part);
    }
    const std::string path = sheet.PathOf(sheet.whole);
    // For a path without a slash, npos + 1 wraps round to 0 and the full path becomes the label.
    const std::string label = path.substr(path.rfind('/') + 1);
    if (!sheet.whole.raster.IsClear()) {
        exhibits.push_back({label, {&sheet.whole}, false, sheet.whole.raster.area});
    } else if (!shown.empty()) {
        exhibits.push_back({label, shown, true, AssembledArea(shown)});
    }
    for (const Cutout& part : sheet.parts) {
        if (withParts && !part.raster.IsClear()) exhibits.push_back({part.name, {&part}, false, part.raster.area});
    }
}

/// Sets the exhibits in rows, and returns the size of the page.
Point LayOut(std::vector<Exhibit>& exhibits, double zoom) {
    Point next{kGap, kGap}, page{kGap, kGap};
    for (Exhibit& exhibit : exhibits) {
        // An estimate of the label's width, at 0.62 of the font size for each byte: 10 letters
        // take 10 * 13 * 0.62 = 80.6 pixels. It keeps a long label above a narrow picture from
        // running into the next one.
        const double labelWidth = static_cast<double>(exhibit.label.size()) * kLabelSize * 0.62;
        const double width = std::max(exhibit.area.width * zoom, labelWidth);
        // page.y already lies below the tallest exhibit so far, with its label and gap, so a new
        // row can start there. An exhibit wider than the page is still placed, at the start of a
        // row.
        if (next.x > kGap && next.x + width > kPageWidth) next = {kGap, page.y};
        exhibit.corner = next;
        next.x += std::ceil(width) + kGap;
        // At zoom 2, a first exhibit of 100 by 50 units with a short label gives a page of 16 +
        // 200 + 16 = 232 by 16 + 100 + 13 + 16 = 145.
        page = {std::max(page.x, next.x),
                std::max(page.y, next.y + std::ceil(exhibit.area.height * zoom) + kLabelSize + kGap)};
    }
    return page;
}

void SetColor(cairo_t* context, Rgb color) { cairo_set_source_rgb(context, color.r, color.g, color.b); }

void DrawRaster(cairo_t* context, const Raster& raster) {
    // The channels are swapped in a copy, since the raster is const and the surface reads this
    // memory directly. The copy has to live until the surface is destroyed.
    engine::Bitmap pixels = raster.pixels;
    const int width = pixels.Width(), height = pixels.Height();
    for (engine::Pixel& pixel : std::span(pixels.Data(), static_cast<size_t>(width) * height)) {
        std::swap(pixel.r, pixel.b);
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.Data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_save(context);
    cairo_translate(context, raster.area.x, raster.area.y);
    // After this, one pixel of the raster covers its share of the area, so the caller's transform
    // can work in units of the drawing.
    cairo_scale(context, raster.area.width / width, raster.area.height / height);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

void DrawGuides(cairo_t* context, const Raster& raster, double zoom) {
    for (const Polygon& polygon : OutlineOf(raster.pixels)) {
        cairo_new_sub_path(context);
        for (const Point pixel : polygon) cairo_line_to(context, raster.ToDrawing(pixel).x, raster.ToDrawing(pixel).y);
        cairo_close_path(context);
    }
    cairo_set_source_rgba(context, kGuide.r, kGuide.g, kGuide.b, 0.35);
    // The context is scaled by the zoom, so dividing by it gives a line one pixel wide on the
    // page.
    cairo_set_line_width(context, 1 / zoom);
    cairo_stroke(context);

    // The square marks the origin of the drawing, and is left out when the raster's area does not
    // reach that point. It is 5 page pixels wide at any zoom.
    if (!(raster.area.x <= 0 && raster.area.y <= 0 && raster.area.Right() >= 0 && raster.area.Bottom() >= 0)) return;
    SetColor(context, kGuide);
    cairo_rectangle(context, -2.5 / zoom, -2.5 / zoom, 5 / zoom, 5 / zoom);
    cairo_fill(context);
}

void DrawExhibit(cairo_t* context, const Exhibit& exhibit, double zoom, bool withGuides) {
    for (const Cutout* cutout : exhibit.cutouts) {
        cairo_save(context);
        // Cairo applies the transform added last first. So a point of an assembled part goes
        // through its placement, then is moved so that the area starts at zero, then zoomed, and
        // at last moved to the exhibit's corner on the page.
        cairo_translate(context, exhibit.corner.x, exhibit.corner.y);
        cairo_scale(context, zoom, zoom);
        cairo_translate(context, -exhibit.area.x, -exhibit.area.y);
        if (exhibit.isAssembled) cairo_transform(context, &cutout->placement);
        DrawRaster(context, cutout->raster);
        if (withGuides && !exhibit.isAssembled) DrawGuides(context, cutout->raster, zoom);
        cairo_restore(context);
    }
    SetColor(context, kInk);
    cairo_move_to(context, exhibit.corner.x, exhibit.corner.y + exhibit.area.height * zoom + kLabelSize);
    cairo_show_text(context, exhibit.label.c_str());
    // Showing text leaves the current point behind the label; clearing it keeps it out of the next
    // path.
    cairo_new_path(context);
}

// Tries 2, 1.9, 1.805 and so on, and stops at the first zoom whose page fits. If none does, it
// returns the first value at or below kSmallestZoom, and the page may then be larger than the
// limits.
double ZoomToFit(std::vector<Exhibit>& exhibits) {
    double zoom = kLargestZoom;
    for (; zoom > kSmallestZoom; zoom *= 0.95) {
        const Point page = LayOut(exhibits, zoom);
        // The two gaps are those left and right of a row, so a single exhibit may take up the full
        // kPageWidth.
        if (page.x <= kPageWidth + 2 * kGap && page.y <= kPageHeight) break;
    }
    return zoom;
}

}  // namespace

void WritePreview(const std::vector<std::string>& drawings, bool withParts, const Portfolio& portfolio,
                  const std::filesystem::path& file) {
    std::vector<Sheet> sheets;
    for (const std::string& drawing : drawings) {
        const std::string path = drawing.ends_with(".svg") ? portfolio.PathOf(drawing) : drawing;
        std::ranges::move(Cut(path, portfolio), std::back_inserter(sheets));
    }
    std::vector<Exhibit> exhibits;
    for (const Sheet& sheet : sheets) AddExhibits(sheet, withParts, exhibits);
    const double zoom = ZoomToFit(exhibits);
    // Needed even after ZoomToFit, which may return a zoom that it has not laid out. This call
    // sets the corners that are drawn below.
    const Point page = LayOut(exhibits, zoom);

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(page.x), static_cast<int>(page.y));
    cairo_t* context = cairo_create(surface);
    SetColor(context, kPaper);
    cairo_paint(context);
    cairo_set_font_size(context, kLabelSize);
    for (const Exhibit& exhibit : exhibits) DrawExhibit(context, exhibit, zoom, withParts);
    // The result is kept until the context and the surface are released, so that the exception
    // leaks neither.
    const bool isWritten = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!isWritten) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace bake
