#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Element;
class GridLayout;
}  // namespace engine

namespace mimsy {

/// Makes `cols` cells of a grid fill its container's width, in the shape of `cellSize`. With `resizeWidthChildren` the
/// container then grows with the number of this object's children.
class GridLayoutResize : public engine::Component {
public:
    static void Describe(engine::Schema<GridLayoutResize>& schema);

    void UpdateSize();

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    float AspectRatio() const { return _cellSize.x / _cellSize.y; }

    int _rows = 1;
    int _cols = 1;
    bool _resizeWidthChildren = false;
    bool _vertical = false;
    bool _horizontal = false;
    engine::Ref<engine::Element> _rectTransform;
    engine::Ref<engine::GridLayout> _layout;
    engine::Vec2 _cellSize{0, 0};
};

}  // namespace mimsy
