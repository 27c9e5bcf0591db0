#pragma once

#include "items/cooking/DisplayingCook.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

/// A grill, which sizzles until its dish appears.
class GrillCook : public DisplayingCook {
public:
    static void Describe(engine::Schema<GrillCook>& schema);

protected:
    void OnDestroy() override { StopSizzling(); }
    void OnGeneratedItem(engine::Ref<ItemView> itemGenerated) override;
    engine::Routine PlayCookingAnimation() override;

private:
    void StopSizzling();

    engine::Ref<engine::AudioClip> _clip;
    engine::Ref<engine::AudioSource> _instancedSound;
};

}  // namespace mimsy
