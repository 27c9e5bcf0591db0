/*
 * Paints the lights that have a shape, and keeps the roster's list of enabled lights up to date.
 * Discs and boxes share one mesh of rings in DrawGlow and differ only in core and radii, while a
 * sprite light is drawn as a picture. The roster holds plain pointers, so OnDisable has to take
 * out what OnEnable put in.
 */
#include "engine/render/Light.h"

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"

namespace engine {
namespace {

constexpr int kRings = 7;
constexpr int kPointsPerCorner = 9;
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
// Four corners of nine points make 36 points a ring, and seven rings make 252 vertices.
constexpr std::uint32_t kRingPoints = kPointsPerCorner * kCorners.size();

/// A fan that fills the first ring, and a band from each ring to the next.
std::vector<std::uint32_t> GlowIndices() {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 1; i + 1 < kRingPoints; ++i) indices.insert(indices.end(), {0, i, i + 1});
    for (std::uint32_t ring = 0; ring + 1 < kRings; ++ring) {
        for (std::uint32_t i = 0; i < kRingPoints; ++i) {
            // The remainder closes the ring: after point 35 comes point 0.
            const std::uint32_t a = ring * kRingPoints + i, b = ring * kRingPoints + (i + 1) % kRingPoints;
            indices.insert(indices.end(), {a, b, b + kRingPoints, a, b + kRingPoints, a + kRingPoints});
        }
    }
    return indices;
}

}  // namespace

ENGINE_REGISTER(Light);

void Light::Describe(Schema<Light>& schema) {
    schema.Field("shape", &Light::_shape)
        .Field("color", &Light::_color)
        .Field("intensity", &Light::_intensity)
        .Field("replaces", &Light::_replaces)
        .Field("innerRadius", &Light::_innerRadius)
        .Field("radius", &Light::_radius)
        .Field("size", &Light::_size)
        .Field("softness", &Light::_softness)
        .Field("sprite", &Light::_sprite);
}

Color Light::Strength() const { return (_color * std::max(_intensity, 0.0f)).WithAlpha(1); }

void Light::DrawShape(Painter& painter) const {
    // A replacing light is painted even at zero intensity, because it then puts darkness in place
    // of the global light.
    if (_intensity <= 0 && !_replaces) return;
    const Color color = (Strength() * DrawList::kLightScale).WithAlpha(1);
    painter.SetAdditive(!_replaces);
    if (_shape == LightShape::Point) DrawGlow(painter, {0, 0}, _innerRadius, _radius, color);
    if (_shape == LightShape::Box) DrawGlow(painter, _size * 0.5f, 0, _softness, color);
    if (_shape == LightShape::Sprite && _sprite) painter.DrawSprite(*_sprite, GetObject().ToWorld(), color);
}

/// Full strength up to `inner` from a rectangle (a point, for a disc), and none at `outer`.
void Light::DrawGlow(Painter& painter, Vec2 halfCore, float inner, float outer, Color color) const {
    const Affine toWorld = GetObject().ToWorld();
    if (!painter.Sees(toWorld.Bounds(Rect{-halfCore, halfCore}.Grown(outer)))) return;

    std::vector<Vertex> vertices;
    for (int ring = 0; ring < kRings; ++ring) {
        const float t = static_cast<float>(ring) / (kRings - 1);
        for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
            for (int i = 0; i < kPointsPerCorner; ++i) {
                // Each corner sweeps a quarter turn in steps of 11.25 degrees: corner 1 with i = 4
                // gives 135. Neighbouring corners share their end angle, so the stretch between
                // them is a straight side of the box, or has no length for a disc.
                const float angle = 90 * (static_cast<float>(corner) + static_cast<float>(i) / (kPointsPerCorner - 1));
                const Vec2 point = kCorners[corner] * halfCore + Rotated({Lerp(inner, outer, t), 0}, angle);
                vertices.push_back({toWorld.Point(point), {0.5f, 0.5f}, color.WithAlpha(SmoothStep(1, 0, t))});
            }
        }
    }
    // The indices do not depend on the light, so they are built once and shared.
    static const std::vector<std::uint32_t> indices = GlowIndices();
    painter.DrawTriangles(Texture::White(), vertices, indices);
}

void Light::OnEnable() { Use<Roster>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Use<Roster>().lights, this); }

}  // namespace engine
