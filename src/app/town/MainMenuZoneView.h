/*
 * A component that pairs a button with the name of a scene.
 */
#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class ButtonRender;

/// A button that stands for a scene.
class MainMenuZoneView : public engine::Component {
public:
    static void Describe(engine::Schema<MainMenuZoneView>& schema);

    // `onClick` must not be empty. A later call replaces the earlier handler.
    void Initialize(const engine::Entity& owner, std::function<void(MainMenuZoneView&)> onClick);
    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
    engine::Ref<ButtonRender> _buttonRender;
};

}  // namespace mimsy
