#include "engine/render/Damage.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace engine {
namespace {

/// Filtering reaches half a pixel past the vertices, and rounding may take another.
constexpr int kEdge = 2;
/// The light map is coarser than the screen and filtered, so a light changes the pixels a little round its shape.
constexpr int kLightReach = 12;

class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    void Bytes(const void* data, std::size_t size) {
        const std::string_view bytes(static_cast<const char*>(data), size);
        _value = (_value ^ std::hash<std::string_view>{}(bytes)) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

std::int64_t AreaOf(const PixelBox& box) { return static_cast<std::int64_t>(box.Width()) * box.Height(); }

bool Overlap(const PixelBox& a, const PixelBox& b) { return !a.Within(b).Empty(); }

/// Adds to `parts` the pieces of `box` outside `hole`: at most four, which do not overlap.
void AddPartsOutside(const PixelBox& box, const PixelBox& hole, std::vector<PixelBox>& parts) {
    const PixelBox cut = box.Within(hole);
    if (cut.Empty()) return parts.push_back(box);
    // Below and above the cut across the whole box, beside it only as high as the cut.
    if (box.bottom < cut.bottom) parts.push_back({box.left, box.bottom, box.right, cut.bottom});
    if (cut.top < box.top) parts.push_back({box.left, cut.top, box.right, box.top});
    if (box.left < cut.left) parts.push_back({box.left, cut.bottom, cut.left, cut.top});
    if (cut.right < box.right) parts.push_back({cut.right, cut.bottom, box.right, cut.top});
}

/// The least and most x of a triangle between two heights, or nothing when it does not reach between them.
std::optional<std::pair<float, float>> SpanWithin(std::array<Vec2, 3> corners, float bottom, float top) {
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    const auto take = [&](float x) { least = std::min(least, x), most = std::max(most, x); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        if (a.y >= bottom && a.y <= top) take(a.x);
        for (const float y : {bottom, top}) {
            if ((a.y < y) != (b.y < y) && a.y != b.y) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    if (least > most) return std::nullopt;
    return std::pair(least, most);
}

PixelBox BoxOf(std::span<const DrawVertex> vertices) {
    if (vertices.empty()) return {};
    float left = vertices[0].position.x, right = left, bottom = vertices[0].position.y, top = bottom;
    for (const DrawVertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(bottom)),
            static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(top))};
}

/// How far past its own pixels a stroke can change the picture.
int ReachOf(const DrawList& list, const Stroke& stroke) {
    if (stroke.paints == Stroke::kLight) return kLightReach;
    if (stroke.figure >= 0) return kEdge + static_cast<int>(std::ceil(list.figures[stroke.figure].style.width)) * 2 + 2;
    return kEdge;
}

}  // namespace

void Damage::Add(const DrawList& list, const FramePlan& plan) {
    if (list.screen != _screen || list.background != _background || list.ambient != _ambient) _isAll = true;
    _screen = list.screen;
    _background = list.background;
    _ambient = list.ambient;

    _current.clear();
    _currentPlaces.clear();
    for (std::size_t i = 0; i < list.strokes.size(); ++i) _current.push_back(MarkOf(list, plan, i, _currentPlaces));
    if (!_isAll) Compare();
    std::swap(_last, _current);
    std::swap(_lastPlaces, _currentPlaces);
}

std::optional<float> Damage::MovementSinceTaken() const {
    if (_isAll || _taken.size() != _last.size()) return std::nullopt;
    const auto isUnseen = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kUnseenShade; };
    float most = 0;
    for (std::size_t i = 0; i < _last.size(); ++i) {
        const StrokeMark &then = _taken[i], &now = _last[i];
        if (then.isLive || now.isLive || then.form != now.form || then.placeCount != now.placeCount) {
            return std::nullopt;
        }
        for (std::uint32_t v = 0; v < now.placeCount; ++v) {
            const Place &was = _takenPlaces[then.firstPlace + v], &is = _lastPlaces[now.firstPlace + v];
            const Pixel a = was.color, b = is.color;
            if (was.lit != is.lit || !isUnseen(a.r, b.r) || !isUnseen(a.g, b.g) || !isUnseen(a.b, b.b) ||
                !isUnseen(a.a, b.a)) {
                return std::nullopt;
            }
            most = std::max({most, glm::length(is.position - was.position), glm::length(is.texel - was.texel)});
        }
    }
    return most;
}

