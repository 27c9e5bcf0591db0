/*
 * Declares a displaying appliance whose overrides start and stop one looping sound along with its
 * run.
 */
#pragma once

#include "houses/behaviours/LoopingSound.h"
#include "items/cooking/DisplayingCook.h"

namespace mimsy {

/// A grill, which sizzles until its dish appears.
class GrillCook : public DisplayingCook {
public:
    static void Describe(engine::Schema<GrillCook>& schema);

protected:
    // Covers a grill destroyed before OnGeneratedItem could end the sound.
    void OnDestroy() override { _sizzling.Stop(); }
    void OnGeneratedItem(engine::Ref<ItemView> itemGenerated) override;
    engine::Routine PlayCookingAnimation() override;

private:
    engine::Ref<engine::AudioClip> _clip;
    // Held by the grill rather than the routine, since it is started in one override and stopped
    // in others.
    LoopingSound _sizzling;
};

}  // namespace mimsy
