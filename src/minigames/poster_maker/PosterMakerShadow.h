#pragma once

#include "engine/render/SpriteRenderer.h"

namespace mimsy {

/// Marks where the hanging sticker will land: a fixed drop below it, or at a height held once the drop begins.
class PosterMakerShadow : public engine::Component {
public:
    static void Describe(engine::Schema<PosterMakerShadow>& schema);

    void UpdateValue(engine::Ref<engine::Object> sticker, engine::Ref<engine::Sprite> sprite);
    void LockY();
    void SetDistance(float distance) { _distance = distance; }

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::Object> _sticker;
    float _distance = 1;
    float _lockedY = 0;
    bool _yIsLocked = false;
};

}  // namespace mimsy
