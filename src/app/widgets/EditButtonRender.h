#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Puppet;
class Toggle;
}  // namespace engine

namespace mimsy {

/// The look of the drawer's edit-mode switch. It only shows the state: the drawer's own button changes it.
class EditButtonRender : public engine::Component {
public:
    static void Describe(engine::Schema<EditButtonRender>& schema);

    bool Active() const { return _active; }
    /// Does nothing when that is no change.
    void SetActive(bool active);
    void TestAction() { SetActive(!_active); }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void ShowState();

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Puppet> _iconSkeleton;
    engine::Ref<engine::Image> _baseColor;
    float _iconDuration = 0.25f;
    engine::Color _activeBaseColor;
    std::string _onAnimation;
    std::string _offAnimation;
    bool _active = false;
    /// Empty until it is created.
    std::optional<engine::Color> _defaultBaseColor;
};

}  // namespace mimsy
