/*
 * Checks which areas of the screen must be drawn again when one frame follows another. Show paints
 * a list of strokes, builds a plan from it and adds both to the Damage, which gathers changes
 * until Take hands out the areas and starts afresh. Change puts a Take between two frames, so that
 * the first picture, which counts as changed everywhere, does not hide the difference. Covers and
 * PixelsIn then judge the areas from both sides: enough is drawn, and not too much.
 */
#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

/// A filled box, as a sprite leaves it, in the pixels of a 1280x720 screen from the bottom left; or, when it is turned,
/// a slanting line from one corner to the other, as a turned picture leaves it.
struct Box {
    Rect where;
    Color color = Color::White();
    bool isTurned = false;
};

using Boxes = std::vector<Box>;

Rect At(float left, float bottom, float side = 50) { return Rect::FromCorner({left, bottom}, Vec2(side)); }

class DamageTest : public testing::Test {
protected:
    /// Gives the damage one frame that shows `boxes`, in that order.
    void Show(const Boxes& boxes, Color background = Color::Black()) {
        // The list and the plan are rebuilt for each frame; the comparison with earlier frames
        // rests on what damage has kept.
        list.Reset(1280, 720);
        list.background = background;
        Painter painter(list);
        painter.SetView({{0, 0}, {1280, 720}});
        for (const Box& box : boxes) {
            if (box.isTurned) {
                painter.DrawLine(box.where.min, box.where.max, box.color);
            } else {
                const Rect& r = box.where;
                painter.DrawQuad(Texture::White(), {{{r.min, {0, 0}, box.color},
                                                     {{r.max.x, r.min.y}, {1, 0}, box.color},
                                                     {r.max, {1, 1}, box.color},
                                                     {{r.min.x, r.max.y}, {0, 1}, box.color}}});
            }
        }
        plan.Build(list, cache);
        damage.Add(list, plan);
    }

    /// Shows `before`, then draws it, then shows `after`: what is left to draw.
    std::vector<PixelBox> Change(const Boxes& before, const Boxes& after) {
        Show(before);
        damage.Take();
        Show(after);
        return damage.Take();
    }

    static bool Covers(const std::vector<PixelBox>& areas, const Rect& box) {
        // A pixel is in an area when its centre is.
        const auto inside = [&areas](float x, float y) {
            // Left and bottom belong to an area, right and top do not, so two areas that share an
            // edge have no pixel in common.
            return std::ranges::any_of(areas, [&](const PixelBox& area) {
                return area.left <= x && x < area.right && area.bottom <= y && y < area.top;
            });
        };
        // Walks the pixel centres: a box of side 1 at (925, 525) is tested at the one point
        // (925.5, 525.5).
        for (float x = box.min.x + 0.5f; x < box.max.x; x += 1) {
            for (float y = box.min.y + 0.5f; y < box.max.y; y += 1) {
                if (!inside(x, y)) return false;
            }
        }
        return true;
    }

    // Adds up the areas one by one, so a pixel in two of them would count twice.
    static std::int64_t PixelsIn(const std::vector<PixelBox>& areas) {
        std::int64_t pixels = 0;
        for (const PixelBox& area : areas) pixels += static_cast<std::int64_t>(area.Width()) * area.Height();
        return pixels;
    }

    DrawList list;
    TextureCache cache;
    FramePlan plan;
    Damage damage;
};

TEST_F(DamageTest, TheFirstPictureIsDrawnWholeAndAStillOneNotAtAll) {
    const Boxes still{{At(100, 100)}, {At(600, 300)}};
    Show(still);
    EXPECT_EQ(damage.Take(), std::vector<PixelBox>{list.screen});
    for (int frame = 0; frame < 3; ++frame) {
        Show(still);
        EXPECT_TRUE(damage.Take().empty()) << "frame " << frame;
    }
}

