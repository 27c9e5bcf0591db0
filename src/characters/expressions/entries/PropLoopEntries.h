#pragma once

#include "characters/expressions/entries/LoopingPropEntrySO.h"

namespace mimsy {

/// Blows bubbles with the wand in the hand.
class BubblesEntrySO : public LoopingPropEntrySO {
public:
    static void Describe(engine::Schema<BubblesEntrySO>& schema) { schema.Extends<LoopingPropEntrySO>(); }

protected:
    engine::Ref<engine::Component> FindProp(ItemView& item) const override;
    void Switch(engine::Component& prop, bool on) const override;
};

/// Reads the book in the hand, which opens; the menu closes for the story.
class ReadAnimationEntrySO : public LoopingPropEntrySO {
public:
    static void Describe(engine::Schema<ReadAnimationEntrySO>& schema) { schema.Extends<LoopingPropEntrySO>(); }

    bool ClosesMenu() const override { return true; }

protected:
    engine::Ref<engine::Component> FindProp(ItemView& item) const override;
    void Switch(engine::Component& prop, bool on) const override;
};

/// Plays on the console in the hand, whose screen lights up with its game and tune.
class PlayConsoleAnimationEntrySO : public LoopingPropEntrySO {
public:
    static void Describe(engine::Schema<PlayConsoleAnimationEntrySO>& schema) { schema.Extends<LoopingPropEntrySO>(); }

protected:
    engine::Ref<engine::Component> FindProp(ItemView& item) const override;
    void Switch(engine::Component& prop, bool on) const override;
};

}  // namespace mimsy
