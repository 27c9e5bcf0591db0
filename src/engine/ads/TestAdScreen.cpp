/*
 * Destroys the screen's object before it tells listeners of OnClosed, and ignores a Close once
 * destruction has begun.
 */
#include "engine/ads/TestAdScreen.h"

namespace engine {

ENGINE_REGISTER(TestAdScreen);

void TestAdScreen::Describe(Schema<TestAdScreen>& schema) {
    schema.Extends<Component>().Operation("Close", &TestAdScreen::Close);
}

void TestAdScreen::Close() {
    if (IsBeingDestroyed()) return;
    GetObject().Destroy();
    OnClosed.Raise();
}

}  // namespace engine
