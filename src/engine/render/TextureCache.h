#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// One texture of the graphics device: the atlas, or the home of a single picture.
struct Page {
    std::uint32_t id = 0;  ///< Never reused within a process.
    int width = 0;
    int height = 0;
    Wrap wrap = Wrap::Clamp;
};

/// Where one size of a picture lies.
struct Slot {
    /// Pictures in the atlas have their edge pixels repeated this far round them, so that filtering finds no neighbour.
    static constexpr int kAtlasMargin = 1;

    Page page;
    bool inAtlas = false;
    int x = 0;  ///< Of its top left pixel.
    int y = 0;
    /// A picture's coordinate becomes `uv * uvScale + uvOffset` on the page.
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
    bool uploaded = false;  ///< Set by the device.
    std::uint64_t lastUsed = 0;
};

/// Decides which pictures live on the graphics device, and where. It touches neither pixels nor the device.
///
/// Only the size at which a picture is seen is kept. Small pictures share one atlas, which is emptied and packed anew
/// when it is full; large and repeating ones get a page each, which goes once it has been out of sight for a while.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Finds a slot for each stroke of the frame. They are valid until the next call.
    std::span<Slot* const> Place(const DrawList& list);

    bool Holds(std::uint32_t pageId) const;
    std::size_t Bytes() const;

private:
    struct Packer;

    bool IsForAtlas(const Stroke& stroke, const DrawList& list) const;
    bool TryPlace(const DrawList& list);
    void Repack(const DrawList& list);
    void ResetAtlas(int width, int height);
    Slot* FindOrPack(const Stroke& stroke);
    Slot* FindOrMakePage(const Stroke& stroke);
    void EvictPages();

    Page _atlas;
    std::unique_ptr<Packer> _packer;
    std::unordered_map<std::uint64_t, Slot> _packed;
    std::unordered_map<std::uint64_t, Slot> _paged;
    std::vector<Slot*> _frameSlots;
    std::uint64_t _frame = 0;
};

}  // namespace engine
