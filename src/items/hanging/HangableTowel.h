#pragma once

#include "items/hanging/HangableItemBase.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class ItemStorageHandler;
class SkeletonCollisionResizerHandler;

/// What a towel keeps in its record besides its hook.
struct TowelDto {
    static void ListMembers(auto& member) {
        member("baseData", &TowelDto::baseData);
        member("IsFolded", &TowelDto::IsFolded);
        member("IsHanging", &TowelDto::IsHanging);
    }

    HangableItemDto baseData;
    bool IsFolded = false;
    bool IsHanging = false;
};

/// A towel, which hangs from its pivot and has three looks: hanging (on a hook, or from the finger that carries it),
/// folded, and lying flat. A tap folds a free towel that lies on its own, or unfolds it. Folded, it takes props on
/// top, swings no more and never hangs; otherwise it lets go of what it held.
class HangableTowel : public HangableItemBase {
public:
    static void Describe(engine::Schema<HangableTowel>& schema);

    std::string Key() const override { return "HANGABLE_TOWEL_PERSISTENCY_EXTENSION"; }
    int Priority() const override { return 0; }

    bool IsFolded() const { return _isFolded; }
    bool IsHanging() const { return _isHanging; }

    bool TryAttatch() override;
    void AttachTo(HangingZone& zone, engine::Object& point) override;
    void Detach() override;

    /// Shows the look of its state, and opens or closes its top to match.
    void RenderTowel(bool recalculateCollider);
    /// Whether its cloth trails behind its movement.
    void EnablePhysics(bool enablePhysics) const;
    void EnableItemStorage(bool enableStorage) const;
    void ChangeSkeletonAnimation(const std::string& animationName, bool recalculateCollider);

    std::string SaveExtension() override;
    void LoadExtension(const std::string& json) override;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnTouched() override;

private:
    bool HoldsSomething() const;

    engine::Ref<engine::Skeleton> _skeletonGraphic;
    engine::Ref<SkeletonCollisionResizerHandler> _collisionResizerHandler;
    std::string _pressAnimation = "folded";
    std::string _dropAnimation = "lying";
    std::string _dragAnimation = "hanging";
    engine::Ref<engine::AudioClip> _foldSound;
    bool _isFolded = false;
    bool _isHanging = false;
    engine::Ref<ItemStorageHandler> _itemStorageHandler;
};

}  // namespace mimsy
