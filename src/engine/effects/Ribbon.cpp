/*
 * Turns a middle line into one batch of triangles whose edges fade to clear over a pixel.
 * PaintRibbon drops repeated points, then walks the path once: a cap, then for each piece its
 * length and the bend after it, then the other cap. The order matters, as a Ladder joins each rung
 * to the one before and places the picture by the length passed so far.
 */
#include "engine/effects/Ribbon.h"

#include <vector>

#include "engine/render/Material.h"

namespace engine {
namespace {

/// Round caps and bends are made of flat pieces that each turn at most this far.
constexpr float kDegreesPerFacet = 10;
/// Points nearer to each other than this share of a pixel have no direction between them.
constexpr float kShortestStep = 0.05f;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Builds a ribbon as a ladder. Each rung has four vertices: a solid pair, and a clear pair one pixel further out.
class Ladder {
public:
    Ladder(float pixel, const Material& material) : _pixel(pixel), _material(material) {}

    void AddCap(const RibbonPoint& end, Vec2 forward, LineCap cap, bool isStart) {
        if (cap == LineCap::Flat) return AddFlatCap(end, forward, isStart);
        constexpr int kFacets = static_cast<int>(90 / kDegreesPerFacet);
        const Vec2 outward = isStart ? -forward : forward;
        for (int i = 0; i <= kFacets; ++i) {
            // Both caps lay their rungs forwards along the line, so the start cap opens from its
            // tip, 0 to 90 degrees, and the end cap closes, 90 to 0. At the tip both edges fall on
            // one point.
            const float fromTip = Radians(kDegreesPerFacet * static_cast<float>(isStart ? i : kFacets - i));
            const Vec2 along = outward * std::cos(fromTip), across = LeftOf(forward) * std::sin(fromTip);
            AddRung(end, forward, along + across, along - across);
        }
    }

    /// `room` is the length of the shorter of the two pieces that meet here.
    void AddBend(const RibbonPoint& corner, Vec2 before, Vec2 after, float room) {
        const float turn = SignedAngle(before, after);
        const float halfTurn = Radians(std::abs(turn)) / 2;
        const Vec2 middle = Rotated(before, turn / 2);
        const Vec2 mitre = LeftOf(middle) / std::cos(halfTurn);
        if (std::abs(turn) <= kDegreesPerFacet) return AddRung(corner, middle, mitre, -mitre);

        // Where the inner edges have room to meet, nothing overlaps, and a see-through line stays even.
        const bool edgesMeet = std::abs(std::tan(halfTurn)) * corner.width <= room;
        // The test above leaves each bend half a piece: at 90 degrees a width of 2 needs a room of
        // 2, of which this inner edge takes 1.
        const int facets = CeilToInt(std::abs(turn) / kDegreesPerFacet);
        for (int i = 0; i <= facets; ++i) {
            const Vec2 forward = Rotated(before, turn * static_cast<float>(i) / static_cast<float>(facets));
            // In a positive turn the left edge is the inner one and can stay on the mitre, while
            // the right edge fans round.
            AddRung(corner, forward, edgesMeet && turn > 0 ? mitre : LeftOf(forward),
                    edgesMeet && turn < 0 ? -mitre : -LeftOf(forward));
        }
    }

    // Lengths count in widths, so a piece 6 long and 2 wide adds 3. The floor of a pixel keeps a
    // width of 0 from dividing by zero.
    void Advance(float length, float width) { _widthsTravelled += length / std::max(width, _pixel); }

    void Paint(Painter& painter) const {
        const Ref<Sprite> picture = _material.Picture();
        painter.DrawTriangles(picture ? picture->Picture() : Texture::White(), _vertices, _indices,
                              picture ? Wrap::Repeat : Wrap::Clamp);
    }

private:
    // Fades over one pixel centred on the end: two rungs half a pixel to either side, the outer
    // one clear.
    void AddFlatCap(RibbonPoint end, Vec2 forward, bool isStart) {
        const Vec2 middle = end.position;
        const Color solid = end.color;
        for (const float side : {-1.0f, 1.0f}) {
            end.position = middle + forward * (side * _pixel / 2);
            end.color = (side < 0) == isStart ? Color::Clear() : solid;
            AddRung(end, forward, LeftOf(forward), -LeftOf(forward));
        }
    }

