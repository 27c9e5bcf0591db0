#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

/// Thrown on using a Ref that is empty or whose target was destroyed.
struct EmptyRefError : std::logic_error {
    using logic_error::logic_error;
};

/// A class's name as content writes it: without namespaces.
std::string ShortName(const std::type_info& type);

namespace detail {

/// One place in the table of living entities. Places are reused but never freed, so a stale Ref can always look.
struct Slot {
    Entity* entity = nullptr;
    std::uint64_t generation = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

}  // namespace detail

/// Anything that a Ref can point to and that can own callbacks: objects, components, scenes, assets, facilities, and
/// any plain class that derives from it. Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// What the log calls it.
    virtual std::string Label() const { return ShortName(typeid(*this)); }
    virtual bool CanRunRoutines() const { return true; }

    /// Makes something, such as a copy of a material or a downloaded picture, that lives as long as this entity.
    template <std::derived_from<Entity> T, class... Args>
    T& Make(Args&&... args) {
        return Own(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<Entity> T>
    T& Own(std::unique_ptr<T> made) {
        T& kept = *made;
        _kept.push_back(std::move(made));
        return kept;
    }
    /// Frees early what Make or Own gave. Anything else is ignored.
    void Discard(const Entity* kept);

protected:
    /// Empties every Ref to this entity ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    detail::Slot* _slot;
    std::vector<std::unique_ptr<Entity>> _kept;
};

/// A handle to an entity, or to an interface that one implements. It tests false once the target is destroyed, and
/// using it then throws EmptyRefError. T may be a forward declaration wherever a Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref(target, SlotOf(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other._slot) {}

    /// Null when empty. Do not keep the pointer beyond the current callback.
    T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same entity as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return *this ? Ref<U>(dynamic_cast<U*>(_slot->entity), _slot) : Ref<U>();
    }

    /// By identity, which outlasts the target: a destroyed entity can still be found in, and taken out of, a list.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other._slot && _generation == other._generation;
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? *this && _slot == SlotOf(other) : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    std::size_t Hash() const { return std::hash<const void*>()(_slot) ^ _generation; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, const detail::Slot* slot) {
        if (!target || !slot) return;
        _target = target;
        _slot = slot;
        _generation = slot->generation;
    }

    template <class U>
    static const detail::Slot* SlotOf(U* target) {
        const Entity* entity = nullptr;
        if constexpr (std::convertible_to<U*, const Entity*>) {
            entity = target;
        } else {
            entity = dynamic_cast<const Entity*>(target);
        }
        return entity ? entity->_slot : nullptr;
    }

    T* _target = nullptr;
    const detail::Slot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Hash(); }
};
