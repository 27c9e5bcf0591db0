#include "app/scenes/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

/// In a boot scene, goes straight to the title in place of a splash.
class LoadingControl : public engine::Component {
    void OnStart() override { engine::Scenes::Load(scenes::kTitle); }
};

ENGINE_REGISTER(LoadingControl);

}  // namespace mimsy
