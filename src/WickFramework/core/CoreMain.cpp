/*
 * Sets up the main object and publishes it as Instance. In the editor, MainStarter waits for the
 * first loaded scene and AutoInit then uses the CoreMain found there, or else builds one from the
 * resource. OnCreate applies the frame rate and keeps the screen awake.
 */
#include "WickFramework/core/CoreMain.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"

namespace wick {

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

/// Calls AutoInit once, when the run's first scene is there.
class MainStarter : public Facility {
public:
    MainStarter() {
        Scenes::OnLoaded().Subscribe(*this, [this](Ref<Scene>, LoadMode) {
            // Later scene loads must not run AutoInit again, so the subscription goes before the
            // call.
            Scenes::OnLoaded().UnsubscribeAll(*this);
            CoreMain::AutoInit();
        });
    }
};

}  // namespace

ENGINE_REGISTER(CoreMain);
ENGINE_FACILITY(MainStarter);

void CoreMain::Describe(Schema<CoreMain>& schema) {
    schema.Extends<Component>().Field("_gameSettings", &CoreMain::_gameSettings);
}

void CoreMain::AutoInit() {
    if (!IsEditor()) return;
    Instance = Scenes::FindFirst<CoreMain>();
    if (Instance) return;
    Instance = Instantiate(Assets::Load<CoreMain>("Main"));
    Instance->GetObject().SetName("Main (Game Manager)");
    // Without this, the next scene load could take the new object away.
    Scenes::KeepAcrossLoads(Instance->GetObject());
}

Ref<GameSettings> CoreMain::GameSettings() const {
    if (!_gameSettings) Log::Error("You must assign a GameSettings SO to the main object");
    return _gameSettings;
}

void CoreMain::OnCreate() {
    Instance = this;
    Use<Device>().SetTargetFrameRate(kFramesPerSecond);
    Use<Device>().SetScreenMaySleep(false);
}

}  // namespace wick
