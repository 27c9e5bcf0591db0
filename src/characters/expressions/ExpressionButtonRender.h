#pragma once

#include "app/widgets/ButtonRender.h"

#include "characters/expressions/HeldPropPicture.h"

namespace engine {
class CanvasSkeleton;
class Image;
class Rig;
}  // namespace engine

namespace mimsy {

class ExpressionMenuEntrySO;

/// An entry's button. It shows the entry's artwork, or else the character's own rig doing what the entry does: the
/// head for a face, the whole figure for a move, and in its paw what it holds when the entry needs that.
class ExpressionButtonRender : public ButtonRender {
public:
    static void Describe(engine::Schema<ExpressionButtonRender>& schema);

    /// `rig` and `skin` are the character's, and `held` what it holds; without a rig only artwork is shown.
    void ShowPicture(const ExpressionMenuEntrySO& entry, engine::Ref<engine::Rig> rig, const std::string& skin,
                     const HeldPropPicture& held = {});

private:
    void KeepPropInView();

    engine::Ref<engine::CanvasSkeleton> _portrait;
    /// Where the portrait stands, and how large, to show a face or a whole figure.
    engine::Ref<engine::Object> _faceFrame;
    engine::Ref<engine::Object> _figureFrame;
    /// A child of the portrait, for what the character holds.
    engine::Ref<engine::Image> _prop;
};

}  // namespace mimsy
