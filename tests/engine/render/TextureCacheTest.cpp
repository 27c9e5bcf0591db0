/*
 * Plans whole frames of textures and checks how the cache places them: slots that keep apart,
 * memory that returns to its starting size, and one draw call for many small pictures. Each Show
 * refills the draw list and builds the plan against the one cache of the test, so earlier frames
 * affect later ones.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/render/FramePlan.h"

namespace engine {
namespace {

class TextureCacheTest : public testing::Test {
protected:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    /// No pixels are read until a frame is rasterised, so these need no files.
    static Textures MakeTextures(int count, int side) {
        Textures textures;
        for (int i = 0; i < count; ++i) textures.push_back(std::make_shared<Texture>("unread", side, side));
        return textures;
    }

    void Show(const Textures& textures, float sideOnScreen) {
        list.Reset(1280, 720);
        Painter painter(list);
        painter.SetView({{0, 0}, {1280, 720}});
        for (const auto& texture : textures) painter.DrawTexture(*texture, {{0, 0}, Vec2(sideOnScreen)}, {});
        plan.Build(list, cache);
    }

    // Compares each pair once. Slots on one page must differ by more than `side` along x or y: for
    // a side of 100, starts at 0 and 100 fail and 0 and 101 pass.
    void ExpectNoSlotsOverlap(int side) {
        const auto slots = plan.Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const bool apart =
                    std::abs(slots[i]->x - slots[j]->x) > side || std::abs(slots[i]->y - slots[j]->y) > side;
                ASSERT_TRUE(apart || slots[i]->page.id != slots[j]->page.id);
            }
        }
    }

    DrawList list;
    TextureCache cache;
    FramePlan plan;
};

TEST_F(TextureCacheTest, SceneAfterSceneCostsOneDrawCallAndNoMoreMemory) {
    // Measured before the first scene, so ten scenes of 150 new textures must fit in what the
    // cache holds from the start.
    const std::size_t bytes = cache.Bytes();
    for (int scene = 0; scene < 10; ++scene) {
        Show(MakeTextures(150, 200), 100);
        EXPECT_EQ(plan.Batches().size(), 1u);
        ExpectNoSlotsOverlap(100);
    }
    EXPECT_EQ(cache.Bytes(), bytes);
}

TEST_F(TextureCacheTest, AFrameTooRichForTheLargestAtlasStillGetsEverySlot) {
    Show(MakeTextures(120, 400), 400);
    EXPECT_EQ(plan.Slots().size(), 120u);
    ExpectNoSlotsOverlap(400);
}

TEST_F(TextureCacheTest, BackdropsGoOnceOutOfSight) {
    const std::size_t bytes = cache.Bytes();
    Show(MakeTextures(2, 1000), 1000);
    // Two backdrops add exactly their own pixels, with no padding around them.
    EXPECT_EQ(cache.Bytes(), bytes + 2 * 1000 * 1000 * sizeof(Pixel));
    // Frames that draw nothing still reach the cache through Build, which lets it drop what is no
    // longer shown.
    for (int frame = 0; frame < 400; ++frame) Show({}, 0);
    EXPECT_EQ(cache.Bytes(), bytes);
}

}  // namespace
}  // namespace engine
