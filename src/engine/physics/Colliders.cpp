/*
 * Supplies the local shapes of the concrete colliders. Polygons and boxes without measures of
 * their own get them through `FindPicture`, widened to a minimum size, and keep the result until
 * `FitToPicture` discards it. The setters end in `Reshape`, because the cached world shape is
 * otherwise rebuilt only when the placement changes.
 */
#include "engine/physics/Colliders.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {

ENGINE_REGISTER(PolygonCollider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(CircleCollider);
ENGINE_REGISTER(CapsuleCollider);
ENGINE_REGISTER(EdgeCollider);

namespace {

/// The share of its shorter side that a roomy outline loses at each corner.
constexpr float kCornerCut = 0.25f;

/// What a collider can take from a picture, in the space of the collider's object.
struct Picture {
    std::vector<Points> outline;
    Rect bounds;
    Rect footprint;
};

Picture PictureOf(const SpriteRenderer& renderer, const Object& root) {
    // From local poses alone, since the root may well be at scale 0 just now.
    Affine placement;
    // Walks up from the renderer and puts each parent's pose in front. It stops before `root`,
    // whose own pose is left out, so the result is in the root's space. `root` must be the
    // renderer's object or an ancestor of it.
    for (const Object* object = &renderer.GetObject(); object != &root; object = object->ParentPointer()) {
        placement = Affine::From(object->LocalPosition(), object->LocalAngle(), object->LocalScale()) * placement;
    }
    // The mirroring comes innermost, so it acts about the renderer's own origin, before any pose.
    const Affine flipped = placement * Affine::From({}, 0, {renderer.FlipX() ? -1 : 1, renderer.FlipY() ? -1 : 1});

    const Sprite& sprite = *renderer.Sprite();
    Picture picture{{}, placement.Bounds(renderer.LocalBounds()), flipped.Bounds(sprite.Footprint())};
    // Any other fill leaves the outline empty, and `TouchOutline` then falls back on the box of
    // the bounds.
    if (renderer.Fill() == SpriteFill::Simple) {
        picture.outline = Figure::Polygon(sprite.Outline()).Transformed(flipped).Paths();
    }
    return picture;
}

std::optional<Picture> FindPicture(const Collider& collider, const Ref<Sprite>& sprite) {
    // A sprite given directly is taken in its own space, without any renderer's pose or flip.
    if (sprite) return Picture{sprite->Outline(), sprite->Bounds(), sprite->Footprint()};
    // Inactive renderers count too, so the shape does not depend on what is switched on at first
    // use. Those without a sprite are passed over.
    for (const auto& renderer : collider.GetComponentsInDescendants<SpriteRenderer>(Inactive::Include)) {
        if (renderer->Sprite()) return PictureOf(*renderer, collider.GetObject());
    }
    return std::nullopt;
}

Rect AtLeast(const Rect& box, float minSize) {
    if (box.Width() >= minSize && box.Height() >= minSize) return box;
    // Each side is raised separately about the same centre: 0.2 by 3 with a minimum of 1 becomes 1
    // by 3.
    return Rect::FromCenter(box.Center(), glm::max(box.Size(), minSize));
}

Points Octagon(const Rect& box) {
    // For a box from (0, 0) to (1, 3) the cut is 0.25, so the outline starts at (0.25, 0), (0.75,
    // 0), (1, 0.25) and goes on anticlockwise. Cutting by the shorter side keeps a length of every
    // side.
    const float cut = kCornerCut * std::min(box.Width(), box.Height());
    const Rect inner = box.Grown(-cut);
    return {{inner.min.x, box.min.y}, {inner.max.x, box.min.y}, {box.max.x, inner.min.y}, {box.max.x, inner.max.y},
            {inner.max.x, box.max.y}, {inner.min.x, box.max.y}, {box.min.x, inner.max.y}, {box.min.x, inner.min.y}};
}

std::vector<Points> TouchOutline(const Picture& picture, float minSize) {
    const Rect roomy = AtLeast(picture.bounds, minSize);
    // Once either side had to grow, the octagon replaces the picture's outline altogether.
    if (roomy != picture.bounds) return {Octagon(roomy)};
    return picture.outline.empty() ? Figure::Box(roomy).Paths() : picture.outline;
}

}  // namespace

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("paths", &PolygonCollider::_paths).Field("sprite", &PolygonCollider::_sprite);
    schema.Field("minSize", &PolygonCollider::_minSize);
}

const std::vector<Points>& PolygonCollider::Paths() const {
    static const std::vector<Points> kNone;
    if (!_paths) {
        // Only a picture that was found is remembered. Without one the paths stay unset, and the
        // next call looks again.
        if (const auto picture = FindPicture(*this, _sprite)) _paths = TouchOutline(*picture, _minSize);
    }
    return _paths ? *_paths : kNone;
}

void PolygonCollider::SetPaths(std::vector<Points> paths) {
    _paths = std::move(paths);
    Reshape();
}

void PolygonCollider::FitToPicture() {
    _paths.reset();
    Reshape();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::_size).Field("sprite", &BoxCollider::_sprite);
    schema.Field("fit", &BoxCollider::_fit).Field("minSize", &BoxCollider::_minSize);
}

Rect BoxCollider::LocalBounds() const { return Affine{.origin = Offset()}.Bounds(Box()); }

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

void BoxCollider::FitToPicture() {
    // A size set by hand goes as well, since `Box` would otherwise prefer it to the picture.
    _size.reset();
    _fitted.reset();
    Reshape();
}

// An explicit size wins, then the remembered fit, then a fresh look for a picture. The minimum
// applies only to a box taken from a picture, and the unit square is not remembered, so a picture
// that appears later can still be used.
Rect BoxCollider::Box() const {
    if (_size) return Rect::FromCenter({}, glm::abs(*_size));
    if (!_fitted) {
        const auto picture = FindPicture(*this, _sprite);
        if (!picture) return Rect::FromCenter({}, {1, 1});
        _fitted = AtLeast(_fit == BoxFit::Footprint ? picture->footprint : picture->bounds, _minSize);
    }
    return *_fitted;
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &CircleCollider::_radius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &CapsuleCollider::_size);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

Figure CapsuleCollider::LocalShape() const {
    // The spine runs along the longer side and stops one radius short of each end. A size of 0.5
    // by 1 gives extents (0.25, 0.5) and radius 0.25, so it goes from (0, -0.25) to (0, 0.25).
    // With equal sides both ends meet at the centre, which makes a circle.
    const Vec2 extents = glm::abs(_size) / 2.0f;
    const float radius = std::min(extents.x, extents.y);
    return Figure::Stroke({radius - extents, extents - radius}, radius);
}

void EdgeCollider::Describe(Schema<EdgeCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("points", &EdgeCollider::_points).Field("radius", &EdgeCollider::_radius);
}

void EdgeCollider::SetPath(Points points) {
    _points = std::move(points);
    Reshape();
}

void EdgeCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

}  // namespace engine
