#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadMode { Single, Additive };
enum class Activation { AtOnce, Held };

/// A scene change under way. A routine can await it.
class SceneLoad {
public:
    struct State {
        float progress = 0;
        bool isHeld = false;
        bool isDone = false;
        Ref<Scene> scene;
    };

    /// What a held load reports once it is ready.
    static constexpr float kReady = 0.9f;

    explicit SceneLoad(std::shared_ptr<State> state = std::make_shared<State>()) : _state(std::move(state)) {}

    float Progress() const { return _state->progress; }
    /// Also after a failure, which is logged and leaves the result empty and the loaded scenes as they were.
    bool IsDone() const { return _state->isDone; }
    /// Lets a held load finish, in the next frame.
    void Activate() const { _state->isHeld = false; }
    Ref<Scene> Result() const { return _state->scene; }

private:
    std::shared_ptr<State> _state;
};

/// The loaded scenes. Loads and unloads finish at the start of a later frame, in the order in which they were asked
/// for.
class Scenes {
public:
    /// A single load destroys every other scene before the new one's creation hooks, and becomes the active scene.
    static SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single,
                          Activation activation = Activation::AtOnce);
    static SceneLoad Unload(const Ref<Scene>& scene);
    static bool Exists(std::string_view name);
    static std::vector<std::string> AllNames();
    static bool IsChanging();

    /// Where parentless objects go. There always is one.
    static Ref<Scene> Active();
    static void SetActive(const Ref<Scene>& scene);
    /// The newest loaded scene of that name, or empty.
    static Ref<Scene> Find(std::string_view name);
    /// The survivors' scene first, then the others from the oldest.
    static std::vector<Ref<Scene>> All();
    /// Makes the object a root that no load destroys.
    static void KeepAcrossLoads(Object& object);

    /// After the new scene's creation hooks and before its first-frame hooks.
    static Event<Ref<Scene>, LoadMode>& OnLoaded();
    static Event<>& OnUnloaded();

    /// In all loaded scenes, whether or not their creation hooks have run. It walks every object: keep the answer.
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        return FindFirst(RefKind::Of<T>(), inactive).template As<T>();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return Object::AllAs<T>(FindAll(RefKind::Of<T>(), inactive));
    }
    static Ref<Entity> FindFirst(const RefKind& kind, Inactive inactive);
    static std::vector<Ref<Entity>> FindAll(const RefKind& kind, Inactive inactive);
    /// Every active object, depth first.
    static std::vector<Ref<Object>> ActiveObjects();
    /// The first active object of that name, or empty.
    static Ref<Object> FindObject(std::string_view name);

    /// For the application's end.
    static void DestroyAll();
};

}  // namespace engine
