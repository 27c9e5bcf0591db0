#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "fonts/main";

// Glyphs are drawn at a ladder of sizes, and shown from the next one up. The steps are fine enough to stay sharp, and
// few enough that a label which grows from nothing does not draw new glyphs in every frame.
constexpr float kStepsPerDoubling = 4;
constexpr float kSmallestSize = 12;
constexpr float kLargestSize = 512;
constexpr float kGrowthStepsPerPixel = 4;

/// Clear pixels round a glyph, into which its edge can fade when it is filtered.
constexpr int kMargin = 1;

int LadderSize(float pixelsPerEm) {
    const float wanted = pixelsPerEm > kSmallestSize ? std::min(pixelsPerEm, kLargestSize) : kSmallestSize;
    return CeilToInt(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling));
}

Glyph MakeGlyph(const GlyphBitmap& ink, int pixelsPerEm) {
    if (ink.coverage.empty()) return {};
    Bitmap picture(ink.width + 2 * kMargin, ink.height + 2 * kMargin);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t coverage = ink.coverage[y * ink.width + x];
            picture.At(x + kMargin, y + kMargin) = {coverage, coverage, coverage, coverage};
        }
    }
    const float em = static_cast<float>(pixelsPerEm);
    const Vec2 corner(ink.left - kMargin, ink.top - ink.height - kMargin);
    const Vec2 size(picture.Width(), picture.Height());
    return {std::make_shared<Texture>(std::move(picture)), Rect::FromCorner(corner / em, size / em)};
}

}  // namespace

void Font::Describe(Schema<Font>& schema) { schema.Field("file", &Font::_file); }

Ref<Font> Font::Default() { return Assets::Load<Font>(kDefaultFont); }

const Typeface& Font::Face() const {
    if (!_face) _face = std::make_unique<Typeface>(Assets::FileOf(_file));
    return *_face;
}

const Glyph& Font::GlyphOf(char32_t codePoint, float pixelsPerEm, float growth) const {
    const int size = LadderSize(pixelsPerEm);
    const int growthSteps = RoundToInt(Clamp01(growth) * size * kGrowthStepsPerPixel);
    const std::uint64_t key = std::uint64_t(codePoint) << 32 | std::uint64_t(size) << 16 | std::uint64_t(growthSteps);
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        const GlyphBitmap ink = Face().Rasterise(codePoint, size, growthSteps / kGrowthStepsPerPixel);
        found = _glyphs.emplace(key, MakeGlyph(ink, size)).first;
    }
    return found->second;
}

ENGINE_REGISTER(Font);

}  // namespace engine
