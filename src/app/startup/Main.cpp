/*
 * Keeps a single instance across scene loads, saves the user's data on pause and quit, and adds
 * two editor-only keys. OnCreate returns early for a duplicate, so Get stays on the first.
 */
#include "app/startup/Main.h"

#include "app/save/UserInfo.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kFastForward = 5;

}  // namespace

ENGINE_REGISTER(Main);

void Main::OnCreate() {
    if (Get) return GetObject().Destroy();
    CoreMain::OnCreate();
    Get = this;
    Scenes::KeepAcrossLoads(GetObject());
}

void Main::OnPause(bool paused) {
    if (paused) UserInfo::SaveIfLoaded();
}

void Main::OnQuit() { UserInfo::SaveIfLoaded(); }

void Main::OnUpdate() {
    if (!IsEditor()) return;
    if (Input::KeyPressed("R")) Scenes::Load(Scenes::Active()->Name());
    if (Input::KeyPressed("V")) Time::SetScale(kFastForward);
    // Only the fast-forward scale is undone, so another scale, such as 0, stays.
    if (!Input::KeyHeld("V") && Time::Scale() == kFastForward) Time::SetScale(1);
}

}  // namespace mimsy
