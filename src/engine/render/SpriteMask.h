#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// A place in the drawing order.
struct SortingPlace {
    static void Describe(Schema<SortingPlace>& schema);

    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortingPlace&) const = default;
};

/// An unseen shape that cuts the renderers whose masking is Inside or Outside. Inside a sorting group it reaches only
/// what is in that group, nested groups included.
class SpriteMask : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    Ref<engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Ref<engine::Sprite> sprite) { _sprite = sprite; }
    /// Limits it to what sorts from `back` to `front`, both included, among the members of its group.
    void SetRange(SortingPlace back, SortingPlace front);
    bool Reaches(SortingPlace place) const;

    Rect Bounds() const;
    void DrawShape(Painter& painter) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect LocalBounds() const;

    Ref<engine::Sprite> _sprite;
    /// Without a sprite, the mask is a rectangle of this size round the object.
    Vec2 _size{1, 1};
    std::optional<SortingPlace> _back;
    std::optional<SortingPlace> _front;
};

}  // namespace engine
