#pragma once

namespace mimsy {

class ItemView;

/// A component, beside a collider, that a dragged prop can be thrown into.
class ITrash {
public:
    /// In every frame in which the finger is over it.
    virtual void OnHoverEnter(ItemView& item) = 0;
    virtual void OnHoverExit(ItemView& item, bool ignoreAnimation) = 0;
    /// False when it does not want the item, which is then put down as usual.
    virtual bool OnItemDropped(ItemView& item) = 0;

protected:
    ~ITrash() = default;
};

}  // namespace mimsy
