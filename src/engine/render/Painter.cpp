/*
 * Turns sprites, lines and triangles given in world units into vertices in pixels, indices and
 * strokes at the end of a draw list. The drawing methods all end in DrawTriangles, which alone
 * adds strokes and stamps them with the current state: clip, mask, shading, tint and target.
 * SetView has to come before drawing, because it sets the scale from units to pixels. RecordMask
 * and RecordLight run a callback with an emptied state and another target, and a mask has to be
 * recorded before SetMask can name it.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// An inner quad (0 to 3) and the four sides between it and an outer one (4 to 7).
constexpr std::array<std::uint32_t, 30> kFeatheredIndices{0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6,
                                                          1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
constexpr float kDebugLinePixels = 2.0f;
constexpr int kCircleSides = 40;
constexpr int kMostTiles = 256;
/// A picture that shows in more of its cells than this is drawn whole: the cells would cost more than they spare.
constexpr float kMostCoveredShare = 0.7f;

/// How far the texture can be reduced without losing detail that would show, judged by the first real triangle.
Reduction ChooseReduction(const Texture& texture, const DrawVertex* vertices, std::span<const std::uint32_t> indices) {
    const Vec2 size(texture.Width(), texture.Height());
    // Triangles without area, on the screen or in the texture, give zero or no finite number below
    // and are passed over.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec2 p = b.position - a.position, q = c.position - a.position;
        const Vec2 s = (b.uv - a.uv) * size, t = (c.uv - a.uv) * size;
        // The less shrunken of the texture's two axes decides, so that a squashed picture stays sharp.
        const float pixels = std::max(Length(p * t.y - q * s.y), Length(q * s.x - p * t.x));
        // A texture of 200 by 100 drawn at 100 by 25 pixels gives p = (100, 0), q = (0, 25), s =
        // (200, 0) and t = (0, 100). The lengths are 10000 and 5000 and the cross product is
        // 20000, so the result is 2 texels per pixel, the ratio across, and not the 4 of the
        // height.
        const float texelsPerPixel = std::abs(Cross(s, t)) / pixels;
        if (texelsPerPixel > 0 && std::isfinite(texelsPerPixel)) {
            return Reduction::For(texture.Width(), texture.Height(), texelsPerPixel);
        }
    }
    return {};
}

/// The pixels of `screen` that the box from `low` to `high` touches.
PixelBox Covering(Vec2 low, Vec2 high, const PixelBox& screen) {
    // Written as a negation so that NaN also gives an empty box, as does the inverted box of no
    // vertices.
    if (!(low.x <= high.x && low.y <= high.y)) return {};
    const Vec2 size(screen.right, screen.top);
    // Clamping comes before the conversion to int, which is undefined for floats out of its range.
    // A span from 3.2 to 7.1 becomes 3 to 8.
    low = glm::clamp(glm::floor(low), Vec2(0), size);
    high = glm::clamp(glm::ceil(high), Vec2(0), size);
    return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x), static_cast<int>(high.y)};
}

// True along either axis, so quarter turns count as upright. The tolerance is relative: an edge
// 1000 pixels long may lean by 0.1.
bool IsUpright(Vec2 edge) {
    constexpr float kTolerance = 1e-4f;
    const Vec2 size = glm::abs(edge);
    return std::min(size.x, size.y) <= kTolerance * std::max(size.x, size.y);
}

/// A stretch of one axis of a sliced or tiled sprite, and the stretch of the picture that it shows.
struct Patch {
    float from, to, uvFrom, uvTo;
};

/// One axis of a sprite: its whole length and the lengths of its two borders.
struct Slices {
    float length, low, high;
};

// A box from 0 to 9 over a picture of length 4 with borders of 1, at scale 1, gives the borders 0
// to 1 and 8 to 9. Between them lies one stretch from 1 to 8 that shows 0.25 to 0.75, or, when
// tiled, tiles of length 2.
std::vector<Patch> CutAxis(float from, float to, Slices slices, float scale, bool tiled) {
    const float innerFrom = from + slices.low * scale, innerTo = to - slices.high * scale;
    const float uvFrom = slices.low / slices.length, uvTo = 1 - slices.high / slices.length;
    const float tile = (slices.length - slices.low - slices.high) * scale;

    std::vector<Patch> patches;
    if (slices.low > 0) patches.push_back({from, innerFrom, 0, uvFrom});
    // Too many tiles, or a middle without length, fall through to a single stretched patch.
    if (tiled && innerTo - innerFrom < tile * kMostTiles) {
        for (int i = 0; i < kMostTiles && innerFrom + tile * static_cast<float>(i) < innerTo; ++i) {
            // Each start is multiplied out, not summed, so rounding does not build up and a tile
            // starts exactly where the last one ended.
            const float start = innerFrom + tile * static_cast<float>(i);
            const float end = std::min(innerFrom + tile * static_cast<float>(i + 1), innerTo);
            // The last tile is cut, not squeezed. With 1 left of a tile of 2, it shows only 0.25
            // to 0.5 of the picture.
            patches.push_back({start, end, uvFrom, std::lerp(uvFrom, uvTo, std::min((end - start) / tile, 1.0f))});
        }
    } else if (innerFrom < innerTo) {
        patches.push_back({innerFrom, innerTo, uvFrom, uvTo});
    }
    if (slices.high > 0) patches.push_back({innerTo, to, uvTo, 1});
    return patches;
}

// Corners run lower left, lower right, upper right, upper left. DrawFeathered and the cover test
// in FramePlan rely on this order.
std::array<Vertex, 4> QuadOf(Patch x, Patch y, const Affine& transform, Color color) {
    return {{{transform.Point({x.from, y.from}), {x.uvFrom, y.uvFrom}, color},
             {transform.Point({x.to, y.from}), {x.uvTo, y.uvFrom}, color},
             {transform.Point({x.to, y.to}), {x.uvTo, y.uvTo}, color},
             {transform.Point({x.from, y.to}), {x.uvFrom, y.uvTo}, color}}};
}

}  // namespace

Painter::Painter(DrawList& list) : _list(list) {}

void Painter::SetView(const Rect& view) {
    _view = view;
    // The height alone sets the scale for both axes, so the view must have a height. 1080 pixels
    // over 10 units give 108 pixels a unit.
    _pixelsPerUnit = static_cast<float>(_list.screen.Height()) / view.Size().y;
}

bool Painter::Sees(const Rect& box) const {
    return box.Overlaps(_view) && (!_state.clip || box.Overlaps(*_state.clip));
}

// The shading is copied, so later changes to the material show only after it is set again.
void Painter::SetMaterial(const Material* material) { _state.shading = material ? material->Resolved() : Shading{}; }

void Painter::Clip(const Rect& box) {
    const Rect outer = _state.clip.value_or(box);
    // A clip can only shrink. Where the boxes do not meet, the result is empty and not inverted: 6
    // to 9 inside 0 to 4 gives 6 to 6.
    const Vec2 low = glm::max(box.min, outer.min);
    _state.clip = Rect{low, glm::max(low, glm::min(box.max, outer.max))};
}

// Drops the whole clip, not just the last one added, and the masking with it.
void Painter::Unclip() {
    _state.clip.reset();
    _state.masking = MaskMode::None;
}

int Painter::RecordMask(const std::function<void()>& paintShapes) {
    const int mask = static_cast<int>(_list.maskedAreas.size());
    // The entry is made before painting, so that a mask recorded inside the callback gets another
    // number. Its area starts empty and grows with the strokes that use the mask.
    _list.maskedAreas.emplace_back();
    PaintInto(mask, paintShapes);
    return mask;
}

void Painter::RecordLight(const std::function<void()>& paintLight) { PaintInto(Stroke::kLight, paintLight); }

void Painter::PaintInto(int target, const std::function<void()>& paint) {
    const Scope scope(*this);
    // The caller's clip, mask, tint and material must not shape a mask or a light. The state is
    // emptied only after the scope has been set up.
    _state = {};
    _state.target = target;
    paint();
}

void Painter::SetMask(int mask, MaskMode mode) {
    _state.mask = mask;
    _state.masking = mode;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, Color color) {
    DrawTexture(sprite.Picture(), sprite.Bounds(), transform, color);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& box, const Affine& transform, Color color) {
    DrawTexture(sprite.Picture(), box, transform, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& box, const Affine& transform, Color color, float scale) {
    DrawPatches(sprite, box, transform, color, scale, false);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& box, const Affine& transform, Color color, float scale) {
    DrawPatches(sprite, box, transform, color, scale, true);
}

void Painter::DrawPatches(const Sprite& sprite, const Rect& box, const Affine& transform, Color color, float scale,
                          bool tiled) {
    const SpriteBorder border = sprite.Border();
    const Vec2 size = box.Size();
    // Also turns away NaN. With a positive size, borders that add up to zero divide to infinity
    // below and leave the scale as it is. Borders of 1.5 and 1.5 in a box 2 wide bring it down to
    // two thirds, where they just meet.
    if (!(size.x > 0 && size.y > 0)) return;
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    scale = std::min({scale, size.x / (border.left + border.right), size.y / (border.bottom + border.top)});
    const auto columns = CutAxis(box.min.x, box.max.x, {sprite.Size().x, border.left, border.right}, scale, tiled);
    const auto rows = CutAxis(box.min.y, box.max.y, {sprite.Size().y, border.bottom, border.top}, scale, tiled);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // All patches go into one call and so make one stroke. Three columns by three rows give 36
    // vertices and 54 indices.
    for (const Patch& row : rows) {
        for (const Patch& column : columns) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const std::uint32_t index : kQuadIndices) indices.push_back(base + index);
            for (const Vertex& corner : QuadOf(column, row, transform, color)) vertices.push_back(corner);
        }
    }
    DrawTriangles(sprite.Picture(), vertices, indices);
}

void Painter::DrawTexture(const Texture& texture, const Rect& box, const Affine& transform, Color color) {
    const auto corners = QuadOf({box.min.x, box.max.x, 0, 1}, {box.min.y, box.max.y, 0, 1}, transform, color);
    // Upright quads keep hard edges, so that neighbours meet without a seam.
    if (IsUpright(corners[1].position - corners[0].position) && IsUpright(corners[3].position - corners[0].position)) {
        const Coverage* coverage = texture.Covered();
        // Without coverage data the picture is drawn whole.
        if (coverage && coverage->FilledShare() <= kMostCoveredShare) {
            return DrawCovered(texture, *coverage, box, transform, color);
        }
        DrawQuad(texture, corners);
    } else {
        DrawFeathered(texture, corners);
    }
}

/// Draws only the cells of the picture that show. Neighbouring cells share their corners, so that they meet without a
/// seam or a pixel drawn twice.
void Painter::DrawCovered(const Texture& texture, const Coverage& coverage, const Rect& box, const Affine& transform,
                          Color color) {
    const int columns = coverage.Columns(), rows = coverage.Rows();
    // One entry for each corner of the grid, with UINT32_MAX for a corner not made yet. Three by
    // two filled cells need 12 vertices this way instead of 24.
    std::vector<std::uint32_t> corner(static_cast<std::size_t>(columns + 1) * (rows + 1), UINT32_MAX);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto cornerAt = [&](int column, int row) {
        std::uint32_t& index = corner[static_cast<std::size_t>(row) * (columns + 1) + column];
        if (index == UINT32_MAX) {
            const Vec2 uv(coverage.ColumnEdge(column), coverage.RowEdge(row));
            index = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({transform.Point(box.min + uv * box.Size()), uv, color});
        }
        return index;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // When no cell is filled the indices stay empty, and DrawTriangles then adds nothing.
            if (!coverage.IsFilled(column, row)) continue;
            const std::array quad{cornerAt(column, row + 1), cornerAt(column + 1, row + 1), cornerAt(column + 1, row),
                                  cornerAt(column, row)};
            for (const std::uint32_t index : kQuadIndices) indices.push_back(quad[index]);
        }
    }
    DrawTriangles(texture, vertices, indices);
}

void Painter::DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    DrawTriangles(texture, corners, kQuadIndices);
}

/// Draws a parallelogram whose edges fade out across one pixel.
void Painter::DrawFeathered(const Texture& texture, const std::array<Vertex, 4>& corners) {
    // The share is half a pixel over the side's length: 0.05 for a side of 10 pixels. It stops at
    // 0.5, where the inner quad shrinks to a line, because beyond that it would turn inside out.
    const Vec2 across = corners[1].position - corners[0].position, up = corners[3].position - corners[0].position;
    const Vec2 uvSize = corners[2].uv - corners[0].uv;
    // Half a pixel, as a share of each side.
    const Vec2 share = glm::min(0.5f * PixelSize() / Vec2(Length(across), Length(up)), Vec2(0.5f));
    constexpr std::array<Vec2, 4> kInwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    std::array<Vertex, 8> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 inset = kInwards[i] * share;
        const Vec2 step = across * inset.x + up * inset.y;
        vertices[i] = {corners[i].position + step, corners[i].uv + uvSize * inset, corners[i].color};
        // The outer corner lies as far outside the edge as the inner one lies inside, and is
        // clear, so the fade is centred on the true edge. It keeps the edge's own coordinate and
        // does not reach past the picture.
        vertices[i + 4] = {corners[i].position - step, corners[i].uv, {0, 0, 0, 0}};
    }
    DrawTriangles(texture, vertices, kFeatheredIndices);
}

void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, Wrap wrap) {
    if (indices.empty() || texture.Width() == 0 || texture.Height() == 0) return;
    // Checked before anything is appended, so the list is unchanged when this throws.
    if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("a triangle names a missing vertex");

    const auto firstVertex = static_cast<std::uint32_t>(_list.vertices.size());
    const PixelBox clip = ClipInPixels();
    // Vertices have to be appended before their area is known. A stroke that is clear or outside
    // the clip takes them off again, and no index or stroke has been added by then.
    const PixelBox area = AppendVertices(vertices).Within(clip);
    if (area.Empty()) return _list.vertices.resize(firstVertex);

    // The stroke shares ownership of the texture, which therefore lives at least as long as the
    // stroke. The reduction is chosen here, while coordinates still refer to the texture itself
    // and not to a page. The first index is the present size of the list, so the indices must be
    // appended afterwards.
    _list.strokes.push_back({.texture = texture.shared_from_this(),
                             .reduction = ChooseReduction(texture, &_list.vertices[firstVertex], indices),
                             .wrap = wrap,
                             .firstVertex = firstVertex,
                             .vertexCount = static_cast<std::uint32_t>(vertices.size()),
                             .firstIndex = static_cast<std::uint32_t>(_list.indices.size()),
                             .indexCount = static_cast<std::uint32_t>(indices.size()),
                             .paints = _state.target,
                             .clip = clip,
                             .lit = IsLit(),
                             .effects = _state.shading.effects,
                             .figure = JoinFigure(area),
                             .mask = _state.mask,
                             .masking = _state.masking});
    // Indices come in relative to this call's vertices and are stored relative to the whole list,
    // which lets strokes that follow each other share a draw call.
    for (const std::uint32_t index : indices) _list.indices.push_back(firstVertex + index);
    if (_state.masking != MaskMode::None) {
        PixelBox& masked = _list.maskedAreas.at(_state.mask);
        // The rim of an outline is masked too, so the mask has to reach as far as the rim does.
        // For a width of 2.4 this grows the area by 4, the same reach that FramePlan::AddOutline
        // uses.
        masked = masked.Joined(area.Grown(static_cast<int>(OutlinePixels()) + 2).Within(_list.screen));
    }
}

/// Returns the pixels that the vertices span: none when they are all clear.
PixelBox Painter::AppendVertices(std::span<const Vertex> vertices) {
    const Color tint = _state.tint * _state.shading.tint;
    const float lit = IsLit() ? 1.0f : 0.0f;
    Vec2 low(INFINITY), high(-INFINITY);
    bool visible = false;
    // The corners of a picture share one colour, and converting it is much of the work of a vertex.
    std::optional<Color> lastColor;
    Pixel lastPixel;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = ToPixels(vertex.position);
        // The empty optional differs from any colour, so the first vertex is converted in any
        // case.
        if (vertex.color != lastColor) {
            lastColor = vertex.color;
            lastPixel = Pixel::From(vertex.color * tint);
        }
        Pixel color = lastPixel;
        // Has to be tested before additive drawing sets alpha to 0, or additive strokes would
        // count as clear and be dropped.
        visible |= color.a > 0;
        // Premultiplied colour without alpha adds itself to what lies under it, in the same draw call as the rest.
        if (_state.shading.additive) color.a = 0;
        _list.vertices.push_back({position, vertex.uv, color, lit});
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return visible ? Covering(low, high, _list.screen) : PixelBox{};
}

/// Adds `area` to the figure being outlined and returns the figure's number, or -1 when there is no outline.
int Painter::JoinFigure(const PixelBox& area) {
    const OutlineStyle style{OutlinePixels(), _state.shading.outline.color};
    // Shapes painted into a mask or the light get no outline, whatever their material says.
    if (style.width <= 0 || _state.target != Stroke::kPicture) return -1;
    auto& figures = _list.figures;
    // The style is part of the match, so one figure drawn with two outline styles gives two
    // entries, each with its own rim.
    auto figure = std::ranges::find_if(figures, [&](const Figure& f) { return f.key == _figure && f.style == style; });
    // Inserting can move the vector's contents, so the iterator is replaced by the one that insert
    // returns.
    if (figure == figures.end()) figure = figures.insert(figure, {_figure, style, {}});
    figure->bounds = figure->bounds.Joined(area);
    return static_cast<int>(figure - figures.begin());
}

float Painter::OutlinePixels() const {
    // A width of 0.03 at 108 pixels a unit gives 3.24 pixels. The cap at the screen's height keeps
    // a huge width from giving a huge reach.
    return std::min(_state.shading.outline.width * _pixelsPerUnit, static_cast<float>(_list.screen.Height()));
}

PixelBox Painter::ClipInPixels() const {
    if (!_state.clip) return _list.screen;
    // Rounding first leaves nothing for Covering to widen, so two clips that share an edge meet on
    // the same pixel without overlap or gap.
    return Covering(glm::round(ToPixels(_state.clip->min)), glm::round(ToPixels(_state.clip->max)), _list.screen);
}

// The lower left corner of the view is pixel (0, 0), and y runs upwards.
Vec2 Painter::ToPixels(Vec2 point) const { return (point - _view.min) * _pixelsPerUnit; }

void Painter::DrawLine(Vec2 from, Vec2 to, Color color) {
    const float length = Length(to - from);
    // A line without length has no direction, and dividing by its length below would fail.
    if (!(length > 0)) return;
    // The line's direction turned by a quarter and brought to one pixel, half the line's width.
    // The line therefore stays equally thick on the screen at any zoom.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (0.5f * kDebugLinePixels * PixelSize() / length);
    DrawFeathered(Texture::White(), {{{from - side, {0, 0}, color},
                                      {to - side, {1, 0}, color},
                                      {to + side, {1, 1}, color},
                                      {from + side, {0, 1}, color}}});
}

void Painter::DrawPolygon(std::span<const Vec2> points, Color color, bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color);
    // Two points are already joined by the loop, and closing them would draw the same line again.
    if (closed && points.size() > 2) DrawLine(points.back(), points.front(), color);
}

void Painter::DrawBox(const Rect& box, Color color) {
    DrawPolygon(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, color);
}

void Painter::DrawCircle(Vec2 centre, float radius, Color color) {
    std::array<Vec2, kCircleSides> points;
    for (int i = 0; i < kCircleSides; ++i) {
        // Forty sides put the points 9 degrees apart, whatever the radius.
        points[i] = centre + Rotated({radius, 0}, 360.0f * static_cast<float>(i) / kCircleSides);
    }
    DrawPolygon(points, color);
}

}  // namespace engine
