#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "houses/dropping/ITrash.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

namespace mimsy {

/// A trash can that swells and blushes while a prop is held over its collider, and deletes the prop when it is let go.
class TrashControl : public engine::Component, public ITrash {
public:
    static void Describe(engine::Schema<TrashControl>& schema);

    void OnHoverEnter(ItemView& item) override;
    void OnHoverExit(ItemView& item, bool ignoreAnimation) override;
    bool OnItemDropped(ItemView& item) override;

    /// While false it takes no notice of props. Content sets it with `TrashControl.SetEnabled`.
    bool Enabled = true;

protected:
    void OnCreate() override;

private:
    using Events = std::vector<engine::BoundEvent<>>;

    void ScaleTo(engine::Object& target, engine::Vec3 scale);

    engine::Ref<engine::Object> _scaleTarget;
    engine::Ref<engine::Renderer> _spriteRenderer;
    engine::Color _highlightColor{1, 0, 0, 1};
    float _scaleFactor = 0.1f;
    Events _onDropSelfEvents;
    /// In every frame in which a prop is over it.
    Events _onItemEnter;
    Events _onItemExit;
    engine::Ref<engine::AudioClip> _deleteSFX;

    engine::Color _originalColor;
    engine::Vec3 _originalScale{1, 1, 1};
    engine::Tween _scaling;
};

}  // namespace mimsy
