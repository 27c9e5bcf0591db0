#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace mimsy {

/// One of a puzzle's two pictures. A tap on it that finds no difference still answers, with a soft pat: nothing is
/// wrong, there is only nothing there.
class DifferencesPicture : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<DifferencesPicture>& schema);

protected:
    void OnColliderClick() override;

private:
    engine::Ref<engine::AudioClip> _SFXTap;
};

}  // namespace mimsy
