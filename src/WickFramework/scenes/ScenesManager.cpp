/*
 * Changes scenes in two halves joined by an additive transition scene. LoadScene records the
 * target and the scene to leave, then loads the transition scene. OnTransitionFinish unloads the
 * old scene and starts loading the target, and OnSceneLoaded makes the target active and raises
 * the caller's action.
 */
#include "WickFramework/scenes/ScenesManager.h"

#include "engine/Application.h"

namespace wick {

using namespace engine;

void ScenesManager::LoadScene(const std::string& scene, const Entity& owner,
                              std::function<void()> onSceneLoadedAction) {
    // A refused request returns before it touches the names and the callback of the one under way.
    if (std::exchange(_isTransitioning, true)) return;
    if (IsAnchor(scene)) _lastAnchorSceneVisited = scene;
    previousScene = Scenes::Active()->Name();
    sceneToLoad = scene;
    OnSceneLoadedAction.Clear();
    OnSceneLoadedAction.Subscribe(owner, std::move(onSceneLoadedAction));
    // A request may arrive after OnTransitionFinish has cleared the flag but before its target has
    // loaded, so an older subscription is dropped first to avoid handling one load twice.
    Scenes::OnLoaded().UnsubscribeAll(*this);
    Scenes::OnLoaded().Subscribe(*this, &ScenesManager::OnSceneLoaded);
    Scenes::Load(kTransitionScene, LoadMode::Additive);
}

SceneLoad ScenesManager::OnTransitionFinish() {
    Scenes::Unload(Scenes::Find(previousScene));
    currentSceneOperation = Scenes::Load(sceneToLoad, LoadMode::Additive);
    _isTransitioning = false;
    return currentSceneOperation;
}

void ScenesManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    // The transition scene's own load arrives here too and must not become the active scene.
    if (scene->Name() == kTransitionScene) return;
    ActiveScene = scene->Name();
    Scenes::SetActive(scene);
    // Done with this load before the callback, which may ask for the next.
    Scenes::OnLoaded().UnsubscribeAll(*this);
    std::exchange(OnSceneLoadedAction, {}).Raise();
}

void ScenesManager::RefreshActiveScene() { ActiveScene = Scenes::Active()->Name(); }

std::string ScenesManager::GetLastAnchorScene() const {
    const bool isInLesserAnchor = IsAnchor(ActiveScene) && ActiveScene != _anchorScenes.front();
    return isInLesserAnchor ? std::string(kHomeScene) : _lastAnchorSceneVisited;
}

void ScenesManager::ExitApp() { Application::RequestQuit(); }

bool ScenesManager::IsAnchor(const std::string& scene) const { return std::ranges::count(_anchorScenes, scene) > 0; }

}  // namespace wick
