#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class GameTipSO;

/// A scene's tips, with the objects that they point at. It hands the undiscovered ones to the TipManager.
class TipProvider : public engine::Component {
public:
    struct TipSceneBinding {
        static void Describe(engine::Schema<TipSceneBinding>& schema);

        /// A note for authors.
        std::string description;
        engine::Ref<GameTipSO> tipData;
        /// Where the tapping hand or the banner goes.
        engine::Ref<engine::Object> clickTarget;
        /// The hand hangs under the start and strokes between the local positions of the two, so make them siblings
        /// with the start at their parent's origin.
        engine::Ref<engine::Object> dragStartTarget;
        engine::Ref<engine::Object> dragEndTarget;
    };

    static void Describe(engine::Schema<TipProvider>& schema);

protected:
    void OnStart() override;

private:
    void RegisterTips() const;

    std::vector<TipSceneBinding> _sceneTips;
};

}  // namespace mimsy
