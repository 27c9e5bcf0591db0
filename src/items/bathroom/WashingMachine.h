#pragma once

#include <string>
#include <vector>

#include "houses/behaviours/ItemBehaviour.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

class ActionsListener;
class ItemStorageHandler;

/// A washing machine: a piece of clothing let go over it is washed and comes back clean, as a new item of its kind,
/// when the door opens again. What lies in the drum turns with it while it washes. Content binds the drop of a cloth
/// to WashClothes, a cloth's passing to OnClothesEnter and OnClothesExit, and the door's button to OnClickCircle.
class WashingMachine : public ItemBehaviour {
public:
    static constexpr const char* kDoorOpen = "door_open";
    static constexpr const char* kDoorClose = "door_close";
    /// The clean cloth comes out this long before the washing animation ends, as its door swings open.
    static constexpr float kEndOffset = 3.5f;

    static void Describe(engine::Schema<WashingMachine>& schema);

    /// Ignored while it washes.
    void SetDoorState(bool open);
    void OnClothesEnter();
    void OnClothesExit();
    void OnClickCircle();
    /// Takes the cloth away and washes it; ignored while it washes already.
    void WashClothes(engine::Ref<engine::Object> cloth);

    bool IsOpen() const { return _isOpen; }
    bool IsWashing() const { return _isWashing; }
    /// The listener that hears clothes, which ItemCloth switches off and on.
    engine::Ref<ActionsListener> Listener() const;

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Routine Washing(engine::Ref<ItemModelData> kind);
    /// How long a wash runs before the door opens.
    float WashSeconds() const;
    /// Sends what lies in the drum to ride on the bone, and answers what it sent.
    std::vector<engine::Ref<ItemView>> BoardDrum() const;
    /// Brings them back from the bone, and lists the storage anew.
    void LeaveDrum(const std::vector<engine::Ref<ItemView>>& riders) const;

    std::string _actionAnimation;
    engine::Ref<engine::Object> _itemBone;
    bool _noOffsetAnimation = false;
    engine::Ref<engine::Skeleton> _skeletonAnimation;
    engine::Ref<ItemStorageHandler> _itemStorageHandler;
    bool _isOpen = false;
    bool _isWashing = false;
};

}  // namespace mimsy
