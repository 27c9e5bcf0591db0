/*
 * Turns the calls that content writes into operations with a target and arguments, and runs them
 * when the event is raised. ReadCall settles the class, the operation and the target in that order
 * and converts the written arguments, so mistakes in content fail at reading and not at the first
 * raise. Invoke then only has to look up services. Remapped gives a cloned event calls whose
 * references have gone through the clone map.
 */
#include "engine/schema/BoundEvent.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using Call = BoundCalls::Call;
using CarriedTypes = std::initializer_list<const std::type_info*>;

constexpr std::string_view kTargetKey = "on";

/// A call as content writes it: `Class.Operation`, or a map of `Class.Operation: arguments` and `on: object`.
struct WrittenCall {
    // Only a reference, so the node must outlive this object. ReadCall uses it within one call.
    const Node& node;
    std::string className;
    std::string operationName;
    std::vector<Node> arguments;

    // `{Door.Open: [2, 3], on: Gate}` gives the class "Door", the operation "Open" and two
    // arguments. A single value counts as a list of one, and a null value leaves the arguments
    // empty, so that the event's own values are used.
    explicit WrittenCall(const Node& written) : node(written) {
        std::string name = node.IsScalar() ? node.AsText() : "";
        for (const Node& entry : node.Children()) {
            if (entry.Key() == kTargetKey) continue;
            // A second key beside the target would be a second call, and a map has no room for
            // one.
            if (!name.empty()) entry.Fail("Each call is an item of its own in the list.");
            name = entry.Key();
            if (!entry.IsNull()) arguments = entry.IsList() ? entry.AsList() : std::vector{entry};
        }
        const auto dot = name.find('.');
        if (dot == std::string::npos)
            node.Fail("Write a call as Class.Operation, or {Class.Operation: [...], on: ...}.");
        className = name.substr(0, dot);
        operationName = name.substr(dot + 1);
    }
};

// The operation may take fewer values than the event carries, but they must be the first ones and
// of exactly the same types. One without parameters fits each event. The size test must come
// first, since std::equal would otherwise read past the end of `carried`.
bool TakesCarried(const OperationInfo& operation, CarriedTypes carried) {
    return operation.parameters.size() <= carried.size() &&
           std::equal(operation.parameters.begin(), operation.parameters.end(), carried.begin(),
                      [](const auto& parameter, const std::type_info* type) { return *parameter.carriedAs == *type; });
}

const OperationInfo& ChooseOperation(const WrittenCall& written, const ClassInfo& info, CarriedTypes carried) {
    std::vector<const OperationInfo*> all = info.AllOperations();
    // Operations of Component can be called on each class other than Object. They come after the
    // class's own, which therefore win a tie.
    if (&info != &ClassOf<Object>()) std::ranges::copy(ClassOf<Component>().AllOperations(), std::back_inserter(all));

    const OperationInfo* best = nullptr;
    std::vector<std::string> names;
    for (const OperationInfo* each : all) {
        names.push_back(each->name);
        const bool fits = written.arguments.empty() ? TakesCarried(*each, carried)
                                                    : each->parameters.size() == written.arguments.size();
        if (each->name != written.operationName || !fits) continue;
        // The overload that uses most of the event wins: if it carries one int, Open(int) is
        // chosen over Open(). With written arguments the counts are equal, and the first in the
        // list stays.
        if (!best || each->parameters.size() > best->parameters.size()) best = each;
    }
    if (best) return *best;

    // Tells a known name with unfitting arguments from an unknown name, which gets a suggestion.
    const auto named = std::ranges::find(all, written.operationName, &OperationInfo::name);
    written.node.Fail(named != all.end()
                          ? fmt::format("{}.{} takes {} argument(s), which neither the call nor the event gives.",
                                        info.name, written.operationName, (*named)->parameters.size())
                          : fmt::format("{} has no operation '{}'. {}", info.name, written.operationName,
                                        Suggest(written.operationName, names)));
}

