/*
 * Checks that drawing only the changed areas ends in the same pixels as drawing everything.
 * Compose turns a Scene into a draw list and a plan; ExpectSamePixels sends a series of scenes
 * through one device, each limited to the areas that the Damage gives, and then draws the last
 * scene whole on a second device. List and plan are shared, so that scene is composed again with
 * the second device's own cache before it is drawn there.
 */
#include <gtest/gtest.h>

#include "engine/render/Damage.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

/// Translucent boxes that overlap, so that a pixel drawn twice, or one left out, shows.
struct Scene {
    Vec2 moving;
    Color movingColor{0.2f, 0.6f, 0.9f, 0.5f};
    bool withThird = true;
    /// How far right a long slanting line lies, which is marked in bands.
    float slant = 0;
    /// Whether a box cut by a mask lies in the moving box's way.
    bool withMasked = false;
};

void DrawFilled(Painter& painter, const Rect& r, Color color) {
    painter.DrawQuad(Texture::White(), {{{r.min, {0, 0}, color},
                                         {{r.max.x, r.min.y}, {1, 0}, color},
                                         {r.max, {1, 1}, color},
                                         {{r.min.x, r.max.y}, {0, 1}, color}}});
}

class PartialDrawingTest : public testing::Test {
protected:
    // The context must be there before a test makes its first device.
    PartialDrawingTest() { gl::Context::UseOffscreen(); }

    /// Each device keeps its own pictures, so each has its own cache.
    void Compose(const Scene& scene, TextureCache& cache) {
        list.Reset(320, 180);
        list.background = {0.1f, 0.1f, 0.1f, 1};
        Painter painter(list);
        painter.SetView({{0, 0}, {320, 180}});
        painter.DrawBox(Rect::FromCorner({40, 30}, {120, 90}), {0.9f, 0.3f, 0.1f, 0.6f});
        painter.DrawBox(Rect::FromCorner(scene.moving, {60, 60}), scene.movingColor);
        if (scene.withThird) painter.DrawBox(Rect::FromCorner({200, 100}, {50, 50}), {0.3f, 0.9f, 0.2f, 0.7f});
        if (scene.withMasked) {
            // Of the box's 120 to 220 across, the mask leaves 150 to 190 visible, right in the
            // path of the moving box.
            const int mask = painter.RecordMask(
                [&] { DrawFilled(painter, Rect::FromCorner({150, 40}, {40, 100}), Color::White()); });
            // The scope closes before the line below is drawn, so the mask applies to this box
            // alone.
            const Painter::Scope scope(painter);
            painter.SetMask(mask, MaskMode::Inside);
            DrawFilled(painter, Rect::FromCorner({120, 70}, {100, 50}), {0.9f, 0.2f, 0.7f, 0.8f});
        }
        painter.DrawLine({20 + scene.slant, 10}, {260 + scene.slant, 170}, {0.9f, 0.9f, 0.9f, 0.8f});
        plan.Build(list, cache);
    }

    /// Draws the scenes one after another, each only where it changed, and then the last one whole on another device.
    void ExpectSamePixels(const std::vector<Scene>& scenes) {
        // This device must live through the whole loop: outside the areas it is given, its picture
        // has to be the one left by the scenes before.
        gl::Device kept(gl::Device::Output::Memory);
        TextureCache keptCache;
        for (const Scene& scene : scenes) {
            Compose(scene, keptCache);
            damage.Add(list, plan);
            kept.Draw(list, plan, keptCache, damage.Take());
        }
        const Bitmap partly = kept.ReadBack(list.screen);

        gl::Device fresh(gl::Device::Output::Memory);
        TextureCache freshCache;
        Compose(scenes.back(), freshCache);
        fresh.Draw(list, plan, freshCache, std::array{list.screen});
        const Bitmap whole = fresh.ReadBack(list.screen);

        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                const Pixel a = partly.At(x, y), b = whole.At(x, y);
                // Equality is exact: a seam or a double blend of a single level already counts.
                // Alpha is left out.
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differing, 0);
    }

    DrawList list;
    FramePlan plan;
    Damage damage;
};

TEST_F(PartialDrawingTest, DrawingOnlyWhatChangedGivesTheWholePicture) {
    const Scene start{.moving = {100, 60}};
    // At (180, 90) the moving box spans 180 to 240 and overlaps the third one, which starts at
    // 200, so the redrawn areas cut through boxes that did not change.
    const std::vector<std::pair<const char*, std::vector<Scene>>> cases{
        {"still", {start, start}},
        {"moved across the others", {start, {.moving = {130, 80}}, {.moving = {180, 90}}}},
        {"recoloured", {start, {.moving = {100, 60}, .movingColor = {0.8f, 0.8f, 0.1f, 0.3f}}}},
        {"one destroyed", {start, {.moving = {100, 60}, .withThird = false}}},
        {"one made", {{.moving = {100, 60}, .withThird = false}, start}},
        {"moved across a masked box",
         {{.moving = {100, 60}, .withMasked = true},
          {.moving = {130, 80}, .withMasked = true},
          {.moving = {170, 60}, .withMasked = true}}},
        {"a slanting line moved", {start, {.moving = {100, 60}, .slant = 3.5f}, {.moving = {100, 60}, .slant = 9}}},
    };
    for (const auto& [name, scenes] : cases) {
        SCOPED_TRACE(name);
        // Each series starts on a new device. Without this reset its first scene would be compared
        // with the last one of the series before, and what the two have in common would not be
        // drawn.
        damage = {};
        ExpectSamePixels(scenes);
    }
}

}  // namespace
}  // namespace engine
