/*
 * Turns a cut-up sheet into pixel files and the nodes that describe them. For each cutout, the
 * pixels are written first, then a node records the file, its size and the shapes measured from
 * those pixels, mapped from pixels to drawing units and on to world units. The whole picture also
 * gets a list of its parts. A part's placement goes through one function into both that list and
 * the part's own node, so the two agree.
 */
#include "bake/pictures/SpriteDocument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/pictures/Silhouette.h"
#include "engine/render/PixelFile.h"

// Here SVG units with y down become world units with y up.

namespace bake {
namespace {

constexpr double kUnitsPerWorldUnit = 100;
/// A side-on picture does not show how deep a thing is, so wider things are taken to be deeper.
constexpr double kDepthPerWidth = 0.2;
constexpr double kLeastDepth = 10;
constexpr double kMostDepth = 60;

Node Number(double value) {
    constexpr double kSteps = 1e5;
    // Five decimals are kept. Adding 0.0 turns a negative zero, such as a negated y of 0, into
    // plain zero.
    return static_cast<float>(std::round(value * kSteps) / kSteps + 0.0);
}

Node InWorld(double length) { return Number(length / kUnitsPerWorldUnit); }
Node InWorld(Point point) { return Node::List({InWorld(point.x), InWorld(-point.y)}); }
Node InWorld(const Box& box) {
    // With y turned over, the drawing's bottom edge becomes the lowest y. A box with y 10 and
    // height 30 gets y -0.4 and height 0.3.
    return Node::List({InWorld(box.x), InWorld(-box.Bottom()), InWorld(box.width), InWorld(box.height)});
}

Node OutlineNode(const Raster& raster) {
    Node outline = Node::List();
    for (const Polygon& polygon : OutlineOf(raster.pixels)) {
        Node points = Node::List();
        for (const Point pixel : polygon) points.Add(InWorld(raster.ToDrawing(pixel)));
        outline.Add(std::move(points));
    }
    return outline;
}

Box FootprintOf(const Raster& raster) {
    const Box base = raster.ToDrawing(BaseOf(raster.pixels));
    // A base 100 wide is 20 deep; one 20 wide is raised from 4 to 10, and one 400 wide is held to
    // 60.
    const double depth = std::clamp(base.width * kDepthPerWidth, kLeastDepth, kMostDepth);
    return {base.x, base.Bottom() - depth, base.width, depth};
}

void AddPlacement(const Cutout& part, Node& node) {
    const cairo_matrix_t& matrix = part.placement;
    const double determinant = matrix.xx * matrix.yy - matrix.xy * matrix.yx;
    // A mirrored part is flipped left to right, and not upside down and turned half round.
    const double flip = determinant < 0 ? -1 : 1;
    // The length of the transformed x axis is the x scale, and the determinant divided by it gives
    // the y scale. A plain mirror (xx -1, yy 1) thus gives scale -1, 1 and angle 0. The angle is
    // negated because y changes direction.
    const double scaleX = flip * std::hypot(matrix.xx, matrix.yx);
    node.Set("position", InWorld(Point{matrix.x0, matrix.y0}));
    node.Set("angle", Number(-std::atan2(flip * matrix.yx, flip * matrix.xx) * 180 / std::numbers::pi));
    node.Set("scale", Node::List({Number(scaleX), Number(scaleX == 0 ? 0 : determinant / scaleX)}));
    node.Set("hidden", part.hidden);
}

Node WriteSprite(const std::string& path, const Cutout& cutout, Output& output) {
    const Raster& raster = cutout.raster;
    const std::string file = "pictures/" + path + ".pixels";
    WriteFile(output.File(file), engine::EncodePixelFile(raster.pixels));

    Node sprite = Node::Map({{"class", "Sprite"},
                             {"file", file},
                             {"width", raster.pixels.Width()},
                             {"height", raster.pixels.Height()},
                             {"rect", InWorld(raster.area)},
                             {"outline", OutlineNode(raster)},
                             {"footprint", InWorld(FootprintOf(raster))}});
    if (const std::vector<double>& border = cutout.border; !border.empty()) {
        // The second and fourth entries trade places: 100 200 300 400 becomes 1 4 3 2. A border
        // that isn't empty must have four entries.
        sprite.Set("border",
                   Node::List({InWorld(border[0]), InWorld(border[3]), InWorld(border[2]), InWorld(border[1])}));
    }
    return sprite;
}

Node PartList(const Sheet& sheet) {
    Node list = Node::List();
    for (const Cutout& part : sheet.parts) {
        Node entry = Node::Map({{"name", part.name}, {"parent", part.parent}});
        // A clear part stays in the list without a sprite, so its name and placement are kept.
        if (!part.raster.IsClear()) entry.Set("sprite", sheet.PathOf(part));
        AddPlacement(part, entry);
        list.Add(std::move(entry));
    }
    return list;
}

}  // namespace

void EmitSprites(const Sheet& sheet, Output& output) {
    Node whole = WriteSprite(sheet.PathOf(sheet.whole), sheet.whole, output);
    whole.Set("parts", PartList(sheet));
    output.Emit(sheet.PathOf(sheet.whole), std::move(whole));

    for (const Cutout& part : sheet.parts) {
        Node sprite = WriteSprite(sheet.PathOf(part), part, output);
        AddPlacement(part, sprite);
        output.Emit(sheet.PathOf(part), std::move(sprite));
    }
}

}  // namespace bake