// An explicit `on` comes first, even for a service. The nullopt means "look it up at each call",
// which differs from a reference that is set but has become empty.
std::optional<Ref<Entity>> ChooseTarget(const WrittenCall& written, const ClassInfo& info, ContentReader& reader) {
    if (const Node* on = written.node.Find(kTargetKey)) return reader.Resolve(*on, *info.kind);
    if (info.isService) return std::nullopt;
    if (const Ref<Entity> nearest = reader.Nearest(*info.kind)) return nearest;
    written.node.Fail(fmt::format("There is no {} here to call. Add one, or make the class a Service().", info.name));
}

Call ReadCall(const Node& node, ContentReader& reader, CarriedTypes carried) {
    const WrittenCall written(node);
    const ClassInfo& info = ClassInfo::Named(written.className, node);
    Call call{&info, &ChooseOperation(written, info, carried), ChooseTarget(written, info, reader)};
    for (std::size_t i = 0; i < written.arguments.size(); ++i) {
        // The index is in range because ChooseOperation accepts written arguments only when their
        // number equals that of the parameters.
        call.constants.push_back(call.operation->parameters[i].read(written.arguments[i], reader));
    }
    return call;
}

Ref<Entity> TargetOf(const Call& call) {
    // Tests whether a target was bound, not whether it still exists. A bound target that is gone
    // comes back empty and is skipped without a message, while a missing service is logged.
    if (call.target) return *call.target;
    const Ref<Entity> service = Scenes::FindFirst(*call.targetClass->kind, Inactive::Skip);
    if (!service) Log::Error("There is no {} to call {} on.", call.targetClass->name, call.operation->name);
    return service;
}

}  // namespace

void BoundCalls::Read(const Node& node, ContentReader& reader, CarriedTypes carried) {
    // Reading again replaces the earlier calls and does not add to them.
    _calls.clear();
    if (!node.IsList() && !node.IsNull()) return _calls.push_back(ReadCall(node, reader, carried));
    for (const Node& item : node.AsList()) _calls.push_back(ReadCall(item, reader, carried));
}

BoundCalls BoundCalls::Remapped(const CloneMap& map) const {
    BoundCalls copy = *this;
    for (Call& call : copy._calls) {
        if (call.target) call.target = map(*call.target);
        for (std::any& constant : call.constants) {
            // The cast gives null for a constant of another type, which is copied unchanged.
            if (auto* entity = std::any_cast<Ref<Entity>>(&constant)) *entity = map(*entity);
        }
    }
    return copy;
}

Node BoundCalls::Show() const {
    Node names = Node::List();
    for (const Call& call : _calls) names.Add(call.targetClass->name + "." + call.operation->name);
    return names;
}

void BoundCalls::Invoke(std::span<const std::any> carried) const {
    // Runs over a copy, so that an operation may change or destroy this event's calls without
    // breaking the loop.
    for (const Call& call : std::vector(_calls)) {
        const Ref<Entity> target = TargetOf(call);
        if (!target) continue;
        // Constants replace the carried values entirely, and the two are never mixed. Without
        // constants the operation gets all carried values, even if it takes fewer.
        Guard(target, [&] { call.operation->invoke(*target, call.constants.empty() ? carried : call.constants); });
    }
}

// Finds the entity of the wanted kind that belongs with the given one: itself, else its object,
// else the first fitting component of that object. So a component can stand for its object, and an
// object for one of its components. The result is empty if nothing fits.
Ref<Entity> detail::Related(const Ref<Entity>& entity, const RefKind& kind) {
    if (!entity || kind.matches(*entity)) return entity;
    const auto component = entity.As<Component>();
    const Ref<Object> object = component ? &component->GetObject() : entity.As<Object>();
    if (!object) return {};
    return kind.matches(*object) ? Ref<Entity>(object) : object->FindComponent(kind);
}

}  // namespace engine
