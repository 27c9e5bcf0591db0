#pragma once

#include <string>

#include "characters/expressions/ExpressionMenuEntrySO.h"

namespace engine {
class Rig;
}

namespace mimsy {

/// An entry that plays one animation of the cast: a face on the face's track, or a move on the body's.
class AnimationEntrySO : public ExpressionMenuEntrySO {
public:
    /// Also the track that it plays on.
    enum class AnimExpresionType { ANIMATION, EXPRESSION };

    static void Describe(engine::Schema<AnimationEntrySO>& schema);

    void Play(CharacterView& character) override;
    EntryPicture PoseAsPicture(engine::Puppet& picture) const override;

    AnimExpresionType Type() const { return type; }

    /// Only for authors, who take the names from it.
    engine::Ref<engine::Rig> skeletonDataAsset;
    AnimExpresionType type = AnimExpresionType::ANIMATION;
    bool isLoop = false;
    bool hideSlotItemsOnPlay = false;
    std::string animationName;

private:
    int Track() const { return static_cast<int>(type); }
};

ENGINE_ENUM(AnimationEntrySO::AnimExpresionType, ANIMATION, EXPRESSION);

}  // namespace mimsy
