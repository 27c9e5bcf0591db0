#include "app/scenes/SceneControl.h"

#include "WickFramework/utilities/CodeExtensions.h"
#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/scenes/SceneNames.h"
#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

namespace {

/// Lets a loading screen come to rest before the load may make a frame long. The new scene's objects are built in the
/// first frame of this rest, while little is drawn, and it wakes after it, in a frame of its own.
constexpr float kSettleSeconds = 0.1f;

/// Over when a held load can be activated, or has failed.
Wait ReadyToActivate(SceneLoad load) {
    return Until([load] { return load.Progress() >= SceneLoad::kReady || load.IsDone(); });
}

}  // namespace

ENGINE_REGISTER(SceneControl);

void SceneControl::Describe(Schema<SceneControl>& schema) {
    schema.Extends<Component>().Service();
    schema.Required("inputBlocker", &SceneControl::_inputBlocker)
        .Field("loadingScreenPrefabs", &SceneControl::_loadingScreenPrefabs)
        .Field("titleScreenTransition", &SceneControl::_titleScreenTransition)
        .Required("loadingSpinner", &SceneControl::_loadingSpinner)
        .Field("fadeImage", &SceneControl::_fadeImage)
        .Field("fadeDuration", &SceneControl::_fadeDuration)
        .Shown("IsRetryGame", &SceneControl::_isRetryGame);
    schema.Operation("LoadScreen", &SceneControl::LoadScreen)
        .Operation("LoadPreviousScene", &SceneControl::LoadPreviousScene)
        .Operation("LoadSceneWithFade", &SceneControl::LoadSceneWithFade)
        .Operation("LoadMainMenu", &SceneControl::LoadMainMenu);
}

Ref<SceneControl> SceneControl::Instance() { return _instance ? _instance : Scenes::FindFirst<SceneControl>(); }

void SceneControl::OnCreate() {
    if (_instance) return;
    _instance = this;
    BlockInput(false);
    ShowSpinner(false);
    if (_fadeImage) ShowWhite(false);
}

// Requests

void SceneControl::LoadScreen(const std::string& sceneName, bool storeScene, bool blockSignal, Characters character) {
    if (_loadingScreenPrefabs.empty()) throw std::runtime_error("No asigned prefabs in LoadingScreenManager");
    if (!AcceptsRequest()) return;
    const Request request{sceneName, storeScene, blockSignal, character};
    if (IsLoading()) {
        _queued = request;
    } else {
        Start(request);
    }
}

void SceneControl::LoadPreviousScene(Characters character) {
    // A request that is dropped must not use up the way back.
    if (AcceptsRequest()) LoadScreen(_sceneStack.Pop().value_or(scenes::kTitle), false, false, character);
}

void SceneControl::LoadSceneWithFade(const std::string& sceneName) {
    if (IsLoading()) {
        Log::Warning("SceneControl ya está en una transición.");
    } else if (!_fadeImage) {
        Log::Warning("No se ha asignado 'fadeImage' en el SceneControl. Cargando escena directamente.");
        Scenes::Load(sceneName);
    } else {
        BeginTransition(LoadThroughWhite(sceneName));
    }
}

void SceneControl::LoadMainMenu() {
    if (_titleScreenTransition && !IsLoading()) BeginTransition(LoadHubBehindTransition());
}

void SceneControl::SignalReady(const Entity& owner, std::function<void()> onComplete) {
    if (_loadingScreenInstance) {
        _onCompleteAction.Clear();
        _onCompleteAction.Subscribe(owner, std::move(onComplete));
        _isWaitingForSignal = false;
        return;
    }
    BlockInput(false);
    ShowSpinner(false);
    if (onComplete) onComplete();
}

bool SceneControl::AcceptsRequest() const { return !IsLoading() || (!_leaving && !_queued); }

void SceneControl::Start(const Request& request) {
    if (request.storeScene) _sceneStack.Push(Scenes::Active()->Name());
    _isWaitingForSignal = request.blockSignal;
    BeginTransition(LoadBehindScreen(request.sceneName, request.character));
    OnLoadScene.Raise();
}

void SceneControl::BeginTransition(Routine steps) {
    _leaving = Scenes::Active();
    BlockInput(true);
    _transition.Restart(*this, std::move(steps));
}

