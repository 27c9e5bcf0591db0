/*
 * Gives each stroke of a frame a slot, in the shared atlas or on a page of its own. Place first
 * tries to fit the frame into what is there; if the atlas is full, Repack empties it, chooses its
 * size and places the frame again. Slots are kept in two maps under the same kind of key, one for
 * the atlas and one for pages, and while a key has a page, its strokes use that. The slots in use
 * are then stamped with the frame number, by which EvictPages tells idle pages from live ones.
 */
#include "engine/render/TextureCache.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_set>

namespace engine {
namespace {

struct Size {
    int width, height;
    std::int64_t Area() const { return std::int64_t{width} * height; }
};

constexpr std::array<Size, 3> kAtlasSizes{{{2048, 2048}, {4096, 2048}, {4096, 4096}}};
/// An atlas that starts fuller than this would soon have to be packed again.
constexpr double kFreshAtlasFill = 0.55;
/// A few more draw calls cost far less than a larger atlas, which takes memory and a long frame to make.
constexpr std::size_t kMostLeftOutOfAtlas = 8;
// With a margin on both sides this comes to 2002, which still fits the shortest atlas side of
// 2048.
constexpr int kLongestPackedSide = 2000;
/// A picture with more pixels than this share of the screen is a backdrop, and worth a draw call of its own.
constexpr double kBackdropShare = 0.4;
constexpr std::uint64_t kIdlePageFrames = 300;
constexpr std::size_t kIdlePageBytes = 12u << 20;

std::uint32_t NextPageId() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

std::size_t BytesOf(const Page& page) { return sizeof(Pixel) * page.width * page.height; }

// The texture id fills the upper 32 bits, the halvings start at bit 2, and the low two bits hold
// the two-thirds step and the wrap. Texture 5, halved once and clamped, gets 5 << 32 | 4.
std::uint64_t KeyOf(const Stroke& stroke) {
    return std::uint64_t{stroke.texture->Id()} << 32 | static_cast<unsigned>(stroke.reduction.halvings) << 2 |
           (stroke.reduction.twoThirds ? 2u : 0u) | (stroke.wrap == Wrap::Repeat ? 1u : 0u);
}

Size SizeOf(const Stroke& stroke) {
    return {stroke.reduction.Side(stroke.texture->Width()), stroke.reduction.Side(stroke.texture->Height())};
}

// A repeating picture would run into its neighbours in an atlas. On a 1920 by 1080 screen the area
// limit is 829,440 pixels, so 1000 by 800 goes in and 1000 by 900 does not.
bool BelongsInAtlas(const Stroke& stroke, const PixelBox& screen) {
    const Size size = SizeOf(stroke);
    return stroke.wrap == Wrap::Clamp && std::max(size.width, size.height) <= kLongestPackedSide &&
           static_cast<double>(size.Area()) <= kBackdropShare * screen.Width() * screen.Height();
}

bool HasRoom(Size atlas, double area) { return area <= kFreshAtlasFill * static_cast<double>(atlas.Area()); }

Slot MakeSlot(const Stroke& stroke, const Page& page, int x, int y) {
    const Vec2 pageSize(page.width, page.height);
    // Reducing rounds sides up, so the picture may end part of the way through its last pixel.
    const Vec2 exact = Vec2(stroke.texture->Width(), stroke.texture->Height()) * stroke.reduction.Scale();
    // At y = 1 on a page 2048 high, a clamped picture 100 high gets a v scale of -100/2048 and an
    // offset of 101/2048, so v = 1 lands on its top edge at 1/2048.
    const Vec2 extent = stroke.wrap == Wrap::Repeat ? pageSize : exact;
    // Pages hold their top row first, while a picture's v runs upwards.
    return {.page = page,
            .x = x,
            .y = y,
            .uvScale = Vec2(extent.x, -extent.y) / pageSize,
            .uvOffset = Vec2(static_cast<float>(x), static_cast<float>(y) + extent.y) / pageSize};
}

}  // namespace

// The context points into nodes, so nodes must not be resized, nor the object copied, while the
// packer is in use.
struct TextureCache::Packer {
    explicit Packer(const Page& page) : nodes(page.width) {
        stbrp_init_target(&context, page.width, page.height, nodes.data(), page.width);
    }

    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

TextureCache::TextureCache() { ResetAtlas(kAtlasSizes[0].width, kAtlasSizes[0].height); }

TextureCache::~TextureCache() = default;

std::span<Slot* const> TextureCache::Place(const DrawList& list) {
    ++_frame;
    if (!TryPlace(list)) Repack(list);
    for (Slot* slot : _frameSlots) slot->lastUsed = _frame;
    EvictPages();
    return _frameSlots;
}

bool TextureCache::Holds(std::uint32_t pageId) const {
    return pageId == _atlas.id ||
           std::ranges::any_of(_paged, [pageId](const auto& entry) { return entry.second.page.id == pageId; });
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = BytesOf(_atlas);
    for (const auto& [key, slot] : _paged) bytes += BytesOf(slot.page);
    return bytes;
}

bool TextureCache::IsForAtlas(const Stroke& stroke, const DrawList& list) const {
    return BelongsInAtlas(stroke, list.screen) && !_paged.contains(KeyOf(stroke));
}

bool TextureCache::TryPlace(const DrawList& list) {
    _frameSlots.clear();
    for (const Stroke& stroke : list.strokes) {
        Slot* slot = IsForAtlas(stroke, list) ? FindOrPack(stroke) : FindOrMakePage(stroke);
        if (!slot) return false;
        _frameSlots.push_back(slot);
    }
    return true;
}

void TextureCache::Repack(const DrawList& list) {
    std::vector<const Stroke*> wanted;
    std::unordered_set<std::uint64_t> seen;
    double area = 0;
    for (const Stroke& stroke : list.strokes) {
        if (!IsForAtlas(stroke, list) || !seen.insert(KeyOf(stroke)).second) continue;
        wanted.push_back(&stroke);
        area += static_cast<double>(SizeOf(stroke).Area());
    }

    std::ranges::stable_sort(wanted, {}, [](const Stroke* stroke) { return SizeOf(*stroke).Area(); });
    // The list runs from small to large, so the largest leaves first. With 2,500,000 pixels wanted
    // and a limit of about 2,306,867, giving a page to one picture of 300,000 is enough to keep
    // the smallest atlas.
    for (std::size_t left = kMostLeftOutOfAtlas; left > 0 && !HasRoom(kAtlasSizes.front(), area); --left) {
        area -= static_cast<double>(SizeOf(*wanted.back()).Area());
        FindOrMakePage(*wanted.back());
        wanted.pop_back();
    }

    const auto roomy = std::ranges::find_if(kAtlasSizes, [area](Size size) { return HasRoom(size, area); });
    const Size size = roomy != kAtlasSizes.end() ? *roomy : kAtlasSizes.back();
    ResetAtlas(size.width, size.height);

    // Tallest first packs best. Whatever does not fit even so costs a draw call, but is still drawn.
    std::ranges::stable_sort(wanted, std::greater{}, [](const Stroke* stroke) { return SizeOf(*stroke).height; });
    for (const Stroke* stroke : wanted) {
        if (!FindOrPack(*stroke)) FindOrMakePage(*stroke);
    }
    // Atlas slots gathered by the failed attempt pointed into the map that ResetAtlas cleared, so
    // the whole frame is collected anew. This cannot fail, as each wanted stroke now has a place.
    TryPlace(list);
}

void TextureCache::ResetAtlas(int width, int height) {
    // An atlas of the same size keeps its id, while its slots start again as not uploaded.
    if (width != _atlas.width || height != _atlas.height) _atlas = {NextPageId(), width, height};
    _packer = std::make_unique<Packer>(_atlas);
    _packed.clear();
}

Slot* TextureCache::FindOrPack(const Stroke& stroke) {
    const std::uint64_t key = KeyOf(stroke);
    if (const auto found = _packed.find(key); found != _packed.end()) return &found->second;

    const Size size = SizeOf(stroke);
    stbrp_rect rect{};
    rect.w = size.width + 2 * Slot::kAtlasMargin;
    rect.h = size.height + 2 * Slot::kAtlasMargin;
    if (!stbrp_pack_rects(&_packer->context, &rect, 1)) return nullptr;
    Slot& slot = _packed[key] = MakeSlot(stroke, _atlas, rect.x + Slot::kAtlasMargin, rect.y + Slot::kAtlasMargin);
    slot.inAtlas = true;
    return &slot;
}

Slot* TextureCache::FindOrMakePage(const Stroke& stroke) {
    const auto [entry, isNew] = _paged.try_emplace(KeyOf(stroke));
    if (isNew) {
        const Size size = SizeOf(stroke);
        entry->second = MakeSlot(stroke, {NextPageId(), size.width, size.height, stroke.wrap}, 0, 0);
    }
    return &entry->second;
}

void TextureCache::EvictPages() {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;  // When last used, and the key.
    for (const auto& [key, slot] : _paged) {
        if (slot.lastUsed != _frame) idle.emplace_back(slot.lastUsed, key);
    }
    std::ranges::sort(idle, std::greater{});
    std::size_t bytes = 0;
    // Newest first, so the oldest go once the sum passes 12 MiB: of idle pages of 8, 6 and 1 MiB,
    // only the first stays. The keys were gathered beforehand because erasing would upset a loop
    // over the map itself.
    for (const auto& [lastUsed, key] : idle) {
        bytes += BytesOf(_paged.at(key).page);
        if (bytes > kIdlePageBytes || _frame - lastUsed > kIdlePageFrames) _paged.erase(key);
    }
}

}  // namespace engine