std::vector<PixelBox> Damage::Take() {
    std::vector<PixelBox> areas;
    if (_isAll) {
        if (!_screen.Empty()) areas.push_back(_screen);
    } else {
        areas = std::move(_pending);
    }
    _isAll = false;
    _pending.clear();
    _taken = _last;
    _takenPlaces = _lastPlaces;
    return areas;
}

void Damage::Mark(const PixelBox& box) {
    if (box.Empty()) return;
    // Only the part that no area holds yet is added, in pieces if need be: joining two boxes that overlap into the box
    // round both would draw again their corners, which did not change, through every layer beneath.
    std::erase_if(_pending, [&box](const PixelBox& area) { return area.Within(box) == area; });
    std::vector<PixelBox> parts{box}, rest;
    for (const PixelBox& area : _pending) {
        rest.clear();
        for (const PixelBox& part : parts) AddPartsOutside(part, area, rest);
        std::swap(parts, rest);
        if (parts.empty()) return;
    }
    _pending.insert(_pending.end(), parts.begin(), parts.end());
    while (JoinCheap()) {
    }
    while (_pending.size() > kMostAreas) JoinClosest();
}

void Damage::Absorb(PixelBox box) {
    // Whatever overlaps is taken in whole, so that the number of areas only falls.
    for (std::size_t i = 0; i < _pending.size();) {
        if (Overlap(_pending[i], box)) {
            box = box.Joined(_pending[i]);
            _pending[i] = _pending.back();
            _pending.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    _pending.push_back(box);
}

bool Damage::JoinCheap() {
    // Only pairs whose box meets no third area, so that the areas stay apart and their number falls.
    const auto isApart = [this](const PixelBox& joined, std::size_t a, std::size_t b) {
        for (std::size_t i = 0; i < _pending.size(); ++i) {
            if (i != a && i != b && Overlap(_pending[i], joined)) return false;
        }
        return true;
    };
    std::size_t bestA = 0, bestB = 0;
    std::int64_t bestWaste = kAreaWorth + 1;
    for (std::size_t a = 0; a < _pending.size(); ++a) {
        for (std::size_t b = a + 1; b < _pending.size(); ++b) {
            const PixelBox joined = _pending[a].Joined(_pending[b]);
            const std::int64_t waste = AreaOf(joined) - AreaOf(_pending[a]) - AreaOf(_pending[b]);
            if (waste < bestWaste && isApart(joined, a, b)) bestWaste = waste, bestA = a, bestB = b;
        }
    }
    if (bestWaste > kAreaWorth) return false;
    _pending[bestA] = _pending[bestA].Joined(_pending[bestB]);
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(bestB));
    return true;
}

void Damage::JoinClosest() {
    // The two whose joining draws the fewest pixels that did not change.
    std::size_t bestA = 0, bestB = 1;
    std::int64_t bestWaste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < _pending.size(); ++a) {
        for (std::size_t b = a + 1; b < _pending.size(); ++b) {
            const std::int64_t waste =
                AreaOf(_pending[a].Joined(_pending[b])) - AreaOf(_pending[a]) - AreaOf(_pending[b]);
            if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
    }
    const PixelBox joined = _pending[bestA].Joined(_pending[bestB]);
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(bestB));
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(bestA));
    Absorb(joined);
}

