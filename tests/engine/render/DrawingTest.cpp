/*
 * Draws small scenes and compares pixels of the result with expected colours. Show builds a scene
 * from text and gives its sprites plain squares named after their colour; At runs one frame,
 * captures the stage and reads the pixel under a point of the world. A test therefore changes the
 * scene first and asks afterwards, and a loop over separate scenes removes or hides one before it
 * shows the next. The last tests compare a whole row of pixels and a whole picture instead.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// Allows 2 levels of difference in each colour, for rounding; alpha is not compared.
MATCHER_P(Looks, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    *result_listener << Format("is {} {} {}", arg.r, arg.g, arg.b);
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b);
}

// A game with a screen of 320x180 and one camera on black, so that a point where nothing is drawn
// reads as kBlack.
class DrawingTest : public GameTest {
protected:
    DrawingTest() {
        Screen::SetPixels({320, 180});
        camera = Spawn("Camera: {background: '#000000'}")->GetComponent<Camera>();
    }

    /// Spawns the children, and gives each renderer without a sprite a square, 2 across, in the colour of its name.
    Ref<Object> Show(const std::string& children) {
        const Ref<Object> root = Spawn("children: {" + children + "}");
        for (const auto& renderer : root->GetComponentsInDescendants<SpriteRenderer>()) {
            const std::string& name = renderer->GetObject().Name();
            const Pixel color = name == "Red" ? kRed : name == "Green" ? kGreen : kBlue;
            // 200 pixels make 2 units, so 100 pixels make one; a sprite that the scene names
            // itself is kept.
            if (!renderer->Sprite()) renderer->SetSprite(Sprite::FromPixels(*root, Bitmap(200, 200, color)));
        }
        return root;
    }

    Pixel At(Vec2 world) {
        // A change to the scene reaches the picture with the next frame, so one is run before each
        // reading; two readings are thus a frame apart.
        Step();
        const Vec2i pixel = drive::WorldToPixel(world);
        return Use<Stage>().Capture().At(pixel.x, pixel.y);
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, GreenIsInFrontByEachRuleOfTheOrder) {
    // Several scenes give the losing side the advantage in a weaker rule: a layer beats an order
    // of 9, an order beats depth, and depth beats being made later. Red raised by 0.5 still spans
    // -0.5 to 1.5, so both squares cover the point that is read.
    for (const char* scene : {
             "Red: {SpriteRenderer: {}}, Green: {SpriteRenderer: {}}",
             "Green: {SpriteRenderer: {layer: ItemOrCharacter}}, Red: {SpriteRenderer: {order: 9}}",
             "Green: {SpriteRenderer: {order: 1}, position: [0, 0, 5]}, Red: {SpriteRenderer: {}}",
             "Green: {SpriteRenderer: {}}, Red: {SpriteRenderer: {}, position: [0, 0, 5]}",
             // Only loose items sort by height.
             "Red: {SpriteRenderer: {}}, Green: {SpriteRenderer: {}, position: [0, 0.5]}",
             "Green: {SpriteRenderer: {layer: ChildView}}, Red: {SpriteRenderer: {layer: ChildView}, position: [0, "
             "0.5]}",
             "Green: {SortingGroup: {}, SpriteRenderer: {}}, Red: {SortingGroup: {}, SpriteRenderer: {}, position: [0, "
             "0.5]}",
             // A group holds its members back, nested ones too, unless they sort at the root.
             "Green: {SpriteRenderer: {order: 1}}, Red: {SortingGroup: {}, SpriteRenderer: {layer: UI}}",
             "Green: {SpriteRenderer: {order: 1}},"
             "Box: {SortingGroup: {}, children: {Red: {SortingGroup: {layer: Dragging}, SpriteRenderer: {}}}}",
             "Red: {SpriteRenderer: {order: 1}},"
             "Box: {SortingGroup: {}, children: {Green: {SortingGroup: {order: 2, atRoot: true}, SpriteRenderer: {}}}}",
             "Red: {SpriteRenderer: {order: 1}}, Green: {SortingGroup: {enabled: false}, SpriteRenderer: {order: 2}}",
         }) {
        const Ref<Object> root = Show(scene);
        EXPECT_THAT(At({0, 0}), Looks(kGreen)) << scene;
        root->Destroy();
    }
}

TEST_F(DrawingTest, MasksCutWhatIsInTheirGroupAndRange) {
    struct Case {
        const char* scene;
        // Read at (0, 0), which a mask without a size covers, and at (0.75, 0), which it leaves
        // free although the red square spans it.
        Pixel centre, edge;
    };
    // An Inside sprite that no mask reaches shows nowhere. In the last scene A reaches up to order
    // 0 and governs Red, while B begins at order 1 and governs Green; each sprite shows within its
    // own mask, Red in the middle and Green round 0.75.
    for (const auto& [scene, centre, edge] : std::initializer_list<Case>{
             {"Mask: {SpriteMask: {}}, Red: {SpriteRenderer: {masking: Inside}}", kRed, kBlack},
             {"Mask: {SpriteMask: {}}, Red: {SpriteRenderer: {masking: Outside}}", kBlack, kRed},
             {"Mask: {SpriteMask: {}}, Red: {SpriteRenderer: {}}", kRed, kRed},
             {"Mask: {SpriteMask: {}, SortingGroup: {}}, Red: {SpriteRenderer: {masking: Inside}}", kBlack, kBlack},
             {"Mask: {SpriteMask: {}, SortingGroup: {}, children: {Red: {SortingGroup: {}, SpriteRenderer: {masking: "
              "Inside}}}}",
              kRed, kBlack},
             {"Mask: {SpriteMask: {front: {order: 1}}}, Red: {SpriteRenderer: {masking: Outside, order: 2}}", kRed,
              kRed},
             {"A: {SpriteMask: {front: {order: 0}}}, B: {SpriteMask: {size: 0.4, back: {order: 1}}, position: [0.75, "
              "0]},"
              "Red: {SpriteRenderer: {masking: Inside}}, Green: {SpriteRenderer: {masking: Inside, order: 1}}",
              kRed, kGreen},
         }) {
        const Ref<Object> root = Show(scene);
        EXPECT_THAT(At({0, 0}), Looks(centre)) << scene;
        EXPECT_THAT(At({0.75f, 0}), Looks(edge)) << scene;
        root->Destroy();
    }
}

TEST_F(DrawingTest, OneOutlineGoesRoundAWholeGroupAndOnlyTheCopyOfTheMaterialHasIt) {
    const Ref<Object> root = Show(
        "Group: {SortingGroup: {}, children: {Red: {SpriteRenderer: {}}, Blue: {SpriteRenderer: {}, position: [1, "
        "0]}}},"
        "Other: {SpriteRenderer: {}, position: [-4, 0]}");
    for (const auto& renderer : root->FindChild("Group")->GetComponentsInDescendants<Renderer>()) {
        // Each part gets its own copy, made before the outline is switched on; a change to the
        // shared material would outline Other as well.
        const Ref<Material> copy = renderer->SharedMaterial()->Copy(*renderer);
        copy->SetKeyword("_ENABLEOUTEROUTLINE_ON", true);
        copy->SetFloat("_OuterOutlineWidth", 0.2f);
        copy->SetNamedColor("_OuterOutlineColor", {0, 1, 0, 1});
        renderer->SetMaterial(copy);
    }
    // Red spans -1 to 1 and Blue 0 to 2, so the group ends at -1 and 2 and its outline at -1.2 and
    // 2.2. Outlined by itself, Blue would paint -0.2 to 0 green, which is why -0.1 must stay red.
    EXPECT_THAT(At({-1.1f, 0}), Looks(kGreen));
    EXPECT_THAT(At({2.1f, 0}), Looks(kGreen));
    EXPECT_THAT(At({2.3f, 0}), Looks(kBlack));
    EXPECT_THAT(At({-0.1f, 0}), Looks(kRed)) << "where the parts meet";
    EXPECT_THAT(At({-2.9f, 0}), Looks(kBlack));
}

TEST_F(DrawingTest, LightsTintTheWorldButNotPopupsOrUnlitMaterials) {
    Show(
        "Night: {Light: {shape: Global, intensity: 0.4}},"
        "Dark: {SpriteRenderer: {}, position: [-5, 0]},"
        "Unlit: {SpriteRenderer: {material: materials/unlit}, position: [-2, 0]},"
        "Popup: {SortingGroup: {layer: UI}, SpriteRenderer: {}, position: [1, 0]},"
        "Lit: {SpriteRenderer: {}, position: [4, 0]}");
    for (const bool lamp : {false, true}) {
        if (lamp) Show("Lamp: {Light: {intensity: 0.4, innerRadius: 0.5, radius: 1}, position: [4, 0]}");
        EXPECT_THAT(At({-5, 0}), Looks(Pixel{0, 0, 102}));
        EXPECT_THAT(At({-2, 0}), Looks(kBlue));
        EXPECT_THAT(At({1, 0}), Looks(kBlue));
        // The global light leaves 0.4 * 255 = 102 of the blue; the lamp adds its own 0.4, which
        // makes 204. With a radius of 1 round x = 4 it does not reach the other points.
        EXPECT_THAT(At({4, 0}), Looks(lamp ? Pixel{0, 0, 204} : Pixel{0, 0, 102}));
    }
}

TEST_F(DrawingTest, APictureIsUprightAndItsBoundsFollowAtOnce) {
    Bitmap pixels(200, 100, kRed);
    pixels.Paste(Bitmap(100, 50, kGreen), 0, 0);
    const auto renderer = Show("Card: {SpriteRenderer: {}}")->GetComponentInDescendants<SpriteRenderer>();
    // Bitmap rows run from the top, so the green part is the upper left quarter. With the pivot at
    // {0, 0} the card spans 0 to 2 across and 0 to 1 up, and that quarter holds (0.5, 0.75).
    renderer->SetSprite(Sprite::FromPixels(*renderer, pixels, {0, 0}));
    EXPECT_THAT(At({0.5f, 0.75f}), Looks(kGreen));
    EXPECT_THAT(At({0.5f, 0.25f}), Looks(kRed));

    renderer->SetFlipX(true);
    renderer->GetObject().Parent()->SetLocalScale(2);
    // Flipping mirrors the card about its pivot to -2 to 0, and the parent's scale doubles that to
    // -4 to 0. No frame is run before the question: bounds must not wait for one.
    EXPECT_EQ(renderer->Bounds(), (Rect{{-4, 0}, {0, 2}}));
    // (-1, 1.5) halves to (-0.5, 0.75) and mirrors to (0.5, 0.75), the green point from before.
    EXPECT_THAT(At({-1, 1.5f}), Looks(kGreen));

    renderer->GetObject().SetLocalScale(0);
    EXPECT_THAT(At({0, 0}), Looks(kBlack));
}

TEST_F(DrawingTest, OnlyAWholeOpaqueCoverSparesWhatIsBehindItAndNothingIsMissingWhenItLifts) {
    const Ref<Object> root = Show("Red: {SpriteRenderer: {}}, Green: {SpriteRenderer: {}}");
    // Each is more than one frame uploads behind a cover.
    for (const auto& renderer : root->GetComponentsInDescendants<SpriteRenderer>()) {
        const Pixel color = renderer->GetObject().Name() == "Red" ? kRed : kGreen;
        renderer->SetSprite(Sprite::FromPixels(*root, Bitmap(1600, 1600, color)));
    }
    struct Case {
        const char* cover;
        Pixel seen;
        bool spares;
    };
    // An alpha of 0x80 is 128 of 255: it lets 127 of the green through and adds 128 of blue. The
    // third cover ends at 0.4 of the width, short of the middle, so Green is seen there unchanged.
    for (const auto& [cover, seen, spares] : {
             Case{"Element: {anchor: Fill}, Image: {color: '#0000FF'}", kBlue, true},
             Case{"Element: {anchor: Fill}, Image: {color: '#0000FF80'}", {0, 127, 128, 255}, false},
             Case{"Element: {anchor: [0, 0, 0.4, 1], size: [0, 0]}, Image: {color: '#0000FF'}", kGreen, false},
         }) {
        const Ref<Object> canvas = Spawn(Format("{{Canvas: {{}}, children: {{Cover: {{{}}}}}}}", cover));
        EXPECT_THAT(At({0, 0}), Looks(seen)) << cover;
        // One draw call means that the cover was drawn and nothing else.
        EXPECT_EQ(Use<Stage>().DrawCalls() == 1, spares) << cover;
        canvas->SetActive(false);
        EXPECT_THAT(At({0, 0}), Looks(kGreen)) << cover;
    }
}

TEST_F(DrawingTest, TheNewestCameraIsTheMainOneAndFitsTheScreen) {
    const Ref<Object> newer = Spawn("{Camera: {fit: true}, position: [10, 0]}");
    for (const auto& [size, halfHeight] : {std::pair{Vec2i(2100, 900), 3.75f}, {{1024, 768}, 4.8f}}) {
        Screen::SetPixels(size);
        // The upper right corner lies half a screen from the camera at x = 10. At 2100x900 the
        // half width is 3.75 * 7 / 3 = 8.75, so x is 18.75.
        const Vec2 corner = Camera::Main()->ScreenToWorld(Screen::Size());
        EXPECT_NEAR(corner.x, 10 + halfHeight * Screen::Aspect(), 1e-4f);
        EXPECT_NEAR(corner.y, halfHeight, 1e-4f);
    }
    newer->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DrawingTest, PixelateShowsThePictureInFewerBiggerBlocksTheHigherItIs) {
    // A picture that grows redder from left to right, seen close up: each block of it is one shade of red.
    camera->SetHalfHeight(1.1f);
    Bitmap ramp(200, 200);
    for (int y = 0; y < ramp.Height(); ++y) {
        for (int x = 0; x < ramp.Width(); ++x) ramp.At(x, y) = {static_cast<std::uint8_t>(x * 255 / 199), 0, 0, 255};
    }
    const Ref<Object> root = Show("Picture: {SpriteRenderer: {}}");
    const Ref<SpriteRenderer> picture = root->GetComponentInDescendants<SpriteRenderer>();
    picture->SetSprite(Sprite::FromPixels(*root, ramp));
    const Ref<Material> material = picture->SharedMaterial()->Copy(*picture);
    picture->SetMaterial(material);

    struct Row {
        int blocks;
        int leftmostRed;
    };
    // Across the middle of the picture, from just inside its left edge to just inside its right one.
    const auto row = [&](float fade) {
        material->SetFloat("_PixelateFade", fade);
        Step();
        const Bitmap shot = Use<Stage>().Capture();
        const Vec2i left = drive::WorldToPixel({-0.97f, 0});
        const Vec2i right = drive::WorldToPixel({0.97f, 0});
        Row seen{.blocks = 1, .leftmostRed = shot.At(left.x, left.y).r};
        for (int x = left.x + 1; x <= right.x; ++x) {
            // The count starts at 1 and grows with each change of shade, so it gives the number of
            // runs of equal pixels.
            if (shot.At(x, left.y).r != shot.At(x - 1, left.y).r) ++seen.blocks;
        }
        return seen;
    };

    // The view is 2.2 units high on 180 pixels, so the 1.94 units that are read hold about 159 of
    // them, which is as many blocks as a sharp row can give.
    const Row sharp = row(0);
    const Row halfway = row(0.5f);
    const Row coarse = row(1);
    EXPECT_GT(sharp.blocks, 120) << "sharp, the ramp changes at nearly every pixel";
    EXPECT_LT(sharp.leftmostRed, 10);
    EXPECT_THAT(halfway.blocks, testing::AllOf(testing::Gt(20), testing::Lt(45)));
    EXPECT_THAT(coarse.blocks, testing::AllOf(testing::Ge(5), testing::Le(7))) << "a few big blocks";
    // The first of six blocks shows the ramp as it is in the middle of that block, a twelfth of the way along.
    EXPECT_NEAR(coarse.leftmostRed, 255 / 12, 4);
}

TEST_F(DrawingTest, TwoRunsOfTheWorkshopGiveTheSamePicture) {
    const auto run = [this] {
        // Each run begins from a restart and takes the same 30 steps, so state carried over from
        // the first would show in the comparison.
        Restart();
        Open("Drawing Workshop");
        Step(30);
        return Use<Stage>().Capture();
    };
    const Bitmap first = run();
    const Vec2i apple = PixelOf(*Find("Near"));
    EXPECT_GT(first.At(apple.x, apple.y).r, 2 * first.At(apple.x, apple.y).g) << "the baked red apple";
    EXPECT_LE(Use<Stage>().DrawCalls(), 20);
    EXPECT_TRUE(first == run());
}

}  // namespace
}  // namespace engine
