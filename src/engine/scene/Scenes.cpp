/*
 * Keeps the list of loaded scenes and changes it through jobs in the LoadQueue. A load has its
 * document decoded in the background, and Advance then builds the scene, waits while it is held,
 * puts it in the list and reports through the State that the caller's SceneLoad shares. The
 * survivors' scene is created first and stays at the front of the list, which single loads and
 * unloads rely on.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/LoadQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// What one load keeps between frames. The queued job and the caller's SceneLoad share `state`, so
// a call to SceneLoad::Activate reaches the job.
struct Change {
    std::string name;
    LoadMode mode = LoadMode::Single;
    std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();
    /// The scene's document, decoded on the worker from the moment that the load is asked for.
    std::future<Node> content;
    // Set while a finished scene waits to be let in. It also keeps a held load from being built
    // again, since the future above gives its content only once.
    std::unique_ptr<Scene> built;
};

class SceneList : public Facility {
public:
    // Add uses `loaded`, so that member must stay declared before `survivors` and `active`.
    SceneList() : survivors(&Add(std::make_unique<Scene>("Survivors", Node()))), active(survivors) {
        survivors->Awaken();
    }

    Scene& Add(std::unique_ptr<Scene> scene) { return *loaded.emplace_back(std::move(scene)); }

    void Remove(Scene& scene) {
        // What the destroy hooks create without a parent belongs to the dying scene, and goes with it.
        Lifecycle::Retire(scene.Holder());
        // Destroys the scene. If it was the active one, `active` now reads as empty and falls back
        // to the newest scene that is left.
        std::erase_if(loaded, [&](const auto& each) { return each.get() == &scene; });
        if (!active && !loaded.empty()) active = loaded.back().get();
        onUnloaded.Raise();
    }

    /// One frame's work on a load. True when it is over.
    bool Advance(Change& change) {
        // A failed build leaves `isBuilt` false. The load then ends at once, even if it is held,
        // with no scene and without onLoaded.
        const bool isBuilt = change.built || Guard(this, [&] { change.built = Build(change); });
        change.state->progress = SceneLoad::kReady;
        if (isBuilt && change.state->isHeld) return false;
        if (isBuilt) change.state->scene = Activate(std::move(change.built), change.mode);
        // Comes before the event, so that handlers find the load done and its result in place.
        Finish(*change.state);
        if (isBuilt) onLoaded.Raise(change.state->scene, change.mode);
        return true;
    }

    void Finish(SceneLoad::State& state) {
        state.progress = 1;
        state.isDone = true;
        --changesUnderWay;
    }

    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> survivors;
    Ref<Scene> active;
    // Goes up when a change is asked for and down in Finish, which must therefore run once for
    // each change.
    int changesUnderWay = 0;
    Event<Ref<Scene>, LoadMode> onLoaded;
    Event<> onUnloaded;

private:
    /// The document goes back to the worker to be freed, which takes nearly as long as decoding it.
    static std::unique_ptr<Scene> Build(Change& change) {
        // Waits if the decoding is still under way, and rethrows its exception here, inside the
        // Guard in Advance.
        auto content = std::make_shared<Node>(change.content.get());
        auto scene = std::make_unique<Scene>(change.name, *content);
        Use<Worker>().Post([content = std::move(content)] {});
        return scene;
    }

    // With Survivors, A and B loaded, a single load of C removes B and then A. Survivors is then
    // active, so C takes over below.
    Ref<Scene> Activate(std::unique_ptr<Scene> built, LoadMode mode) {
        while (mode == LoadMode::Single && loaded.size() > 1) Remove(*loaded.back());
        Scene& scene = Add(std::move(built));
        // This holds for an additive load too: it becomes active if only the survivors' scene was.
        // It happens before Awaken, so that parentless objects made by the creation hooks land in
        // the new scene.
        if (active == survivors) active = &scene;
        scene.Awaken();
        return &scene;
    }
};

SceneList& List() { return Use<SceneList>(); }

// Lists a parent before its children and leaves out everything below an inactive object. The
// holder itself is not listed.
void CollectActive(const Object& parent, std::vector<Ref<Object>>& all) {
    for (const auto& child : parent.ChildSpan()) {
        if (!child->IsActive()) continue;
        all.emplace_back(child.get());
        CollectActive(*child, all);
    }
}

}  // namespace

SceneLoad Scenes::Load(std::string_view name, LoadMode mode, Activation activation) {
    const auto change = std::make_shared<Change>(std::string(name), mode);
    change->content = Use<AssetLibrary>().SceneContentLater(name);
    change->state->isHeld = activation == Activation::Held;
    ++List().changesUnderWay;
    // The job returns false while the load is held, and so stays under way until a later call
    // returns true.
    Use<LoadQueue>().Add([change] { return List().Advance(*change); });
    return SceneLoad(change->state);
}

SceneLoad Scenes::Unload(const Ref<Scene>& scene) {
    const auto state = std::make_shared<SceneLoad::State>();
    ++List().changesUnderWay;
    Use<LoadQueue>().Add([scene, state] {
        // Tested when the job runs, because the scene may have gone since the request. Asking to
        // unload the survivors' scene does nothing, but the change still finishes.
        if (scene && scene != List().survivors) List().Remove(*scene);
        List().Finish(*state);
        return true;
    });
    return SceneLoad(state);
}

bool Scenes::Exists(std::string_view name) { return std::ranges::count(AllNames(), name) > 0; }
std::vector<std::string> Scenes::AllNames() { return Use<AssetLibrary>().SceneNames(); }
bool Scenes::IsChanging() { return List().changesUnderWay > 0; }
Ref<Scene> Scenes::Active() { return List().active; }
void Scenes::KeepAcrossLoads(Object& object) { List().survivors->Take(object); }
Event<Ref<Scene>, LoadMode>& Scenes::OnLoaded() { return List().onLoaded; }
Event<>& Scenes::OnUnloaded() { return List().onUnloaded; }

void Scenes::SetActive(const Ref<Scene>& scene) {
    if (scene) List().active = scene;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    Ref<Scene> newest;
    for (const auto& scene : List().loaded) {
        // No early exit: new scenes are added at the end, so the last match is the newest.
        if (scene->Name() == name) newest = scene.get();
    }
    return newest;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : List().loaded) all.emplace_back(scene.get());
    return all;
}

Ref<Entity> Scenes::FindFirst(const RefKind& kind, Inactive inactive) {
    for (const auto& scene : List().loaded) {
        if (const Ref<Entity> found = scene->Holder().FindInDescendants(kind, inactive)) return found;
    }
    return {};
}

std::vector<Ref<Entity>> Scenes::FindAll(const RefKind& kind, Inactive inactive) {
    std::vector<Ref<Entity>> all;
    for (const auto& scene : List().loaded) {
        std::ranges::copy(scene->Holder().Collect(kind, Object::Reach::Descendants, inactive), std::back_inserter(all));
    }
    return all;
}

std::vector<Ref<Object>> Scenes::ActiveObjects() {
    std::vector<Ref<Object>> all;
    for (const auto& scene : List().loaded) CollectActive(scene->Holder(), all);
    return all;
}

Ref<Object> Scenes::FindObject(std::string_view name) {
    // Gathers all active objects before it compares a name, so even an early match costs the full
    // walk.
    for (const Ref<Object>& object : ActiveObjects()) {
        if (object->Name() == name) return object;
    }
    return {};
}

void Scenes::DestroyAll() {
    // Waiting loads go first, so that none of them can add a scene later. The list then empties
    // from the back, and the survivors' scene goes last.
    Use<LoadQueue>().Clear();
    while (!List().loaded.empty()) List().Remove(*List().loaded.back());
}

}  // namespace engine
