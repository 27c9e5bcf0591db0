#pragma once

namespace engine {

/// Accepts any member and does nothing.
struct MemberProbe {
    void operator()(const char*, auto) const {}
};

/// A struct that lists its members, in order, for JSON (`Json.h`) and for save files (`ObjectGraph.h`):
///
///     struct Lamp {
///         bool IsOn = false;
///         static void ListMembers(auto& member) { member("IsOn", &Lamp::IsOn); }
///     };
template <class T>
concept PlainRecord = requires(MemberProbe probe) { T::ListMembers(probe); };

/// Marks the constructor that a save file is read through. A record needs one only when its default constructor does
/// work that must not be done for a loaded record.
struct ForLoading {};

}  // namespace engine
