#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks its object and everything below it.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When false its controls do nothing, but still stop touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false touches pass through.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesTouches = true;
};

}  // namespace engine
