#pragma once

#include <functional>

#include "engine/assets/AssetLink.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mimsy {

class ItemModelData;
class ItemView;

/// The base of what an item of a house does to other items: an appliance that cooks them, a dispenser that hands them
/// out, a machine that washes them. Whatever it does to them, it does through these few operations, so that each
/// item leaves the room, the save and the child's finger in the same way. The behaviour sits beside its own item's
/// ItemView.
class ItemBehaviour : public engine::Component {
public:
    static void Describe(engine::Schema<ItemBehaviour>& schema);

    /// Its own item.
    ItemView& Self() const;

    /// Takes an item away for good, with all that lies in it: the records leave the save (written now, unless `save`
    /// is false), and the objects are destroyed at the end of the frame. A drag or a flight that it was in ends
    /// without landing it.
    static void TakeAway(ItemView& item, bool save = true);

    /// Puts a refused item back where its drag began, on the surface that it lay on, in view. One that began its drag
    /// in the air (fresh from the drawer, or a dish that was never put down) lands beside this item instead, never
    /// behind it. Either way it takes no more of the drop that brought it here, and is free again once it has landed.
    void PutBack(ItemView& refused) const;

    /// Whether its own item stands behind a closed door, where it can be neither seen nor reached.
    bool IsShutAwayItself() const;

protected:
    using OnMade = std::function<void(engine::Ref<ItemView>)>;

    /// An override calls this too.
    void OnCreate() override;

    /// A tap on its own item, while it is touchable.
    virtual void OnTouched() {}
    /// Its own item cannot be tapped or dragged while it is not: say, while it works.
    void SetTouchable(bool touchable) const;
    /// For good, for an item that is on its way out (a gift that opens): its touch outline is off as well, so that
    /// neither a finger nor a falling prop finds it.
    void PutOutOfReach() const;

    /// Makes a new item, in this item's room, which pops in at `position`, hops aside and bobs until it is first
    /// dragged. It is not saved until it is first put down. It comes in a later frame, and `onMade` is not called if
    /// this behaviour is gone by then; `onMade` gets it before it can be touched.
    void MakeBeside(engine::Ref<ItemModelData> kind, engine::Vec3 position, OnMade onMade = {});

    /// Keeps an item in sight where it is, out of reach: it leaves its storage and the drop that brought it, and cannot
    /// be touched, until this behaviour takes it away or puts it back. A balloon held to the nozzle of a tank.
    void Hold(ItemView& item) const;

    /// What becomes of this item when something comes out of it.
    enum class Leaving {
        /// It is gone at once, and destroyed once what came out is saved.
        Goes,
        /// It stays as it is, untouched, for its caller to put away: a gift whose lid still flies.
        Lingers,
    };
    /// Makes an item from `kind`, a template, in this item's place, as what came out of it: in its room, on the surface
    /// that it stands on, at its position and drawn as it is. It pops in and cannot be touched until it has; then it
    /// takes this item's place in the save, in one write: it is filed where it stands, whatever this item's own state
    /// in the save, and this item's records go. It comes in a later frame: `onMade` gets it at once, bound to the house
    /// but not yet touchable. Neither happens if this behaviour is gone by then, nor if the template makes no item.
    void MakeInPlace(const engine::AssetLink<engine::Object>& kind, OnMade onMade = {},
                     Leaving leaving = Leaving::Goes);

    /// Hides an item inside this one for a time: it leaves its storage and the drop that brought it, and cannot be
    /// touched. It keeps its record meanwhile, so a house that is left first finds it where it was.
    void ShutAway(ItemView& item) const;
    /// Gives back an item that ShutAway took: it pops out at `offset` from this item's pivot, hops aside and lands
    /// where it can stand, and is saved there.
    void GiveBack(ItemView& item, engine::Vec3 offset) const;
    /// Lets go of an item that this one held in sight, among its own parts (a jug on a machine's plate): it goes back
    /// to this item's room and is put down from where it is, as if a finger had let it go there, and is saved where it
    /// lands. One that was never put down before, fresh from the drawer, is kept from then on.
    void HandBack(ItemView& item) const;

private:
    engine::Object& RoomItems() const;
    /// Binds an item that MakeInPlace made to this item's room and surface, and pops it in.
    void SetInPlace(ItemView& item, Leaving leaving);
    /// A spot of this item's height beside it, on the side that has the more room in view.
    engine::Vec3 SpotBeside(const ItemView& item) const;

    engine::Ref<ItemView> _itemView;
};

}  // namespace mimsy
