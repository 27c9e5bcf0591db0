#pragma once

#include <algorithm>

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Puppet;
class Sprite;
}  // namespace engine

namespace mimsy {

class CharacterView;

/// How a button of the expression menu pictures its entry when it has no artwork of its own.
enum class EntryPicture { None, Face, Figure };

/// One button of a character's expression menu: something that the character does when it is chosen. An entry is one
/// asset shared by every menu that lists it, so whatever a kind remembers in its own fields belongs to the last
/// character that played it.
///
/// A new kind derives from this class, overrides `Play` and, if it keeps something running, `OnChangeState`; its
/// `Describe` begins with `schema.Extends<ExpressionMenuEntrySO>()`. The menu closes after the kinds that answer true
/// to `ClosesMenu`.
class ExpressionMenuEntrySO : public engine::Asset {
public:
    /// What must hold for the entry to be offered.
    enum class Filter { STAND, SIT, HOLDING_ITEM, NONE };

    static void Describe(engine::Schema<ExpressionMenuEntrySO>& schema);

    virtual void Play(CharacterView& character);
    /// Asked of each running entry when another is chosen (`next`), or when the character is picked up (empty). True
    /// means it is done and leaves the list of running entries.
    virtual bool OnChangeState(const engine::Ref<ExpressionMenuEntrySO>& next);
    /// Whether the menu closes after playing it, even without `CloseOnPlay`.
    virtual bool ClosesMenu() const { return false; }

    /// For a button without artwork: poses the character's own rig as a picture of the entry, and says how to frame it.
    /// By default, the body in `PictureAnimation` at `pictureAt`.
    virtual EntryPicture PoseAsPicture(engine::Puppet& picture) const;
    /// The move that the button shows the character in; none gives no picture.
    virtual std::string PictureAnimation() const { return {}; }

    /// All the conditions hold for this character; an entry without any is always offered.
    bool IsValid(const CharacterView& character) const;
    /// It is offered only with something in the hand, so its picture shows that too.
    bool NeedsHeldItem() const { return std::ranges::find(conditions, Filter::HOLDING_ITEM) != conditions.end(); }

    engine::Ref<engine::Sprite> artwork;
    std::vector<Filter> conditions;
    bool CloseOnPlay = false;
    /// The moment of the move that the button shows, in seconds.
    float pictureAt = 0;

protected:
    void OnLoaded() override;

    /// Poses the picture as `animation` on `track` at `seconds`, standing still; None when the rig lacks it.
    static EntryPicture PoseAt(engine::Puppet& picture, int track, const std::string& animation, float seconds);
};

ENGINE_ENUM(ExpressionMenuEntrySO::Filter, STAND, SIT, HOLDING_ITEM, NONE);

}  // namespace mimsy