TEST_F(DamageTest, EachChangeMarksWhereTheStrokeWasAndWhereItIs) {
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* name;
        Boxes before, after;
        std::vector<Rect> mustDraw;
    };
    // Where a box grows, its old place lies within the new one, so one rectangle is enough; a box
    // that moved needs both its places. Sending a box behind another changes no position, yet both
    // are marked, since their overlap looks different.
    const std::vector<Case> cases{
        {"moved", {{At(100, 100)}, {At(900, 500)}}, {{At(300, 120)}, {At(900, 500)}}, {At(100, 100), At(300, 120)}},
        {"recoloured", {{At(100, 100)}, {At(900, 500)}}, {{At(100, 100), red}, {At(900, 500)}}, {At(100, 100)}},
        {"grown", {{At(100, 100)}, {At(900, 500)}}, {{At(100, 100, 80)}, {At(900, 500)}}, {At(100, 100, 80)}},
        {"destroyed", {{At(100, 100)}, {At(900, 500)}}, {{At(900, 500)}}, {At(100, 100)}},
        {"made", {{At(900, 500)}}, {{At(100, 100)}, {At(900, 500)}}, {At(100, 100)}},
        {"sent behind",
         {{At(100, 100)}, {At(120, 120), red}},
         {{At(120, 120), red}, {At(100, 100)}},
         {At(100, 100), At(120, 120)}},
    };
    for (const Case& c : cases) {
        const std::vector<PixelBox> areas = Change(c.before, c.after);
        for (const Rect& box : c.mustDraw) EXPECT_TRUE(Covers(areas, box)) << c.name;
        // Only the neighbourhood of what changed is drawn, and the unchanged box far away is not.
        EXPECT_LT(PixelsIn(areas), 1280 * 720 / 10) << c.name;
        // In the case left out here no box stands at (900, 500), so there is no unchanged one to
        // look for.
        if (std::string_view(c.name) != "sent behind") EXPECT_FALSE(Covers(areas, At(925, 525, 1))) << c.name;
    }
}

TEST_F(DamageTest, WhatNeitherOfTwoOverlappingChangesTouchesIsNotDrawn) {
    // Two boxes that overlap by a corner move a little: the areas hold both, but not the corners of the box round them.
    const Boxes before{{At(100, 100, 300)}, {At(350, 350, 300)}};
    // The boxes now span 104 to 404 and 354 to 654. One box round both would hold (150, 600) and
    // (600, 150), though neither stroke comes near them.
    const Boxes after{{At(104, 100, 300)}, {At(354, 350, 300)}};
    const std::vector<PixelBox> areas = Change(before, after);
    for (const Box& box : after) EXPECT_TRUE(Covers(areas, box.where));
    EXPECT_FALSE(Covers(areas, At(150, 600, 1)));
    EXPECT_FALSE(Covers(areas, At(600, 150, 1)));
    // No pair may share a pixel, because a translucent stroke drawn twice in one place would come
    // out too strong. With j below i each pair is looked at once.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(areas[i].Within(areas[j]).Empty()) << i << " and " << j;
    }
}

TEST_F(DamageTest, ATurnedStrokeMarksTheBandsThatItCrossesNotItsWholeBox) {
    const Rect slant = Rect::FromCorner({100, 100}, {500, 500});
    // The second line starts 10 further right, so its points have x = y + 10: (112, 102) and (360,
    // 350) lie on it, (598, 598) on the first.
    const Rect moved = Rect::FromCorner({110, 100}, {500, 500});
    const std::vector<PixelBox> areas = Change({{slant, Color::White(), true}}, {{moved, Color::White(), true}});
    // The line's own pixels, at both ends and in the middle, are drawn again.
    for (const Vec2& point : {Vec2(112, 102), Vec2(360, 350), Vec2(598, 598)}) {
        EXPECT_TRUE(Covers(areas, Rect::FromCorner(point, {1, 1}))) << point.x;
    }
    // Far from the line within its box nothing changed.
    EXPECT_FALSE(Covers(areas, At(500, 150, 1)));
    EXPECT_FALSE(Covers(areas, At(150, 500, 1)));
    EXPECT_LT(PixelsIn(areas), 510 * 500 / 2);
}

TEST_F(DamageTest, ChangesAddUpUntilTheyAreDrawn) {
    Show({{At(100, 100)}, {At(900, 500)}});
    damage.Take();
    Show({{At(200, 100)}, {At(900, 500)}});
    // No Take comes between these two frames, so the second must add to the first one's areas, not
    // replace them.
    Show({{At(200, 100)}, {At(1000, 500)}});
    const std::vector<PixelBox> areas = damage.Take();
    for (const Rect& box : {At(100, 100), At(200, 100), At(900, 500), At(1000, 500)}) EXPECT_TRUE(Covers(areas, box));
}

