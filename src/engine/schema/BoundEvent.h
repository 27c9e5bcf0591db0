#pragma once

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace engine {

/// The calls that content bound to an event.
class BoundCalls {
public:
    /// `carried` are the types that the event passes on, as Argument packs them.
    void Read(const Node& node, ContentReader& reader, std::initializer_list<const std::type_info*> carried);
    BoundCalls Remapped(const CloneMap& map) const;
    Node Show() const;

    /// Each call runs under its own Guard, and one whose target is gone is skipped.
    void Invoke(std::span<const std::any> carried) const;
    bool IsEmpty() const { return _calls.empty(); }

    struct Call {
        const ClassInfo* targetClass = nullptr;
        const OperationInfo* operation = nullptr;
        /// Unset for a service, which is looked up at each call.
        std::optional<Ref<Entity>> target;
        /// None means that the operation takes what the event carries.
        std::vector<std::any> constants;
    };

private:
    std::vector<Call> _calls;
};

/// An event that content can bind operations to, as a field. Code may subscribe too, and hears it after them.
template <class... Args>
class BoundEvent : private Event<Args...> {
public:
    using Event<Args...>::Subscribe;
    using Event<Args...>::Unsubscribe;
    using Event<Args...>::UnsubscribeAll;
    /// Takes out what code subscribed; what content bound stays.
    using Event<Args...>::Clear;

    bool HasHandlers() const { return !_calls.IsEmpty() || Event<Args...>::HasHandlers(); }

    void Raise(Args... args) const {
        if (!_calls.IsEmpty()) {
            const std::array<std::any, sizeof...(Args)> carried{detail::ArgumentFor<Args>::Pack(args)...};
            _calls.Invoke(carried);
        }
        Event<Args...>::Raise(args...);
    }

private:
    friend Codec<BoundEvent>;

    BoundCalls _calls;
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(const Node& node, BoundEvent<Args...>& event, ContentReader& reader) {
        event._calls.Read(node, reader, {&typeid(typename detail::ArgumentFor<Args>::Carried)...});
    }
    static void Copy(const BoundEvent<Args...>& from, BoundEvent<Args...>& to, const CloneMap& map) {
        to._calls = from._calls.Remapped(map);
    }
    static Node Show(const BoundEvent<Args...>& event) { return event._calls.Show(); }
};

}  // namespace engine
