#pragma once

#include <string>
#include <vector>

#include "WickFramework/audio/GameAudio.h"
#include "engine/core/OrderedMap.h"
#include "houses/behaviours/ItemBehaviour.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class ItemParticlesHandler;

/// A sink that turns a dirty dish let go over it into a clean one. Its ActionsListener calls `Clean`. The dirty dish
/// vanishes into the basin at once, where nobody can touch it; the water runs (and goes on running), the foam rises,
/// and a moment later the clean dish springs out and the dirty one leaves the room. Anything it has no clean kind for
/// is put back. The clean dish that nobody has picked up yet is replaced by the next.
class CleanDishes : public ItemBehaviour {
public:
    using Definition = engine::Ref<ItemModelData>;
    /// From dirty to clean.
    using Pairs = engine::OrderedMap<Definition, Definition>;

    static void Describe(engine::Schema<CleanDishes>& schema);

    void Clean(engine::Ref<engine::Object> brodcasterObject);
    /// Its last clean dish has been picked up: it is the child's now.
    void ResetLastGeneratedPlate();
    /// Steps to the next of its animations: for a sink, turns the water on or off.
    void ChangeState();
    virtual void ChangeStateByIndex(int index);

    bool IsWaterRunning() const { return _cleanState; }
    engine::Ref<ItemView> LastGeneratedPlate() const { return _lastGeneratedPlate; }
    const Pairs& Dishes() const { return _dishes; }

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override;

    virtual engine::Routine CleanLogic(engine::Ref<ItemView> broadcasterView);
    virtual void OnGeneratedItem(engine::Ref<ItemView> itemGenerated);

    /// The clean kind of a dirty dish, or empty.
    Definition CleanOf(const ItemModelData& dirty) const;
    /// Takes in a dirty dish that it knows, and answers its clean kind; puts back any other, and answers empty.
    Definition Accept(ItemView& dish);
    /// The clean dish springs out, the dirty one leaves the room, and the appliance can be touched again.
    void Finish(engine::Ref<ItemView> dish, Definition clean, bool save);
    /// Loops one of its animations on its track.
    void Loop(int index) const;

    engine::Ref<engine::Skeleton> _skeleton;
    std::vector<std::string> _animations;
    int _track = 0;
    engine::Ref<ItemParticlesHandler> _particles;

private:
    Pairs _dishes;
    int _animationIndex = 0;
    bool _cleanState = false;
    engine::Vec3 _offset;
    wick::GameAudio _waterSound;
    /// As a dish goes into the water.
    wick::GameAudio _washSound;
    LoopingSound _water;
    engine::Ref<ItemView> _lastGeneratedPlate;
};

}  // namespace mimsy
