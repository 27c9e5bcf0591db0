#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightShape {
    Global,  ///< Everywhere. The newest one counts; without any, the world is fully lit.
    Point,   ///< A disc that fades from its inner radius to its radius.
    Box,     ///< A rectangle with soft edges.
    Sprite,  ///< The shape of a picture: a sunbeam, a lamp's cone.
};
ENGINE_ENUM(LightShape, Global, Point, Box, Sprite);

/// Tints whatever is lit: everything in the world but unlit materials and the layers UI and PopUps.
class Light : public Component {
public:
    static void Describe(Schema<Light>& schema);

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    LightShape Shape() const { return _shape; }
    void SetShape(LightShape shape) { _shape = shape; }

    /// Whether it takes the place of the global light where it falls, as a garden's does, or adds to it.
    bool Replaces() const { return _replaces; }
    /// Its colour at its intensity.
    Color Strength() const;
    /// Paints a light that is not global.
    void DrawShape(Painter& painter) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawGlow(Painter& painter, Vec2 halfCore, float inner, float outer, Color color) const;

    LightShape _shape = LightShape::Point;
    Color _color;
    float _intensity = 1;
    bool _replaces = false;
    float _innerRadius = 0;
    float _radius = 2;
    Vec2 _size{2, 2};
    /// How far beyond its size a box fades out.
    float _softness = 0.5f;
    Ref<Sprite> _sprite;
};

}  // namespace engine
