/*
 * Fits a camera to the screen at creation and whenever Resize is called, taking the main camera if
 * none is set. OnUpdate calls it only while the reference is empty, so a lost camera is replaced
 * as soon as there is a main one.
 */
#include "WickFramework/screen/ScreenResolution.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ScreenResolution);

void ScreenResolution::Describe(Schema<ScreenResolution>& schema) {
    // After the cameras are enabled, and before whatever measures them at its creation.
    constexpr int kExecutionOrder = -2900;
    schema.Extends<Component>().ExecutionOrder(kExecutionOrder);
    schema.Field("_currentCamera", &ScreenResolution::_currentCamera)
        .Shown("_oldAspectRatio", &ScreenResolution::_oldAspectRatio)
        .Operation("Resize", &ScreenResolution::Resize);
}

void ScreenResolution::OnCreate() {
    _oldAspectRatio = Screen::Aspect();
    Resize();
}

void ScreenResolution::OnUpdate() {
    if (!_currentCamera) Resize();
}

void ScreenResolution::Resize() {
    if (!_currentCamera) _currentCamera = Camera::Main();
    if (!_currentCamera) return;
    _currentCamera->FitToScreen();
    // Raised after the fit, so that listeners measure the new view.
    if (IsEditor()) OnResizeCamera.Raise();
}

}  // namespace wick
