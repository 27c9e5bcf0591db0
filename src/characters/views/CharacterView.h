#pragma once

#include <span>

#include "houses/actions/CharacterActionEvent.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/views/BoneSlot.h"
#include "houses/views/InteractiveView.h"

namespace mimsy {

class CharacterAnimationsHandler;
class CharacterPersistenceHandler;
class CharacterRenderingHandler;
class CharacterSkinHandler;
class ItemView;
class ObjectWithMenuEntries;

enum class CharacterState { Idle, BeingDragged, Sit };
ENGINE_ENUM(CharacterState, Idle, BeingDragged, Sit);

/// One of the cast in a house. It holds at most one item in its hands and one on its head. A held item is a child of
/// its slot, and keeps the record of the place where it last lay.
class CharacterView : public InteractiveView, public IHouseCharacter {
public:
    static void Describe(engine::Schema<CharacterView>& schema);

    Characters CharacterType() const override { return _characterType; }
    ItemPlacementZoneType GetPlacementType() const override { return ItemPlacementZoneType::Floor; }
    bool IsCharacter() const override { return true; }
    bool IsEqual(const engine::Ref<CharacterView>& other) const;

    void Setup(engine::Ref<BuildingControl> house) override;
    void Delete(bool deleteSaveData) override;
    void LoadRecord() override;
    void SaveRecord() override;

    CharacterState CurrentState() const { return _currentState; }
    void SetCurrentState(CharacterState state) { _currentState = state; }
    bool Eating() const { return _eating; }
    void SetEating(bool eating) { _eating = eating; }

    engine::Ref<CharacterPersistenceHandler> PersistenceHandler() const { return _persistenceHandler; }
    engine::Ref<mimsy::CharacterSkinHandler> CharacterSkinHandler() const { return _characterSkinHandler; }
    engine::Ref<CharacterRenderingHandler> GetRenderingHandler() const;

    // Slots: the two hands, the head, and then any others.

    const std::vector<BoneSlot>& BoneSlots() const { return _boneSlots; }
    const BoneSlot& HeadSlot() const { return _boneSlots[kHeadSlot]; }
    /// The hand that holds something, or else the first.
    const BoneSlot& HandSlot() const;
    bool IsHandSlot(const BoneSlot& slot) const;
    static bool IsSlotOcuppied(const BoneSlot& slot);
    /// False for a name that no slot has.
    bool IsSlotOcuppied(const std::string& bone) const;
    bool HasAttachedItem() const;
    /// Shows or hides all that it holds.
    void ShowBoneSlots(bool show);
    /// The tabs that what it holds adds to its expression menu, slot by slot.
    std::vector<engine::Ref<ObjectWithMenuEntries>> GetHeldObjectEntries() const;

    // Taking hold

    /// Full hands drop what they hold; a covered head refuses.
    bool TryAttachItem(GenericBone boneType, ItemView& item);
    /// Only into empty hands, and not always into the one that is named.
    bool TryAttachItem(const std::string& bone, ItemView& item);
    /// Null unless both are empty. The first hand turns its item with the arm, and the second keeps it upright.
    BoneSlot* FindFreeHand(bool rotation);
    void AttachToSlot(BoneSlot& slot, ItemView& item);

    // Letting go

    /// Lets go of everything. What no finger has taken falls to the floor.
    void DeattachItem();
    /// `None` means every slot. The items are left where they are, for the caller to deal with. Any call ends the
    /// running expression entries of everyone, since what they worked with may be gone.
    void DeattachItem(GenericBone boneType, bool setIdleAnimation);
    void DettachAndDropItem();
    /// Takes what it holds out of the save. The objects stay, to be destroyed with the character.
    void DeleteAttachedItems();

    engine::Event<engine::Ref<ItemView>> OnAttachObject;
    engine::Event<engine::Ref<ItemView>> OnDeattachObject;

protected:
    void OnValidate() override;
    void OnBeginDrag() override;

private:
    static constexpr std::size_t kHandCount = 2;
    static constexpr std::size_t kHeadSlot = 2;

    std::span<BoneSlot> SlotsOf(GenericBone boneType);
    std::vector<engine::Ref<ItemView>> HeldItems() const;
    void Release(BoneSlot& slot, bool setIdleAnimation);

    std::vector<BoneSlot> _boneSlots;
    Characters _characterType = Characters::NONE;
    engine::Ref<CharacterAnimationsHandler> _animationsHandler;
    engine::Ref<CharacterPersistenceHandler> _persistenceHandler;
    engine::Ref<mimsy::CharacterSkinHandler> _characterSkinHandler;

    CharacterState _currentState = CharacterState::Idle;
    bool _eating = false;
};

}  // namespace mimsy
