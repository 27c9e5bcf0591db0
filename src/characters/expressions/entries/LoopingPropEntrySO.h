#pragma once

#include <string>

#include "characters/expressions/ExpressionMenuEntrySO.h"

namespace engine {
class Rig;
}

namespace mimsy {

class ItemView;
class ViewInputHandler;

/// An entry that loops a move with the prop in the hand and switches the prop on (bubbles, a book, a console). It runs
/// until the character is picked up, lets go of the prop, or is given another entry that is not a face: a face change
/// leaves the prop going, and whatever stopped it before still stops it after.
class LoopingPropEntrySO : public ExpressionMenuEntrySO {
public:
    static void Describe(engine::Schema<LoopingPropEntrySO>& schema);

    void Play(CharacterView& character) override;
    bool OnChangeState(const engine::Ref<ExpressionMenuEntrySO>& next) override;
    std::string PictureAnimation() const override { return animationName; }

    /// Only for authors, who take the names from it.
    engine::Ref<engine::Rig> skeletonDataAsset;
    std::string animationName;
    bool _resetRotation = false;

protected:
    /// The item's prop, or empty, having said so in the log.
    virtual engine::Ref<engine::Component> FindProp(ItemView& item) const = 0;
    virtual void Switch(engine::Component& prop, bool on) const = 0;

private:
    /// Whether the character's prop is done, for `next` (empty for a drag of the character).
    bool StopOn(CharacterView& character, const engine::Ref<ExpressionMenuEntrySO>& next);
    void Hook(CharacterView& character);
    void Unhook(CharacterView& character);
    void SwitchProp(ItemView& item, bool on) const;

    // The last character that played it, which a later choice in any menu asks about.
    engine::Ref<CharacterView> _characterView;
    engine::Ref<ViewInputHandler> _inputHandler;
};

}  // namespace mimsy
