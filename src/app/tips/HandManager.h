#pragma once

#include "app/tips/HandView.h"

namespace mimsy {

/// Owns the one tutorial hand. A request takes over the hand that is there, under the parent that it has; `parent`
/// counts only when a hand must be made. The hand is sized for the world: under a canvas, scale it by 100.
class HandManager : public engine::Component {
public:
    static void Describe(engine::Schema<HandManager>& schema);

    /// Makes the service at its first use.
    static engine::Ref<HandManager> Get();

    engine::Ref<HandView> CreateHandClick(engine::Vec2 position, engine::Ref<engine::Object> parent = {});
    engine::Ref<HandView> CreateHandDrag(engine::Vec2 startPosition, engine::Vec2 endPosition, float duration,
                                         bool enableTrail, engine::Ref<engine::Object> parent = {});
    /// Along a bent way, in the world, with one speed over all of it.
    engine::Ref<HandView> CreateHandDragThrough(std::vector<engine::Vec2> points, float duration, bool enableTrail,
                                                engine::Ref<engine::Object> parent = {});
    /// The points are in the space of the hand's parent.
    engine::Ref<HandView> CreateHandDragLocal(engine::Vec2 startPosition, engine::Vec2 endPosition, float duration,
                                              bool enableTrail, engine::Ref<engine::Object> parent = {});
    /// Harmless when there is none.
    void DestroyHand();

protected:
    void OnCreate() override;

private:
    HandView& EnsureHand(const engine::Ref<engine::Object>& parent);

    inline static engine::Ref<HandManager> _instance;

    engine::Ref<HandView> _handPrefab;
    engine::Ref<HandView> _handInstance;
};

}  // namespace mimsy