void SceneControl::OnLateUpdate() {
    if (_queued && !_transition.IsRunning()) Start(*std::exchange(_queued, {}));
}

// The three transitions

Routine SceneControl::LoadBehindScreen(std::string sceneName, Characters character) {
    const Ref<Animator> screen = LoadingScreenOf(character);
    if (!screen) {
        Log::Error("Null instance in LoadSceneRoutine in SceneControl");
        BlockInput(false);
        co_return;
    }
    PutUpCover(screen);
    // The rest ends when one wait for the cover and the rest would, so that the new scene wakes in the frame that it
    // always has: what it does next, and its physics, fall on the same frames.
    const float showing = wick::SetTriggerAndGetDuration(_loadingScreenInstance, "Show");
    const double restEnds = Time::PreciseNow() + (showing + kSettleSeconds);
    co_await Seconds(showing);
    const SceneLoad load = Scenes::Load(sceneName, LoadMode::Single, Activation::Held);
    co_await Seconds(static_cast<float>(restEnds - Time::PreciseNow()));

    ShowSpinner(true);
    co_await ReadyToActivate(load);
    load.Activate();
    co_await load;
    // A scene that asked to move on will never signal.
    co_await While([this] { return _isWaitingForSignal && !_queued; });
    ShowSpinner(false);

    co_await PlayCover("Break");
    std::exchange(_onCompleteAction, {}).Raise();
    TakeDownCover();
}

Routine SceneControl::LoadThroughWhite(std::string sceneName) {
    ShowWhite(true);
    co_await FadeWhite(0, 1);
    co_await TakeOver(Scenes::Load(sceneName, LoadMode::Additive), sceneName);
    co_await FadeWhite(1, 0);
    ShowWhite(false);
    BlockInput(false);
}

Routine SceneControl::LoadHubBehindTransition() {
    const SceneLoad load = Scenes::Load(scenes::kHub, LoadMode::Additive, Activation::Held);
    co_await ReadyToActivate(load);
    PutUpCover(_titleScreenTransition.Get());
    co_await PlayCover("Show");
    load.Activate();
    co_await TakeOver(load, scenes::kHub);
    co_await PlayCover("Hide");
    TakeDownCover();
}

/// Makes an additively loaded scene the active one, in place of the one being left. The hub always stays.
Routine SceneControl::TakeOver(SceneLoad load, std::string sceneName) {
    co_await load;
    if (!load.Result()) {
        Log::Error("No se pudo cargar la escena '{}'. ¿Está en Build Settings y el nombre es correcto?", sceneName);
        co_return;
    }
    Scenes::SetActive(load.Result());
    if (_leaving && _leaving->Name() != scenes::kHub) co_await Scenes::Unload(_leaving);
}

// What is shown meanwhile

Routine SceneControl::FadeWhite(float fromAlpha, float toAlpha) {
    return wick::CoroutineUtils::Timer(_fadeDuration, [this, fromAlpha, toAlpha](float progress) {
        _fadeImage->SetTint(Color::White().WithAlpha(Lerp(fromAlpha, toAlpha, progress)));
    });
}

Ref<Animator> SceneControl::LoadingScreenOf(Characters character) const {
    const AssetLink<Animator>* screen = _loadingScreenPrefabs.Find(character);
    if (!screen) screen = _loadingScreenPrefabs.Find(Characters::NONE);
    return screen ? screen->Get() : Ref<Animator>();
}

void SceneControl::PutUpCover(const Ref<Animator>& cover) {
    _loadingScreenInstance = Instantiate(cover, GetObject().Child(0));
}

Routine SceneControl::PlayCover(std::string trigger) {
    co_await Seconds(wick::SetTriggerAndGetDuration(_loadingScreenInstance, trigger));
}

void SceneControl::TakeDownCover() {
    std::exchange(_loadingScreenInstance, {})->GetObject().Destroy();
    BlockInput(false);
}

void SceneControl::BlockInput(bool blocked) { _inputBlocker->GetObject().SetActive(blocked); }

void SceneControl::ShowSpinner(bool shown) { _loadingSpinner->SetActive(shown); }

void SceneControl::ShowWhite(bool shown) {
    _fadeImage->SetTint(Color::White().WithAlpha(0));
    _fadeImage->GetObject().SetActive(shown);
}

}  // namespace mimsy
