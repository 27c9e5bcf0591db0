#pragma once

#include <string>
#include <vector>

#include "characters/expressions/ExpressionMenuEntrySO.h"

namespace mimsy {

class ItemView;

/// An entry that tips what the hand holds to pour, and stands it up again when chosen a second time (a jug of water,
/// the coffee jug). Each character pours on its own: one friend's choice never stops another's jug, and a jug that is
/// let go of stops.
class PouringEntrySO : public ExpressionMenuEntrySO {
public:
    PouringEntrySO() { pictureAt = 0.4f; }
    static void Describe(engine::Schema<PouringEntrySO>& schema);

    void Play(CharacterView& character) override;
    std::string PictureAnimation() const override { return pictureAnimation; }

    /// Whether this character pours with it now.
    bool IsPouring(const CharacterView& character) const;

    /// For the button: the move that pictures it, and its moment.
    std::string pictureAnimation = "Props/pour";

protected:
    /// What pours in the item, or empty, having said so in the log.
    virtual engine::Ref<engine::Component> FindPourer(ItemView& item) const = 0;
    virtual void Pour(engine::Component& pourer, bool on) const = 0;

private:
    struct Pouring {
        engine::Ref<CharacterView> character;
        engine::Ref<ItemView> item;
        engine::Ref<engine::Component> pourer;
    };

    std::vector<Pouring>::iterator FindOf(const CharacterView& character);
    /// Stands up the jug of that character, if it pours.
    void StopPouring(const CharacterView& character);
    void Hook(CharacterView& character);

    std::vector<Pouring> _pouring;
};

/// Pours from a jug or a teapot (`LiquidDropHandler`); the menu closes to watch it.
class DropLiquidEntrySO : public PouringEntrySO {
public:
    static void Describe(engine::Schema<DropLiquidEntrySO>& schema) { schema.Extends<PouringEntrySO>(); }

    bool ClosesMenu() const override { return true; }

protected:
    engine::Ref<engine::Component> FindPourer(ItemView& item) const override;
    void Pour(engine::Component& pourer, bool on) const override;
};

/// Serves from the coffee jug (`CoffeeItemController`), which pours once it has been in the machine.
class ServeCoffeeEntrySO : public PouringEntrySO {
public:
    static void Describe(engine::Schema<ServeCoffeeEntrySO>& schema) { schema.Extends<PouringEntrySO>(); }

protected:
    engine::Ref<engine::Component> FindPourer(ItemView& item) const override;
    void Pour(engine::Component& pourer, bool on) const override;
};

}  // namespace mimsy
