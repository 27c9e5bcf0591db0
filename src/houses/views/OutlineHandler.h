#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace mimsy {

/// Draws one outline round everything on and below its object. The renderers wear copies of their materials only
/// while it is on, so that an item can pass from one container to another and still be outlined by itself.
class OutlineHandler : public engine::Component {
public:
    static void Describe(engine::Schema<OutlineHandler>& schema);

    void Activate(bool activate);
    bool IsOutlined() const { return _outlineEnabled; }
    engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(engine::Color color);

private:
    struct Costume {
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::Material> original;
        engine::Ref<engine::Material> copy;
    };

    void DressRenderers();
    void UndressRenderers();
    void ApplyValues() const;

    engine::Color _outlineColor{0, 1, 0, 1};
    float _outlineFade = 1;
    float _outlineWidth = 0.03f;

    bool _outlineEnabled = false;
    std::vector<Costume> _costumes;
};

}  // namespace mimsy
