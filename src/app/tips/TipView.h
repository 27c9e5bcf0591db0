#pragma once

#include "app/tips/GameTipSO.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace mimsy {

/// A banner that stands beside its parent and points at it.
class TipView : public engine::Component {
public:
    static void Describe(engine::Schema<TipView>& schema);

    void Initialize(const std::string& text, TipDirection direction, engine::Vec3 position);
    void SetDirection(TipDirection direction);
    /// The parent's box decides the place, whatever `position` is.
    void SetPosition(engine::Vec3 position, TipDirection direction);
    void DestroyTip() { GetObject().Destroy(); }

private:
    /// In the order of TipDirection.
    std::vector<engine::Ref<engine::Object>> _arrows;
    engine::Ref<engine::Text> _text;
    float _offset = 0;
};

}  // namespace mimsy
