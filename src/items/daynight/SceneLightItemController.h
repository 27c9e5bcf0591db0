#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class ItemView;

/// A light switch: a tap puts the house's lights out, and the next puts them on again. Only the house's global light
/// changes, so a garden in the sun stays in the sun.
class SceneLightItemController : public engine::Component {
public:
    static void Describe(engine::Schema<SceneLightItemController>& schema);

    void SwitchGlobalLighting();
    /// After each switch, with whether the house has just gone dark.
    static engine::Event<bool>& OnSwitch() { return _onSwitchAction; }

protected:
    void OnCreate() override;

private:
    engine::Ref<ItemView> _itemView;
    engine::Ref<engine::AudioClip> _switchSFX;

    inline static engine::Event<bool> _onSwitchAction;
};

}  // namespace mimsy
