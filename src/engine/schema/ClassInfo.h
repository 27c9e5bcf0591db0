#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Node.h"
#include "engine/schema/KindVerdicts.h"

namespace engine {

class Asset;
class ContentReader;

/// The class or interface that a reference must lead to.
struct RefKind {
    const std::type_info& type;
    bool (*matches)(const Entity& entity);
    bool isAsset;

    template <class T>
    static const RefKind& Of() {
        static const RefKind kind{typeid(T), &Matches<T>, std::is_base_of_v<Asset, T>};
        return kind;
    }

private:
    template <class T>
    static bool Matches(const Entity& entity) {
        static KindVerdicts verdicts;
        return verdicts.Of(entity, [](const Entity& each) { return dynamic_cast<const T*>(&each) != nullptr; });
    }
};

/// What became of each object and component in a cloning.
class CloneMap {
public:
    void Add(const Entity& original, Entity& copy) { _copies.emplace(&original, &copy); }
    /// Anything outside the cloned tree stays itself.
    Ref<Entity> operator()(const Ref<Entity>& original) const {
        const auto found = _copies.find(original.Get());
        return found == _copies.end() ? original : found->second;
    }

private:
    std::unordered_map<const Entity*, Entity*> _copies;
};

/// A Codec with its type erased.
struct FieldType {
    void (*read)(const Node& node, void* value, ContentReader& reader);
    void (*copy)(const void* from, void* to, const CloneMap& map);
    Node (*show)(const void* value);
    bool (*isEmpty)(const void* value);
};

struct FieldInfo {
    enum class Use { Optional, Required, ShownOnly };

    std::string name;
    Use use;
    const FieldType* type;
    /// The pointer to the member as plain bits, and the one function that knows how to apply them.
    std::ptrdiff_t member;
    void* (*locate)(void* instance, std::ptrdiff_t member);
    /// For a reference that falls back on the owner's own object: what it must lead to, and how to set it. Null else.
    const RefKind* ownKind = nullptr;
    void (*setOwn)(void* value, const Ref<Entity>& entity) = nullptr;
};

/// An operation that content may bind to an event. Entities travel as Ref<Entity>, whatever the parameter's class.
struct OperationInfo {
    struct Parameter {
        const std::type_info* carriedAs;
        std::any (*read)(const Node& node, ContentReader& reader);
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::function<void(Entity& target, std::span<const std::any> arguments)> invoke;
};

/// What a class's `Describe` said about it. An `instance` below points to an object of exactly this class.
class ClassInfo {
public:
    struct Base {
        const ClassInfo* info;
        void* (*upcast)(void* instance);
    };

    std::string name;
    /// Both are null for a plain record, and `create` for an abstract class too.
    const RefKind* kind = nullptr;
    Entity* (*create)() = nullptr;
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::string shorthand;
    int executionOrder = 0;
    bool isService = false;
    /// Whether a field of it, or of a base, falls back on the owner's own object.
    bool fillsOwn = false;

    /// Fills the fields that `node` names; `reserved` are keys that the caller has dealt with.
    void Read(const Node& node, void* instance, ContentReader& reader,
              std::initializer_list<std::string_view> reserved = {}) const;
    void Copy(const void* from, void* to, const CloneMap& map) const;
    Node Show(const void* instance) const;
    /// Sets each empty reference that falls back on the owner's own object, with what `own` finds there.
    void FillOwn(void* instance, const std::function<Ref<Entity>(const RefKind&)>& own) const;
    /// Its own operations first, then those of its bases.
    std::vector<const OperationInfo*> AllOperations() const;

    /// Null for an unknown class.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(const std::type_info& type);
    /// Fails at `where`, with a hint, for an unknown class.
    static const ClassInfo& Named(std::string_view name, const Node& where);
    static void Register(const std::type_info& type, const ClassInfo& (*get)(), std::string_view name = {});

private:
    struct FieldValue {
        const FieldInfo* field;
        void* value;
    };

    void CollectFields(void* instance, std::vector<FieldValue>& all) const;
};

/// The surroundings of the content that is being read, in which its references are resolved.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    /// An object or component near by, an asset or template by path, or one written in place. Fails when there is none.
    virtual Ref<Entity> Resolve(const Node& reference, const RefKind& kind) = 0;
    /// The entity of this kind on the object being read, else on its ancestors, else on the nearest other object.
    virtual Ref<Entity> Nearest(const RefKind& kind) = 0;
    /// The object being read if it is of this kind, else its first component of the kind. Empty outside an object.
    virtual Ref<Entity> Own(const RefKind& /*kind*/) { return {}; }
    /// The path of an asset that is not loaded yet. Fails when there is none.
    virtual std::string Link(const Node& reference) = 0;
};

}  // namespace engine
