#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Particles;
}  // namespace engine

namespace mimsy {

class BigPlayOverlay;

/// Shows its start overlay and, once started, its items for a second each. Content binds `_onEndCountDown` to the
/// game's start.
class FullScreenCountDown : public engine::Component {
public:
    static void Describe(engine::Schema<FullScreenCountDown>& schema);

    /// Ignored while it counts.
    void StartCountDown();
    bool IsCounting() const { return _counting; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

private:
    void HideItems();
    void ShowItem(std::size_t index);
    engine::Routine Count();

    std::vector<engine::Ref<engine::Object>> _countDownItems;
    engine::BoundEvent<> _onEndCountDown;
    float _timePerItem = 1;
    std::vector<engine::Ref<engine::AudioClip>> _soundEffects;
    engine::Ref<engine::Object> _clickCatcher;
    engine::Ref<BigPlayOverlay> _overlay;
    engine::Ref<engine::Particles> _goParticles;
    bool _counting = false;
    engine::RoutineSlot _sequence;
};

}  // namespace mimsy
