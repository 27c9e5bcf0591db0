#pragma once

#include "engine/scene/Scenes.h"

namespace wick {

/// Changes the scene behind a fade, for a game that has no scene control of its own.
class ScenesManager : public engine::Facility {
public:
    static constexpr std::string_view kTransitionScene = "TransitionScene";
    static constexpr std::string_view kHomeScene = "CityMenu";

    static ScenesManager& Get() { return engine::Use<ScenesManager>(); }

    /// Ignored until the screen is covered for an earlier request.
    void LoadScene(const std::string& scene) { LoadScene(scene, *this, {}); }
    /// Calls back once the scene is there, so `owner` must not be in the scene that is left.
    void LoadScene(const std::string& scene, const Entity& owner, std::function<void()> onSceneLoadedAction);
    /// For the transition scene, once it covers the screen.
    engine::SceneLoad OnTransitionFinish();

    void RefreshActiveScene();
    const std::string& GetPreviousScene() const { return previousScene; }
    /// Where "back" leads. Empty before any anchor scene was loaded.
    std::string GetLastAnchorScene() const;
    void ExitApp();

    /// The scene that this made active last.
    std::string ActiveScene;

private:
    void OnSceneLoaded(engine::Ref<engine::Scene> scene, engine::LoadMode mode);
    bool IsAnchor(const std::string& scene) const;

    std::vector<std::string> _anchorScenes{std::string(kHomeScene)};
    std::string _lastAnchorSceneVisited;
    engine::SceneLoad currentSceneOperation;
    std::string sceneToLoad;
    std::string previousScene;
    bool _isTransitioning = false;
    engine::Event<> OnSceneLoadedAction;
};

}  // namespace wick
