#pragma once

#include "app/cast/Characters.h"
#include "app/scenes/BackStack.h"
#include "engine/assets/AssetLink.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace mimsy {

/// The one road between scenes. It covers the screen, blocks input meanwhile and remembers the way back. It lives on
/// the main object, and its first child is the canvas on which it shows its covers.
///
/// One change runs at a time. Until the old scene is gone, further requests are dropped, since they are a child's
/// second tap; one from the arriving scene runs afterwards.
class SceneControl : public engine::Component {
public:
    static void Describe(engine::Schema<SceneControl>& schema);

    static engine::Ref<SceneControl> Instance();

    /// Loads a scene behind the loading screen of `character`. `storeScene` makes the active scene the way back, and
    /// `blockSignal` keeps the screen covered until SignalReady.
    void LoadScreen(const std::string& sceneName, bool storeScene, bool blockSignal, Characters character);
    /// To the scene stored last, or to the title when there is none.
    void LoadPreviousScene(Characters character);
    /// Through white, as from the splash.
    void LoadSceneWithFade(const std::string& sceneName);
    /// From the title to the hub.
    void LoadMainMenu();

    /// A new scene says that it may be seen. `onComplete` runs once it is uncovered, or at once if it already is.
    void SignalReady(const engine::Entity& owner, std::function<void()> onComplete = {});

    /// Whether a change of scene is under way, its uncovering included.
    bool IsLoading() const { return _transition.IsRunning() || _queued; }
    BackStack& SceneStack() { return _sceneStack; }

    /// Set by a result screen, so that a game played again leaves out its instruction.
    bool IsRetryGame() const { return _isRetryGame; }
    void SetIsRetryGame(bool isRetry) { _isRetryGame = isRetry; }

    /// Raised by every LoadScreen that starts, for whatever must forget the old scene.
    engine::Event<> OnLoadScene;

protected:
    void OnCreate() override;

private:
    struct Request {
        std::string sceneName;
        bool storeScene;
        bool blockSignal;
        Characters character;
    };

    bool AcceptsRequest() const;
    void Start(const Request& request);
    void BeginTransition(engine::Routine steps);
    void OnLateUpdate() override;

    engine::Routine LoadBehindScreen(std::string sceneName, Characters character);
    engine::Routine LoadThroughWhite(std::string sceneName);
    engine::Routine LoadHubBehindTransition();
    engine::Routine TakeOver(engine::SceneLoad load, std::string sceneName);
    engine::Routine FadeWhite(float fromAlpha, float toAlpha);

    engine::Ref<engine::Animator> LoadingScreenOf(Characters character) const;
    void PutUpCover(const engine::Ref<engine::Animator>& cover);
    engine::Routine PlayCover(std::string trigger);
    void TakeDownCover();
    void BlockInput(bool blocked);
    void ShowSpinner(bool shown);
    void ShowWhite(bool shown);

    inline static engine::Ref<SceneControl> _instance;

    engine::Ref<engine::Image> _inputBlocker;
    engine::OrderedMap<Characters, engine::AssetLink<engine::Animator>> _loadingScreenPrefabs;
    engine::AssetLink<engine::Animator> _titleScreenTransition;
    engine::Ref<engine::Object> _loadingSpinner;
    engine::Ref<engine::Image> _fadeImage;
    float _fadeDuration = 0.75f;

    engine::RoutineSlot _transition;
    engine::Ref<engine::Scene> _leaving;
    std::optional<Request> _queued;
    engine::Ref<engine::Animator> _loadingScreenInstance;
    bool _isWaitingForSignal = false;
    engine::Event<> _onCompleteAction;
    BackStack _sceneStack;
    bool _isRetryGame = false;
};

}  // namespace mimsy
