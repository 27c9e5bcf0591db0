#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"
#include "engine/scene/Instantiate.h"

namespace engine {

/// A load that finishes at the start of a later frame. A routine can await it.
template <class Value>
class Loading {
public:
    bool IsDone() const { return _state->isDone; }
    /// A failure is logged, and leaves the result empty.
    bool Succeeded() const { return _state->succeeded; }
    const Value& Result() const { return _state->value; }

private:
    friend class Assets;

    struct State {
        Value value;
        bool isDone = false;
        bool succeeded = false;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Assets and templates by path, resource name or label. T is an asset class; or Object, or a component of the
/// template's root, for a template. Each is loaded once and kept for the run.
class Assets {
public:
    /// Empty when there is none.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Find(path, RefKind::Of<T>()).template As<T>();
    }
    /// Throws ContentError when there is none.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return detail::LoadAsset(path, RefKind::Of<T>()).template As<T>();
    }
    /// In order of path.
    template <class T>
    static std::vector<Ref<T>> WithLabel(std::string_view label) {
        return Object::AllAs<T>(WithLabel(label, RefKind::Of<T>()));
    }
    /// Those whose path or resource name begins with `folder` and a slash.
    template <class T>
    static std::vector<Ref<T>> InFolder(std::string_view folder) {
        return Object::AllAs<T>(InFolder(folder, RefKind::Of<T>()));
    }
    static bool Exists(std::string_view path);

    /// Where the baker put a file that a document names.
    static std::filesystem::path FileOf(std::string_view relativePath);

    // The same at the start of a later frame. If `owner` is gone by then, nothing is loaded and nothing is called.

    template <class T>
    using Then = std::type_identity_t<std::function<void(T)>>;

    template <class T>
    static Loading<Ref<T>> LoadLater(const Entity& owner, const AssetLink<T>& link, Then<Ref<T>> then = {}) {
        return Later<Ref<T>>(owner, [link] { return Load<T>(link.Path()); }, std::move(then));
    }
    template <class T>
    static Loading<std::vector<Ref<T>>> WithLabelLater(const Entity& owner, std::string label,
                                                       Then<std::vector<Ref<T>>> then = {}) {
        return Later<std::vector<Ref<T>>>(owner, [label] { return WithLabel<T>(label); }, std::move(then));
    }
    /// Gives nothing when the parent was destroyed in the meantime.
    template <class T>
    static Loading<Ref<T>> InstantiateLater(const Entity& owner, const AssetLink<T>& link, Placement placement,
                                            Then<Ref<T>> then = {}) {
        const auto make = [link, placement, hadParent = bool(placement.parent)] {
            return hadParent && !placement.parent ? Ref<T>() : Instantiate(Load<T>(link.Path()), placement);
        };
        return Later<Ref<T>>(owner, make, std::move(then));
    }

private:
    static Ref<Entity> Find(std::string_view path, const RefKind& kind);
    static std::vector<Ref<Entity>> WithLabel(std::string_view label, const RefKind& kind);
    static std::vector<Ref<Entity>> InFolder(std::string_view folder, const RefKind& kind);
    /// `finish` hears whether `load` came through.
    static void Enqueue(const Entity& owner, std::function<void()> load, std::function<void(bool)> finish);

    template <class Value, class Make>
    static Loading<Value> Later(const Entity& owner, Make make, std::function<void(Value)> then) {
        Loading<Value> loading;
        const auto finish = [state = loading._state, then, alive = Ref(&owner)](bool succeeded) {
            if constexpr (std::constructible_from<bool, Value>) succeeded = bool(state->value);
            state->isDone = true;
            state->succeeded = succeeded;
            if (alive && then) then(state->value);
        };
        Enqueue(owner, [state = loading._state, make] { state->value = make(); }, finish);
        return loading;
    }
};

}  // namespace engine
