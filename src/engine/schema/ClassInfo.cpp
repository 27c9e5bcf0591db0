/*
 * Keeps one registry of class descriptions and applies a description to an instance: reading it
 * from content, filling its empty references, cloning it and showing it. Register stores a getter,
 * not a description, so a class is described only when a lookup first calls its getter. Reading,
 * filling and showing work on a flat list of fields, bases included, while Copy goes through the
 * bases itself.
 */
#include "engine/schema/ClassInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>

namespace engine {
namespace {

using Getter = const ClassInfo& (*)();

/// Classes are described at their first use, which keeps the work before main small.
struct Registry {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::multimap<std::string, Getter, std::less<>> byName;
    std::unordered_map<std::type_index, Getter> byType;
};

// Built at the first call, so registrations during start-up find it ready in whatever order the
// source files are initialised.
Registry& Classes() {
    static Registry registry;
    return registry;
}

}  // namespace

// The type decides whether an entry is new: a second registration of one type adds no second name,
// which Named would take for a clash.
void ClassInfo::Register(const std::type_info& type, Getter get, std::string_view name) {
    if (Classes().byType.emplace(type, get).second)
        Classes().byName.emplace(name.empty() ? ShortName(type) : name, get);
}

// When several classes share the name this gives one of them, which is why Named counts first.
const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : &found->second();
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
    const auto found = Classes().byType.find(type);
    return found == Classes().byType.end() ? nullptr : &found->second();
}

const ClassInfo& ClassInfo::Named(std::string_view name, const Node& where) {
    if (Classes().byName.count(name) > 1) {
        where.Fail(fmt::format("Two classes are called '{}'. Register one of them with ENGINE_REGISTER_AS.", name));
    }
    if (const ClassInfo* found = Find(name)) return *found;
    std::vector<std::string> known;
    for (const auto& entry : Classes().byName) known.push_back(entry.first);
    where.Fail(fmt::format("Unknown class '{}'. {}", name, Suggest(name, known)));
}

// Each upcast moves the pointer to the base's part of the object, since a field's `locate` expects
// exactly the class that declared it. The results point into the instance and must not outlive it.
void ClassInfo::CollectFields(void* instance, std::vector<FieldValue>& all) const {
    for (const Base& base : bases) base.info->CollectFields(base.upcast(instance), all);
    for (const FieldInfo& field : fields) all.push_back({&field, field.locate(instance, field.member)});
}

void ClassInfo::Read(const Node& node, void* instance, ContentReader& reader,
                     std::initializer_list<std::string_view> reserved) const {
    // With shorthand `size`, the value 3 is read as the map {size: 3}. The new map takes over the
    // source, so that errors still point to the content's line.
    if (!shorthand.empty() && !node.IsMap() && !node.IsNull()) {
        Node inFull = Node::Map({{shorthand, node}});
        inFull.SetSource(node.Where());
        return Read(inFull, instance, reader);
    }

    std::vector<FieldValue> all;
    CollectFields(instance, all);
    // Removed before the lookup, so that content naming such a field fails as for an unknown one
    // and gets no hint of it.
    std::erase_if(all, [](const FieldValue& each) { return each.field->use == FieldInfo::Use::ShownOnly; });
    const auto nameOf = [](const FieldValue& each) -> const std::string& { return each.field->name; };

    for (const Node& entry : node.AsMap()) {
        if (std::ranges::find(reserved, entry.Key()) != reserved.end()) continue;
        const auto found = std::ranges::find(all, entry.Key(), nameOf);
        if (found == all.end()) {
            std::vector<std::string> known(all.size());
            std::ranges::transform(all, known.begin(), nameOf);
            entry.Fail(fmt::format("{} has no field '{}'. {}", name, entry.Key(), Suggest(entry.Key(), known)));
        }
        found->field->type->read(entry, found->value, reader);
    }
    // Comes after the entries, so that content wins over the fallback, and before the check below,
    // so that a filled reference counts as given.
    FillOwn(instance, [&](const RefKind& kind) { return reader.Own(kind); });
    for (const auto& [field, value] : all) {
        // A default in the class does not satisfy a required field: its key must be there. A
        // required int given as 0 passes, as numbers never count as empty.
        const bool isGiven = node.Find(field->name) || field->ownKind;
        if (field->use != FieldInfo::Use::Required || (isGiven && !field->type->isEmpty(value))) continue;
        if (field->ownKind) {
            node.Fail(fmt::format("{} needs a value for '{}', or a {} on its object.", name, field->name,
                                  ShortName(field->ownKind->type)));
        }
        node.Fail(fmt::format("{} needs a value for '{}'.", name, field->name));
    }
}

// Touches only references that are still empty, so a repeated call keeps what content or an
// earlier call has set.
void ClassInfo::FillOwn(void* instance, const std::function<Ref<Entity>(const RefKind&)>& own) const {
    if (!fillsOwn) return;
    std::vector<FieldValue> all;
    CollectFields(instance, all);
    for (const auto& [field, value] : all) {
        if (!field->ownKind || !field->type->isEmpty(value)) continue;
        if (const Ref<Entity> found = own(*field->ownKind)) field->setOwn(value, found);
    }
}

void ClassInfo::Copy(const void* from, void* to, const CloneMap& map) const {
    // The helpers take plain void pointers; the original is only read.
    void* original = const_cast<void*>(from);
    for (const Base& base : bases) base.info->Copy(base.upcast(original), base.upcast(to), map);
    for (const FieldInfo& field : fields) {
        // The clone keeps its own run-time state.
        if (field.use == FieldInfo::Use::ShownOnly) continue;
        field.type->copy(field.locate(original, field.member), field.locate(to, field.member), map);
    }
}

Node ClassInfo::Show(const void* instance) const {
    std::vector<FieldValue> all;
    CollectFields(const_cast<void*>(instance), all);
    Node shown = Node::Map();
    for (const auto& [field, value] : all) shown.Set(field->name, field->type->show(value));
    return shown;
}

// The pointers lead into the descriptions themselves and hold as long as those do.
std::vector<const OperationInfo*> ClassInfo::AllOperations() const {
    std::vector<const OperationInfo*> all;
    for (const OperationInfo& operation : operations) all.push_back(&operation);
    for (const Base& base : bases) std::ranges::copy(base.info->AllOperations(), std::back_inserter(all));
    return all;
}

}  // namespace engine
