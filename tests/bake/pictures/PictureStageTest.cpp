/*
 * Bakes small throwaway projects and reads the results back from disk, to pin down how SVG
 * drawings and icons become sprites. The tests write content, run a bake, then look at the sprite
 * data in the document pack or at single pixels of the baked picture. Points in drawings are given
 * in SVG coordinates, where 100 units make one world unit and y runs down, while sprite rectangles
 * are in world units with y running up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Baker.h"
#include "bake/pictures/Tone.h"
#include "engine/data/DocumentPack.h"
#include "engine/render/PixelFile.h"

namespace bake {
namespace {

using engine::Pixel;
using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};

std::vector<float> Floats(const Node& list) {
    std::vector<float> values;
    for (const Node& item : list.AsList()) values.push_back(item.AsFloat());
    return values;
}

// Pointwise also compares the lengths, so a list with a missing or extra number fails too.
auto Near(std::vector<float> values, float tolerance = 0.001f) { return Pointwise(FloatNear(tolerance), values); }

/// A little project of its own, with an icon package of one icon.
class PictureStage : public testing::Test {
protected:
    PictureStage() {
        WriteFile(_project / "node_modules/@iconify-json/fluent-emoji-flat/icons.json",
                  R"({"icons": {"brick": {"body": "<rect x='16' y='8' width='8' height='16' fill='#F00'/>"}}})");
        Write("palettes.xml", R"(<palettes><palette red="#F00" blue="#00F"/></palettes>)");
    }
    ~PictureStage() override { fs::remove_all(_project); }

    void Write(const std::string& file, const std::string& text) { WriteFile(_project / "content" / file, text); }
    void Draw(const std::string& path, const std::string& body, const std::string& root = "") {
        Write(path + ".svg", "<svg viewBox='-50 -100 100 100' " + root + ">\n" + body + "</svg>");
    }

    BakeResult TryBake() { return BakeContent(_project, _baked); }
    int Bake() {
        const BakeResult result = TryBake();
        EXPECT_THAT(result.errors, testing::IsEmpty());
        return result.jobsRun;
    }

    // Opens the pack afresh on each call, so it shows the last bake. A missing path throws, which
    // fails the test.
    Node Sprite(const std::string& path) const {
        const engine::DocumentPack pack(ReadFile(_baked / engine::DocumentPack::kFileName));
        for (const auto& entry : pack.Entries()) {
            if (entry.path == path) return pack.Decode(entry);
        }
        throw std::runtime_error("No sprite " + path);
    }

    /// The pixel at a point given in the SVG's own coordinates.
    Pixel At(const std::string& path, float x, float y) const {
        const Node sprite = Sprite(path);
        const engine::Bitmap pixels = engine::ReadPixelFile(_baked / sprite["file"].AsText());
        const std::vector<float> rect = Floats(sprite["rect"]);
        // The rectangle holds left, bottom, width and height, so its top is rect[1] + rect[3], and
        // y is added because it is negative above the origin. With the rectangle -0.5, 0, 1, 1 the
        // point (-40, -90) gives 0.1 across and 1 - 0.9 = 0.1 down. Outside the rectangle there is
        // no pixel to read, and that counts as clear.
        const float across = (x / 100 - rect[0]) / rect[2], down = (rect[1] + rect[3] + y / 100) / rect[3];
        if (across < 0 || across >= 1 || down < 0 || down >= 1) return kClear;
        return pixels.At(static_cast<int>(across * pixels.Width()), static_cast<int>(down * pixels.Height()));
    }

    // The process id keeps test processes that run side by side apart. This must stay declared
    // before _baked, which is built from it.
    const fs::path _project = fs::temp_directory_path() / ("mimsy-pictures-" + std::to_string(getpid()));
    const fs::path _baked = _project / "baked";
};

TEST_F(PictureStage, MeasuresAPictureInWorldUnitsFromItsOrigin) {
    Draw("lamp", R"svg(<shadow rx="50" cy="-10"/>
                       <path d="M-40,-90 H40 V-60 H10 V-10 H-10 V-60 H-40 Z" fill="var(--red)"/>)svg",
         "data-border='1 2 3 4'");
    Bake();

    const Node lamp = Sprite("lamp");
    EXPECT_EQ(lamp["width"].AsInt(), 200);
    EXPECT_THAT(Floats(lamp["rect"]), Near({-0.5f, 0, 1, 1}));
    // The border numbers are divided by 100, and the second and fourth change places.
    EXPECT_THAT(Floats(lamp["border"]), Near({0.01f, 0.04f, 0.03f, 0.02f}));
    // Neither the shade above nor the shadow below is what it stands on, and the outline keeps its eight corners.
    EXPECT_THAT(Floats(lamp["footprint"]), Near({-0.1f, 0.1f, 0.2f, 0.1f}));
    ASSERT_EQ(lamp["outline"].AsList().size(), 1u);
    EXPECT_EQ(lamp["outline"].AsList()[0].AsList().size(), 8u);
}

TEST_F(PictureStage, CutsPartsUprightAndRecordsWhereTheyLay) {
    Draw("cat", R"svg(<g fill="#F00" transform="translate(0 -50)">
                        <g id="head" data-part="" transform="translate(10 0) rotate(90)">
                          <rect width="40" height="10"/>
                          <rect id="ear" data-part="" transform="scale(-1 1)" width="10" height="10" fill="#00F"/>
                        </g>
                        <rect id="hat" data-part="hidden" x="-40" width="10" height="10"/>
                        <g id="seat" data-part=""/>
                      </g>)svg");
    Bake();

    EXPECT_THAT(Floats(Sprite("cat/head")["rect"]), Near({0, -0.1f, 0.4f, 0.1f}, 0.021f));
    // A part is drawn in its own coordinates, without its transform, so the head lies flat here.
    // In the whole cat the ear is mirrored, turned and moved to x 0 to 10 and y -60 to -50, hence
    // blue at (5, -55). The hidden hat leaves its place in the cat empty yet has a sprite of its
    // own.
    EXPECT_EQ(At("cat/head", 35, 5), kRed);
    EXPECT_EQ(At("cat", 5, -55), kBlue);
    EXPECT_EQ(At("cat", -35, -45), kClear);
    EXPECT_EQ(At("cat/hat", -35, 5), kRed);

    const std::vector<Node> parts = Sprite("cat")["parts"].AsList();
    // Parts come in document order: head, ear, hat, seat. The ear's position is its origin in the
    // whole picture, (10, -50) turned into (0.1, 0.5), not an offset from the head. A clockwise 90
    // in SVG is -90 with y running up. The seat draws nothing and so has no sprite.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1]["parent"].AsText(), "head");
    EXPECT_THAT(Floats(parts[1]["position"]), Near({0.1f, 0.5f}));
    EXPECT_FLOAT_EQ(parts[1]["angle"].AsFloat(), -90);
    EXPECT_THAT(Floats(parts[1]["scale"]), Near({-1, 1}));
    EXPECT_TRUE(parts[2]["hidden"].AsBool());
    EXPECT_FALSE(parts[3].Find("sprite"));
}

TEST_F(PictureStage, ShadesTheLowerRightOfAnyBaseAndClipsMarkingsToIt) {
    // All three bases fill x -40 to 40 and y -90 to -10, so one set of probes serves them. The
    // stroked path itself reaches only 30, and its round of 20 adds 10 on each side.
    const std::map<std::string, std::string> bases{
        {"plain", "<rect x='-40' y='-90' width='80' height='80' fill='#F00'/>"},
        {"stroked", "<path d='M-30,-80 H30 V-20 H-30 Z' fill='#F00' data-round='20'/>"},
        {"joined", "<g fill='#F00'><path d='M-40,-90 H10 V-10 H-40 Z'/><path d='M-10,-90 H40 V-10 H-10 Z'/></g>"}};
    // One is large enough to be drawn in tiles.
    for (const auto& [name, base] : bases) {
        Draw(name, "<g data-shade=''>" + base + "<rect x='-50' y='-60' width='100' height='10' fill='#00F'/></g>",
             name == "stroked" ? "data-density='8'" : "");
    }
    Bake();

    for (const auto& [name, base] : bases) {
        SCOPED_TRACE(name);
        // At x 7 the joined base has the edge of its first path close by, at 10, and must stay
        // unshaded, since the shade follows the outline of both together. The marking runs out to
        // 50 but the base ends at 40, so x 45 is clear.
        EXPECT_EQ(At(name, -37, -70), kRed);
        EXPECT_EQ(At(name, 7, -70), kRed);
        EXPECT_LT(At(name, 37, -70).r, 240);
        EXPECT_LT(At(name, 0, -13).r, 240);
        EXPECT_EQ(At(name, 0, -55), kBlue);
        EXPECT_LT(At(name, 37, -55).b, 240);
        EXPECT_EQ(At(name, 45, -55), kClear);
    }
    EXPECT_EQ(ToHex(*ToneOf(*ParseRgb("#FF7A4D"), "dark")), "#D41D1A");
}

TEST_F(PictureStage, ReusesDrawingsInTheColoursAskedForAndBakesAgainOnlyWhatAChangeReaches) {
    const std::string tile = "<palette main='var(--red)'/><rect id='tile' width='20' height='20' fill='var(--main)' ";
    Draw("kit", tile + "data-part='' data-shade='-1 -1'/>", "data-palettes='blue'");
    Draw("wall", R"svg(<use href="kit#tile" x="-50" y="-100"/>
                    <use href="kit@blue#tile" x="-20" y="-100"/>
                    <use href="kit#tile" x="10" y="-100" data-colors="main: var(--blue)"/>)svg");
    Draw("other", "");
    Bake();
    EXPECT_EQ(At("kit/tile@blue", 10, 10), kBlue);
    EXPECT_THAT((std::vector{At("wall", -40, -90), At("wall", -10, -90), At("wall", 20, -90)}),
                ElementsAre(kRed, kBlue, kBlue));

    // With nothing changed no job runs. Changing the kit then runs two, in keeping with the kit
    // and the wall that uses it, and the clear pixel shows that the wall was drawn anew.
    EXPECT_EQ(Bake(), 0);
    Draw("kit", tile + "opacity='0'/>");
    EXPECT_EQ(Bake(), 2);
    EXPECT_EQ(At("wall", -40, -90), kClear);
}

TEST_F(PictureStage, BakesTheIconsThatDocumentsMention) {
    Write("prop.yaml", "pictures: [icons/brick@standing]");
    Bake();
    // The brick, 8 by 16 units, becomes 0.25 by 0.5, so 32 units make one world unit here.
    // Standing, the sprite is trimmed to the drawing and rests on the origin, while the plain icon
    // keeps its whole square, centred on it.
    EXPECT_THAT(Floats(Sprite("icons/brick")["rect"]), Near({-0.5f, -0.5f, 1, 1}));
    EXPECT_THAT(Floats(Sprite("icons/brick@standing")["rect"]), Near({-0.125f, 0, 0.25f, 0.5f}, 0.021f));

    Write("prop.yaml", "name: x\npicture: icons/brik");
    EXPECT_THAT(TryBake().errors, ElementsAre(AllOf(HasSubstr("content/prop.yaml:2:"), HasSubstr("'brick'"))));
}

TEST_F(PictureStage, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<rect fill='var(--bleu)'/>", "Did you mean 'blue'"},
        {"<rect data-shad=''/>", "Did you mean 'data-shade'"},
        {"<rect fill='url(#sky)'/>", "'sky'"},
        {"<use href='bad'/>", "containing itself"},
        {"<g id='a'><use href='#a'/></g>", "containing itself"},
        {"<use href='bed'/>", "Unknown drawing"},
        {"<g data-part=''/>", "needs an id"},
        {"<g id='a' data-part=''/><g id='a' data-part=''/>", "already"},
        {"<rect id='a' data-part='' width='9000' height='9'/>", "data-density"},
        {"<g></rect>", "mismatch"},
    };
    // Each body replaces the one before in the same file, so exactly one error is expected from
    // each bake.
    for (const auto& [body, hint] : cases) {
        Draw("bad", body);
        EXPECT_THAT(TryBake().errors, ElementsAre(AllOf(HasSubstr("content/bad.svg:2:"), HasSubstr(hint)))) << body;
    }
}

}  // namespace
}  // namespace bake