Damage::StrokeMark Damage::MarkOf(const DrawList& list, const FramePlan& plan, std::size_t number,
                                  std::vector<Place>& places) {
    const Stroke& stroke = list.strokes[number];
    // A stroke behind a cover paints nothing; the cover's going changes the whole screen anyway.
    if (plan.IsCovered(list, number)) return {};

    const auto vertices = std::span(list.vertices).subspan(stroke.firstVertex, stroke.vertexCount);
    const Slot& slot = *plan.Slots()[number];
    // What a stroke paints is its form, set where its vertices are, in their colours.
    const auto first = static_cast<std::uint32_t>(places.size());
    const Vec2 page(slot.page.width, slot.page.height);
    for (const DrawVertex& vertex : vertices) {
        places.push_back({vertex.position, vertex.uv * page, vertex.color, vertex.lit});
    }
    Hasher look;
    for (std::uint32_t index : std::span(list.indices).subspan(stroke.firstIndex, stroke.indexCount)) {
        look.Add(index - stroke.firstVertex);
    }
    look.Add(stroke.texture ? stroke.texture->Id() : 0u);
    look.Add(slot.page.id);
    look.Add(stroke.reduction.halvings);
    look.Add(stroke.reduction.twoThirds);
    look.Add(stroke.wrap);
    look.Add(stroke.paints);
    look.Add(stroke.clip);
    look.Add(stroke.lit);
    look.Add(stroke.effects);
    look.Add(stroke.mask);
    look.Add(stroke.masking);
    if (stroke.figure >= 0) look.Add(list.figures[stroke.figure].style);
    look.Add(stroke.figure);
    const std::uint64_t form = look.Value();
    look.Bytes(vertices.data(), vertices.size_bytes());

    const int reach = ReachOf(list, stroke);
    const PixelBox box = BoxOf(vertices).Grown(reach).Within(stroke.clip).Within(list.screen);
    StrokeMark mark{.look = look.Value(),
                    .form = form,
                    .box = box.Empty() ? PixelBox{} : box,
                    .isLive = stroke.effects.shine > 0,
                    .firstPlace = first,
                    .placeCount = static_cast<std::uint32_t>(vertices.size())};
    if (!box.Empty()) MarkBands(list, stroke, reach, mark);
    return mark;
}

void Damage::MarkBands(const DrawList& list, const Stroke& stroke, int reach, StrokeMark& mark) {
    // A turned picture's box holds much that it never touches; in bands, the boxes follow its slant.
    const PixelBox& box = mark.box;
    if (box.Height() < 2 * kBandHeight || stroke.indexCount / 3 > kMostBandedTriangles) return;
    const int count = std::min<int>(kMostBands, box.Height() / kBandHeight);
    const auto indices = std::span(list.indices).subspan(stroke.firstIndex, stroke.indexCount);
    std::int64_t banded = 0;
    for (int band = 0; band < count; ++band) {
        const int bottom = box.bottom + box.Height() * band / count,
                  top = box.bottom + box.Height() * (band + 1) / count;
        float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{list.vertices[indices[i]].position, list.vertices[indices[i + 1]].position,
                                     list.vertices[indices[i + 2]].position};
            const auto span = SpanWithin(corners, static_cast<float>(bottom - reach), static_cast<float>(top + reach));
            if (span) least = std::min(least, span->first), most = std::max(most, span->second);
        }
        PixelBox& part = mark.bands[mark.bandCount];
        if (least > most) continue;
        part = PixelBox{static_cast<int>(std::floor(least)) - reach, bottom, static_cast<int>(std::ceil(most)) + reach,
                        top}
                   .Within(box);
        if (part.Empty()) continue;
        banded += AreaOf(part);
        ++mark.bandCount;
    }
    // Not worth the areas that it takes unless it spares much.
    if (banded * 4 > AreaOf(box) * 3) mark.bandCount = 0;
}

void Damage::Compare() {
    const auto add = [this](const StrokeMark& mark) {
        if (mark.bandCount == 0) return Mark(mark.box.Within(_screen));
        for (int band = 0; band < mark.bandCount; ++band) Mark(mark.bands[band].Within(_screen));
    };
    const std::size_t shorter = std::min(_last.size(), _current.size());
    std::size_t first = 0;
    while (first < shorter && _last[first].IsSameAs(_current[first])) ++first;
    std::size_t after = 0;
    while (after < shorter - first && _last[_last.size() - 1 - after].IsSameAs(_current[_current.size() - 1 - after])) {
        ++after;
    }

    if (_last.size() == _current.size()) {
        // Each stroke keeps its place in the order, so only those that differ count.
        for (std::size_t i = first; i < _current.size() - after; ++i) {
            if (_last[i].IsSameAs(_current[i])) continue;
            add(_last[i]);
            add(_current[i]);
        }
        return;
    }
    // Strokes came or went: everything between the unchanged ends may now lie in another order.
    for (std::size_t i = first; i < _last.size() - after; ++i) add(_last[i]);
    for (std::size_t i = first; i < _current.size() - after; ++i) add(_current[i]);
}

}  // namespace engine
