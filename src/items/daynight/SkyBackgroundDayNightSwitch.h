#pragma once

#include "app/touch/IPressable.h"
#include "items/daynight/SwitchDayNight.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// The garden's sky, which a press turns from day to night and back: the night sky fades in over the day's, and the
/// wheel that carries the sun and the moon makes half a turn. It needs a collider on its object.
class SkyBackgroundDayNightSwitch : public SwitchDayNight, public IPressableDown {
public:
    static void Describe(engine::Schema<SkyBackgroundDayNightSwitch>& schema);

    void OnPressDown() override;

    bool RaycastTarget() const override { return true; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    int LayerDepth() const override { return 0; }
    int LayoutOrder() const override { return 0; }
    float YPosition() const override { return 0; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override { return {}; }

protected:
    void OnStart() override;
    void SetActionAnimation() override;

private:
    engine::Ref<engine::Light> _serializedGardenLight;
    engine::Ref<engine::Object> _sunAndMoonParent;
    engine::Ref<engine::Object> _daySky;
    engine::Ref<engine::SpriteRenderer> _nightSky;
    engine::Ref<engine::AudioClip> _switchSFX;
};

}  // namespace mimsy
