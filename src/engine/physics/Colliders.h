#pragma once

#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"

// The shapes of collider. All measures are in the object's own space.
//
// A polygon or box that is given no measures takes them, when first used, from a picture: its `sprite` field, or else
// the first SpriteRenderer on or below its object.

namespace engine {

class Sprite;

/// The union of any number of closed paths, which may be concave. By default, its picture's touch outline.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    const std::vector<Points>& Paths() const;
    void SetPaths(std::vector<Points> paths);
    void SetPath(Points path) { SetPaths({std::move(path)}); }

    /// Takes the outline afresh, after the picture was changed.
    void FitToPicture();

    Figure LocalShape() const override { return Figure::Polygon(Paths()); }

private:
    mutable std::optional<std::vector<Points>> _paths;
    Ref<Sprite> _sprite;
    /// A picture narrower or lower than this gets a roomier outline, for clumsy fingers.
    float _minSize = 0.0f;
};

enum class BoxFit { Picture, Footprint };
ENGINE_ENUM(BoxFit, Picture, Footprint);

/// By default the bounds or the footprint of its picture; a unit square when there is no picture.
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// The box in the object's own space, with the offset.
    Rect LocalBounds() const;
    Vec2 Size() const { return Box().Size(); }
    /// Centres the box on the offset.
    void SetSize(Vec2 size);

    /// Takes the box afresh, after the picture was changed.
    void FitToPicture();

    Figure LocalShape() const override { return Figure::Box(Box()); }

private:
    Rect Box() const;

    std::optional<Vec2> _size;
    Ref<Sprite> _sprite;
    BoxFit _fit = BoxFit::Picture;
    /// A picture narrower or lower than this gets a roomier box.
    float _minSize = 0.0f;
    mutable std::optional<Rect> _fitted;
};

/// Stays round under any scale: it grows with the longer axis.
class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Figure LocalShape() const override { return Figure::Circle({}, _radius); }

private:
    float _radius = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    Figure LocalShape() const override;

private:
    Vec2 _size{0.5f, 1.0f};
};

/// An open line, solid from both sides. Give it a radius if it is to have a dynamic body.
class EdgeCollider : public Collider {
public:
    static void Describe(Schema<EdgeCollider>& schema);

    const Points& Path() const { return _points; }
    void SetPath(Points points);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Figure LocalShape() const override { return Figure::Stroke(_points, _radius); }

private:
    Points _points;
    float _radius = 0.0f;
};

}  // namespace engine
