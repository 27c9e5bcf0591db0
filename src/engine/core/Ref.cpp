/*
 * Tracks living entities in a table of reusable slots, which lets a Ref detect that its target is
 * gone. An entity takes a slot when constructed and gives it back on expiry with a higher
 * generation, so older Refs no longer match.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>

namespace engine {
namespace {

struct SlotTable {
    // A deque keeps element addresses fixed as it grows at the end; entities and Refs hold
    // pointers to these slots.
    std::deque<detail::Slot> slots;
    std::vector<detail::Slot*> free;
};

/// Never destroyed, so that a static Ref may be tested at any time.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

detail::Slot* TakeSlot() {
    SlotTable& table = Table();
    if (table.free.empty()) return &table.slots.emplace_back();
    detail::Slot* slot = table.free.back();
    table.free.pop_back();
    return slot;
}

}  // namespace

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    // Each pass cuts one qualifier back to the nearest '<' or ',': engine::Ref<engine::Body>
    // becomes Ref<engine::Body>, then Ref<Body>.
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
        const auto before = name.find_last_of("<,", scope);
        const auto start = before == std::string::npos ? 0 : before + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

void detail::ThrowEmptyRef(const std::type_info& refType) {
    throw EmptyRefError(ShortName(refType) + " is empty or its target was destroyed");
}

Entity::Entity() : _slot(TakeSlot()) { _slot->entity = this; }

Entity::~Entity() { Expire(); }

void Entity::Discard(const Entity* kept) {
    std::erase_if(_kept, [kept](const auto& each) { return each.get() == kept; });
}

void Entity::Expire() {
    // The destructor calls this again after an early Expire; a second pass would list the slot as
    // free twice and let two entities share it.
    if (!_slot) return;
    _slot->entity = nullptr;
    ++_slot->generation;
    Table().free.push_back(_slot);
    _slot = nullptr;
}

}  // namespace engine
