#pragma once

#include "app/widgets/ButtonRender.h"

namespace engine {
class CanvasSkeleton;
class Rig;
}  // namespace engine

namespace mimsy {

class ExpressionMenuEntrySO;

/// An entry's button. It shows the entry's artwork, or else the character's own rig doing what the entry does: the
/// head for a face, the whole figure for a move.
class ExpressionButtonRender : public ButtonRender {
public:
    static void Describe(engine::Schema<ExpressionButtonRender>& schema);

    /// `rig` and `skin` are the character's; without a rig only artwork is shown.
    void ShowPicture(const ExpressionMenuEntrySO& entry, engine::Ref<engine::Rig> rig, const std::string& skin);

private:
    engine::Ref<engine::CanvasSkeleton> _portrait;
    /// Where the portrait stands, and how large, to show a face or a whole figure.
    engine::Ref<engine::Object> _faceFrame;
    engine::Ref<engine::Object> _figureFrame;
};

}  // namespace mimsy