TEST_F(DamageTest, TheWholeScreenWhenItsBackgroundChangesOrItIsAskedFor) {
    const Boxes boxes{{At(100, 100)}};
    Show(boxes);
    damage.Take();
    Show(boxes, Color::White());
    EXPECT_EQ(damage.Take(), std::vector<PixelBox>{list.screen});
    Show(boxes, Color::White());
    damage.MarkAll();
    EXPECT_EQ(damage.Take(), std::vector<PixelBox>{list.screen});
}

TEST_F(DamageTest, ManyChangesGiveAFewAreasThatNeverOverlap) {
    Boxes before, after;
    for (int i = 0; i < 40; ++i) {
        // The two remainders scatter the boxes without chance. Even a box at the largest
        // remainders, moved by (7, 3), would end at 1236 across and 682 up, so Covers asks for no
        // pixel outside the screen.
        const float x = static_cast<float>((i * 197) % 1200), y = static_cast<float>((i * 89) % 650);
        before.push_back({At(x, y, 30)});
        after.push_back({At(x + 7, y + 3, 30)});
    }
    const std::vector<PixelBox> areas = Change(before, after);
    // Eighty places, old and new, must be merged into at most this many areas.
    EXPECT_LE(areas.size(), Damage::kMostAreas);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(areas[i].Within(areas[j]).Empty()) << i << " and " << j;
    }
    for (const Box& box : after) EXPECT_TRUE(Covers(areas, box.where));
    for (const Box& box : before) EXPECT_TRUE(Covers(areas, box.where));
}

TEST_F(DamageTest, MovementCountsFromTheLastPictureTakenAndOnlyWhenMovingIsAllThatChanged) {
    const Color red{1, 0, 0, 1};
    const Boxes start{{At(100, 100)}, {At(600, 300)}, {Rect::FromCorner({200, 200}, {300, 300}), Color::White(), true}};
    struct Case {
        const char* name;
        std::vector<Boxes> frames;
        // Empty when something other than movement changed, such as colour, count or order.
        std::optional<float> movement;
    };
    // The expected value is the farthest that a corner went. From (100, 100) to (101, 103) it is
    // the root of 1 + 9, about 3.16, and not the 1 + 3 of the single steps; a side grown from 50
    // to 52 moves the far corner by (2, 2), about 2.83. A colour that differs by one level of 255
    // still passes as the same.
    const std::vector<Case> cases{
        {"still", {start}, 0.0f},
        {"slid", {{{At(102, 100)}, start[1], start[2]}}, 2.0f},
        {"slid twice",
         {{{At(101, 100)}, start[1], start[2]}, {{At(101, 103)}, start[1], start[2]}},
         std::hypot(1.0f, 3.0f)},
        {"there and back", {{{At(110, 100)}, start[1], start[2]}, start}, 0.0f},
        {"turned", {{start[0], start[1], {Rect::FromCorner({200, 200}, {300, 304}), Color::White(), true}}}, 4.0f},
        {"grown", {{{At(100, 100, 52)}, start[1], start[2]}}, std::hypot(2.0f, 2.0f)},
        {"recoloured", {{{At(100, 100), red}, start[1], start[2]}}, std::nullopt},
        {"shaded by a level", {{{At(101, 100), {1, 1, 254 / 255.0f, 1}}, start[1], start[2]}}, 1.0f},
        {"made", {{start[0], start[1], start[2], {At(900, 500)}}}, std::nullopt},
        {"destroyed", {{start[0], start[1]}}, std::nullopt},
        {"sent behind", {{start[2], start[1], start[0]}}, std::nullopt},
    };
    for (const Case& c : cases) {
        Show(start);
        damage.Take();
        for (const Boxes& frame : c.frames) Show(frame);
        const std::optional<float> movement = damage.MovementSinceTaken();
        // Stops the test on a mismatch, since the next line reads both values.
        ASSERT_EQ(movement.has_value(), c.movement.has_value()) << c.name;
        if (movement) EXPECT_NEAR(*movement, *c.movement, 0.05f) << c.name;
        // Once taken, the picture on the screen is the one to move from.
        damage.Take();
        // This holds even for the cases whose change was no movement.
        EXPECT_EQ(damage.MovementSinceTaken(), 0.0f) << c.name;
    }
    Show(start);
    damage.MarkAll();
    EXPECT_FALSE(damage.MovementSinceTaken()) << "drawn whole";
}

}  // namespace
}  // namespace engine