    /// `left` and `right` lead from the point to the two edges, in half widths.
    void AddRung(const RibbonPoint& point, Vec2 forward, Vec2 left, Vec2 right) {
        // A line thinner than a pixel is drawn a pixel wide, and fainter.
        const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width / _pixel));
        // With a width of 4 and a pixel of 1 the solid part ends at 1.5 and the fade at 2.5, so
        // half strength falls on the true edge at 2.
        const float inner = std::max(point.width - _pixel, 0.0f) / 2, outer = inner + _pixel;
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back({point.position + left * outer, PlaceInPicture(forward, left), Color::Clear()});
        _vertices.push_back({point.position + left * inner, PlaceInPicture(forward, left), color});
        _vertices.push_back({point.position + right * inner, PlaceInPicture(forward, right), color});
        _vertices.push_back({point.position + right * outer, PlaceInPicture(forward, right), Color::Clear()});
        if (first == 0) return;
        // Three strips join this rung to the last, the solid one first. As a rung has four
        // vertices, i - 4 is the same corner one rung back.
        for (const std::uint32_t i : {first + 1, first, first + 2}) {
            _indices.insert(_indices.end(), {i - 4, i - 3, i, i - 3, i + 1, i});
        }
    }

    Vec2 PlaceInPicture(Vec2 forward, Vec2 toEdge) const {
        const Ref<Sprite> picture = _material.Picture();
        if (!picture) return {0.5f, 0.5f};
        // The edge of a cap or bend may lie ahead of its point or behind it; the dot product adds
        // that, halved from half widths to widths. For a picture of 200 by 100, one width covers
        // half its length.
        const float along = (_widthsTravelled + Dot(toEdge, forward) / 2) * picture->Size().y / picture->Size().x;
        const float across = Clamp01(0.5f + Dot(toEdge, LeftOf(forward)) / 2);
        return Vec2(along, across) * _material.PictureScale() + _material.PictureOffset();
    }

    float _pixel;
    const Material& _material;
    float _widthsTravelled = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

std::vector<RibbonPoint> WithoutRepeats(std::span<const RibbonPoint> points, float shortestStep) {
    std::vector<RibbonPoint> kept;
    for (const RibbonPoint& point : points) {
        // A NaN kept here would make later distances compare false and lose the points after it.
        if (!std::isfinite(SquaredLength(point.position))) continue;
        // Measures from the last point kept, so many tiny steps still add up to one.
        if (kept.empty() || Distance(kept.back().position, point.position) > shortestStep) kept.push_back(point);
    }
    return kept;
}

}  // namespace

Rect BoundsOf(std::span<const RibbonPoint> points, Vec2 fallback) {
    Rect bounds = Rect::FromCenter(points.empty() ? fallback : points.front().position, {});
    for (const RibbonPoint& point : points)
        bounds = bounds.Including(Rect::FromCenter(point.position, Vec2(point.width)));
    return bounds;
}

void PaintRibbon(Painter& painter, std::span<const RibbonPoint> points, LineCap cap, const Material& material) {
    const std::vector<RibbonPoint> path = WithoutRepeats(points, painter.PixelSize() * kShortestStep);
    if (path.empty() || (path.size() == 1 && cap == LineCap::Flat)) return;
    const auto stepTo = [&](std::size_t i) { return path[i].position - path[i - 1].position; };
    // WithoutRepeats leaves no step of length zero to divide by. A lone point takes a fixed
    // direction, and its two round caps make the dot.
    const auto directionTo = [&](std::size_t i) {
        return path.size() > 1 ? stepTo(i) / Length(stepTo(i)) : Vec2(1, 0);
    };

    Ladder ladder(painter.PixelSize(), material);
    const std::size_t last = path.size() - 1;
    ladder.AddCap(path.front(), directionTo(1), cap, true);
    for (std::size_t i = 1; i <= last; ++i) {
        ladder.Advance(Length(stepTo(i)), (path[i - 1].width + path[i].width) / 2);
        if (i == last) break;
        ladder.AddBend(path[i], directionTo(i), directionTo(i + 1), std::min(Length(stepTo(i)), Length(stepTo(i + 1))));
    }
    ladder.AddCap(path.back(), directionTo(last), cap, false);
    ladder.Paint(painter);
}

}  // namespace engine
