/*
 * Supplies the records and one filled example that the object graph tests save and read. Each
 * record lists its members under their saved names, and the order of those calls is the order in
 * which they are written. Chest reaches the other types through a set, a map, lists and optionals.
 */
#pragma once

#include "engine/storage/ObjectGraph.h"

/// Records that between them have every kind of saved member.
namespace engine::samples {

enum class Wood { Oak = 1, Pine = 201 };
constexpr std::string_view SavedName(Wood) { return "Wood"; }

struct Point {
    static constexpr std::string_view kSavedName = "Point";
    // Has the point written in place within its owner, with no reference to a separate record.
    static constexpr bool kSavedInline = true;
    static void ListMembers(auto& member) { member("x", &Point::x); }

    float x = 0;
};

struct Toy {
    static constexpr std::string_view kSavedName = "Toy";
    static void ListMembers(auto& member) {
        member("name", &Toy::name);
        member("size", &Toy::size);
        member("at", &Toy::at);
        member("inside", &Toy::inside);
    }

    std::string name;
    // Not zero, so that a test can tell a size missing from the stream from one that was read as
    // 0.
    int size = 7;
    Point at;
    std::shared_ptr<Toy> inside;
};

struct Chest {
    static constexpr std::string_view kSavedName = "Chest";
    static void ListMembers(auto& member) {
        member("toys", &Chest::toys);
        member("byWood", &Chest::byWood);
        member("numbers", &Chest::numbers);
        member("notes", &Chest::notes);
        member("label", &Chest::label);
        member("made", &Chest::made);
        member("shelf", &Chest::shelf);
    }

    OrderedSet<std::shared_ptr<Toy>> toys;
    OrderedMap<Wood, std::shared_ptr<Toy>> byWood;
    std::vector<int> numbers;
    std::vector<std::string> notes;
    std::optional<std::string> label;
    DateTime made;
    // Optional around the list, because a null list and an empty one are saved differently.
    std::optional<std::vector<std::shared_ptr<Toy>>> shelf;
};

// The ball is one object reached by four ways: the set, the map, the shelf and the inside of the
// box. That lets a test check sharing by comparing pointers. Pine stands ahead of Oak although its
// value is higher, so a map sorted by key would be noticed.
inline Chest FullChest() {
    const auto ball = std::make_shared<Toy>(Toy{"pelota ñ", 3, {1.5f}, nullptr});
    const auto box = std::make_shared<Toy>(Toy{std::string(300, 'b'), -4, {}, ball});
    return {
        {box, ball},      {{Wood::Pine, ball}, {Wood::Oak, nullptr}}, {5, -6}, {"", "hi"}, {}, DateTime(2026, 3, 10, 8),
        {{ball, nullptr}}};
}

}  // namespace engine::samples
