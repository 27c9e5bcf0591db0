#pragma once

#include "houses/dropping/DefaultDropStrategy.h"

namespace mimsy {

class ItemDropHandler;

/// For an item that goes up when it is let go. It can be dropped anywhere, and stays in front of everything.
class RisingDropStrategy : public DefaultDropStrategy {
public:
    explicit RisingDropStrategy(ItemDropHandler& handler);

    void OnBeginDrag() override;
    void Drop() override;
    bool FindPossiblePlacements(Hits hits) override;

private:
    virtual float RestingHeight(float releaseHeight) const = 0;

    ItemDropHandler& _item;
};

/// A balloon rises a little, and never hangs so low that it hides the floor.
class FloatingPropDropStrategy final : public RisingDropStrategy {
public:
    using RisingDropStrategy::RisingDropStrategy;

private:
    float RestingHeight(float releaseHeight) const override;
};

/// A lamp goes to the top of the view, so its pivot is where it meets the ceiling.
class CeilLampPropDropStrategy final : public RisingDropStrategy {
public:
    using RisingDropStrategy::RisingDropStrategy;

    void Drop() override;

private:
    float RestingHeight(float releaseHeight) const override;
};

}  // namespace mimsy
