/*
 * Checks the reader and writer of a binary object format against streams assembled by hand and
 * against each other. Small helpers build single records, and Stream wraps them in a header, one
 * library and an end mark; the tests then join them into whole graphs. In these streams the root
 * has id 1 and the library id 2, so other objects take different ids. The later tests feed in
 * streams that are broken, circular or far larger in meaning than in bytes, and expect a
 * FormatError.
 */
#include "engine/storage/ObjectGraph.h"

#include <gtest/gtest.h>

#include "engine/storage/SampleRecords.h"

namespace engine {
namespace {

using namespace samples;
using Toys = std::vector<std::shared_ptr<Toy>>;

// The streams below are put together by hand from the published format, with none of the writer's code.
std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }
// Lowest byte first. Bytes narrows each value to a char, so the higher bits need no mask:
// 0x3fc00000 becomes 00 00 c0 3f.
std::string Int(int value) { return Bytes({value, value >> 8, value >> 16, value >> 24}); }
// The length takes a single byte here, which holds for texts of up to 127 bytes. Longer ones need
// a length spread over several bytes, seven bits in each, as the test with the long text spells
// out.
std::string Text(const std::string& text) { return Bytes({static_cast<int>(text.size())}) + text; }
std::string RefTo(int id) { return Bytes({9}) + Int(id); }
std::string String(int id, const std::string& text) { return Bytes({6}) + Int(id) + Text(text); }
// An object whose class was already declared by the object declaredAs, so neither names nor types
// are repeated and the member values follow at once.
std::string Reuse(int id, int declaredAs) { return Bytes({1}) + Int(id) + Int(declaredAs); }
std::string ObjectArray(int id, int length) { return Bytes({16}) + Int(id) + Int(length); }
std::string Nulls(int count) { return Bytes({14}) + Int(count); }

// The types string holds one code for each member, in order, followed by the extra details of
// those members that need them. The values are not part of the declaration; the caller appends
// them.
std::string Declare(int record, int id, const std::string& name, std::vector<std::string> members,
                    const std::string& types) {
    std::string bytes = Bytes({record}) + Int(id) + Text(name) + Int(static_cast<int>(members.size()));
    for (const std::string& member : members) bytes += Text(member);
    return bytes + types;
}
std::string Class(int id, const std::string& name, std::vector<std::string> members, const std::string& types) {
    // The closing 2 is the id of the library that Stream declares. A system class has no such
    // field, which is why SystemClass calls Declare without it.
    return Declare(5, id, name, members, types) + Int(2);
}
std::string SystemClass(int id, const std::string& name, std::vector<std::string> members, const std::string& types) {
    return Declare(4, id, "System.Collections.Generic." + name, members, types);
}
// The array is a separate record that the caller must supply under arrayId. Its length may exceed
// size, as spare capacity does.
std::string List(int id, int arrayId, int size) {
    return SystemClass(id, "List`1[[Toy, Other]]", {"_items", "_size"}, Bytes({5, 0, 8})) + RefTo(arrayId) + Int(size);
}
std::string Stream(const std::string& records, const std::string& library = "Other") {
    return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) + Text(library) + records +
           Bytes({11});
}
// Calls make with 0 up to count - 1 and joins the results, so that ids can be worked out from the
// index.
std::string Repeated(int count, auto make) {
    std::string bytes;
    for (int index = 0; index < count; ++index) bytes += make(index);
    return bytes;
}

TEST(ObjectGraph, WritesThePublishedRecords) {
    // A point is saved in place inside its toy and takes a negative id. Ids come from one running
    // count: toy 1, library 2, text 3, then the point as -4. The bits 0x3fc00000 are the float
    // 1.5.
    const std::string point = Class(-4, "Point", {"x"}, Bytes({0, 11})) + Int(0x3fc00000);
    // Four codes for name, size, at and inside, then the details: 8 belongs to size, and the two
    // class names with their library belong to at and inside. The text needs none.
    const std::string types = Bytes({1, 0, 4, 4, 8}) + Text("Point") + Int(2) + Text("Toy") + Int(2);
    const std::string toy = Class(1, "Toy", {"name", "size", "at", "inside"}, types);

    EXPECT_EQ(WriteObjectGraph(Toy{"top", 3, {1.5f}, nullptr}),
              Stream(toy + String(3, "top") + Int(3) + point + Bytes({10}), "GameRecords"));
}

TEST(ObjectGraph, KeepsValuesOrderAndSharingThroughARoundTrip) {
    const Chest original = FullChest();
    const auto chest = ReadObjectGraph<Chest>(WriteObjectGraph(original));

    const Toys toys(chest->toys.begin(), chest->toys.end());
    ASSERT_EQ(toys.size(), 2u);
    // At 300 bytes the name needs a length of two bytes, 0xAC 0x02, since 300 is 2 * 128 + 44 and
    // the first byte carries the flag that another follows.
    EXPECT_EQ(toys[0]->name, std::string(300, 'b'));
    EXPECT_EQ(toys[0]->size, -4);
    EXPECT_EQ(toys[1]->name, "pelota ñ");
    EXPECT_EQ(toys[1]->at.x, 1.5f);
    // Compares pointers, not contents: the toy inside the box must be the very object that also
    // stands in the set.
    EXPECT_EQ(toys[0]->inside, toys[1]);
    EXPECT_TRUE(chest->byWood == (decltype(chest->byWood){{Wood::Pine, toys[1]}, {Wood::Oak, nullptr}}));
    EXPECT_EQ(chest->numbers, original.numbers);
    EXPECT_EQ(chest->notes, original.notes);
    EXPECT_FALSE(chest->label);
    EXPECT_EQ(chest->made, original.made);
    EXPECT_EQ(*chest->shelf, (Toys{toys[1], nullptr}));
}

TEST(ObjectGraph, NamesEveryGenericClassWithTheLibraryThatHoldsIt) {
    const std::string bytes = WriteObjectGraph(FullChest());
    const std::string system = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    const std::string core = "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string set = Text("System.Collections.Generic.HashSet`1[[Toy, GameRecords]]");

    // The set is a class of its own library, declared by a library record ahead of it.
    const std::size_t library = bytes.find(Text(core));
    // The chest names the set's class as the type of a member first.
    const std::size_t declaration = bytes.find(set, bytes.find(set) + 1);
    ASSERT_NE(library, std::string::npos);
    ASSERT_NE(declaration, std::string::npos);
    EXPECT_LT(library, declaration);
    // A record starts with one byte for its kind and four for its id, so the kind lies five bytes
    // ahead of the text. Both searches include the length byte of the text, which keeps the
    // distance exact.
    EXPECT_EQ(bytes.substr(library - 5, 1), Bytes({12}));
    EXPECT_EQ(bytes.substr(declaration - 5, 1), Bytes({5}));
    const std::string members = Int(4) + Text("Version") + Text("Comparer") + Text("Capacity") + Text("Elements");
    EXPECT_EQ(bytes.substr(declaration + set.size(), members.size()), members);
    for (const std::string& name :
         {"System.Collections.Generic.List`1[[System.Int32" + system,
          std::string("System.Collections.Generic.ObjectEqualityComparer`1[[Wood, GameRecords]]"),
          "System.Collections.Generic.List`1[[System.String" + system}) {
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
    }
}

TEST(ObjectGraph, WritesBackWhatItReadByteForByte) {
    Chest localClock = FullChest();
    // The ticks stay the same and just the kind of clock changes, so a writer that dropped the
    // kind would be noticed.
    localClock.made = DateTime::FromTicks(localClock.made.Ticks(), ClockKind::Local);
    Chest utcClock;
    utcClock.made = DateTime::FromTicks(5, ClockKind::Utc);
    const std::pair<const char*, Chest> cases[] = {
        {"a list that holds a null", FullChest()},
        {"a null list", Chest{}},
        {"a local clock", localClock},
        {"a clock in UTC", utcClock},
    };
    for (const auto& [name, original] : cases) {
        const std::string bytes = WriteObjectGraph(original);
        const auto chest = ReadObjectGraph<Chest>(bytes);
        EXPECT_EQ(WriteObjectGraph(*chest), bytes) << name;
        EXPECT_EQ(chest->made.Kind(), original.made.Kind()) << name;
        // A null list and an empty one are different values, and comparing sizes alone would not
        // tell them apart.
        EXPECT_EQ(chest->shelf.has_value(), original.shelf.has_value()) << name;
        if (chest->shelf && original.shelf) EXPECT_EQ(chest->shelf->size(), original.shelf->size()) << name;
    }
}

TEST(ObjectGraph, ReadsAnotherWritersList) {
    // Members in another order, one missing and two unknown; a reused class; references forward and back; runs of
    // nulls.
    const std::string toy = Class(4, "Toy", {"initial", "inside", "price", "name"}, Bytes({0, 2, 0, 1, 3, 5}));
    // One reference, two nulls, another reference and 999,996 nulls add up to the million slots of
    // the array. The list has a size of 5, so the result ends after the first of the last run.
    const std::string array = ObjectArray(3, 1'000'000) + RefTo(4) + Bytes({13, 2}) + RefTo(5) + Nulls(999'996);
    const auto toys = ReadObjectGraph<Toys>(Stream(List(1, 3, 5) + array +                                    //
                                                   toy + "ñ" + RefTo(5) + Text("1.50") + String(6, "twin") +  //
                                                   Reuse(5, 4) + "b" + Bytes({10}) + Text("2") + RefTo(6)));

    ASSERT_EQ(toys->size(), 5u);
    EXPECT_EQ(*toys, (Toys{toys->front(), nullptr, nullptr, toys->front()->inside, nullptr}));
    // Text 6 is given in full as the name of toy 4, and toy 5 just points back to it.
    EXPECT_EQ(toys->front()->inside->name, "twin");
    // The stream has no size at all, so the default of the record remains.
    EXPECT_EQ(toys->front()->size, 7);
}

/// Another record of the class Toy, which lists its members in another order.
struct ToyLabel {
    static constexpr std::string_view kSavedName = "Toy";
    static void ListMembers(auto& member) {
        member("size", &ToyLabel::size);
        member("name", &ToyLabel::name);
    }

    int size = 0;
    std::string name;
};

// Its pointers have two different types, so one saved object can be asked for as a Toy and as a
// ToyLabel.
struct Shelf {
    static constexpr std::string_view kSavedName = "Shelf";
    static void ListMembers(auto& member) {
        member("toy", &Shelf::toy);
        member("label", &Shelf::label);
        member("other", &Shelf::other);
    }

    std::shared_ptr<Toy> toy;
    std::shared_ptr<ToyLabel> label;
    std::shared_ptr<ToyLabel> other;
};

TEST(ObjectGraph, ReadsOneObjectAsTwoRecordsOfItsClass) {
    const std::string toy = Text("Toy") + Int(2);
    const std::string shelf = Class(1, "Shelf", {"toy", "label", "other"}, Bytes({4, 4, 4}) + toy + toy + toy);
    const std::string kite = Class(4, "Toy", {"name", "size"}, Bytes({1, 0, 8})) + String(5, "kite") + Int(3);
    // Toy and label both refer to object 4, which therefore has to be built once for each type.
    // Object 6 reuses the class of 4, whose order is name then size, while ToyLabel lists size
    // first: members are matched by name.
    const auto read = ReadObjectGraph<Shelf>(
        Stream(shelf + RefTo(4) + RefTo(4) + RefTo(6) + kite + Reuse(6, 4) + String(7, "drum") + Int(9)));

    EXPECT_EQ(read->toy->name, "kite");
    EXPECT_EQ(read->toy->size, 3);
    EXPECT_EQ(read->label->name, "kite");
    EXPECT_EQ(read->label->size, 3);
    EXPECT_EQ(read->other->name, "drum");
    EXPECT_EQ(read->other->size, 9);
}

TEST(ObjectGraph, ReadsEmptyTablesWithoutTheirArraysAndAPackedDate) {
    // A date is 64 bits with the lowest byte first. The low part holds 10,000,000 ticks of 100
    // nanoseconds, which is one second, and the top two bits of the last byte, binary 10, mark
    // local time.
    const std::string packedLocalDate = Int(10'000'000) + Bytes({0, 0, 0, 0x80});
    const auto chest = ReadObjectGraph<Chest>(
        Stream(Class(1, "Chest", {"toys", "byWood", "made"}, Bytes({2, 2, 0, 13})) + RefTo(3) + RefTo(4) +
               packedLocalDate + SystemClass(3, "HashSet`1[[Toy]]", {"Capacity"}, Bytes({0, 8})) + Int(0) +
               SystemClass(4, "Dictionary`2[[Wood],[Toy]]", {"HashSize"}, Bytes({0, 8})) + Int(0)));

    EXPECT_TRUE(chest->toys.empty());
    EXPECT_TRUE(chest->byWood.empty());
    EXPECT_EQ(chest->made, DateTime(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(chest->made.Kind(), ClockKind::Local);
}

TEST(ObjectGraph, FindsObjectsWhoseIdsAreFarApart) {
    // The ids reach from the lowest int to the highest, so a table indexed by id would be
    // impossibly large. Text 5 comes after the array that refers to it.
    const std::string strings = ObjectArray(INT32_MAX, 2) + String(INT32_MIN, "far") + RefTo(5);
    const auto texts =
        ReadObjectGraph<std::vector<std::string>>(Stream(List(1, INT32_MAX, 2) + strings + String(5, "near")));

    EXPECT_EQ(*texts, (std::vector<std::string>{"far", "near"}));
}

TEST(ObjectGraph, RefusesHostileStreams) {
    // A valid list with one slot that refers to object 4. Each case that uses it supplies its own
    // object 4, or leaves it out to get a dangling reference.
    const std::string listOfOne = List(1, 3, 1) + ObjectArray(3, 1) + RefTo(4);
    const std::string nestingToy = Class(4, "Toy", {"inside"}, Bytes({2}));
    const std::pair<const char*, std::string> cases[] = {
        {"no root", Stream("")},
        {"a root of another type", WriteObjectGraph(Toy{})},
        {"a class that is not ours", Stream(listOfOne + Class(4, "Toy2", {}, ""))},
        {"a member of another type", Stream(listOfOne + Class(4, "Toy", {"size"}, Bytes({1})) + String(5, "big"))},
        {"a dangling reference", Stream(listOfOne)},
        {"an undeclared class", Stream(listOfOne + Reuse(4, 9))},
        {"one id twice", Stream(List(1, 3, 0) + ObjectArray(3, 0) + ObjectArray(3, 0))},
        {"one id twice, among ids far apart",
         Stream(List(1, 3, 0) + ObjectArray(3, 0) + ObjectArray(INT32_MAX, 0) + ObjectArray(3, 0))},
        {"a circle", Stream(listOfOne + nestingToy + RefTo(4))},
        {"endless nesting", Stream(Repeated(100'000, [](int index) { return ObjectArray(index + 1, 1); }))},
        {"an endless chain",
         Stream(listOfOne + nestingToy +
                Repeated(100'000, [](int index) { return RefTo(index + 5) + Reuse(index + 5, 4); }) + Bytes({10}))},
        {"a list longer than its array", Stream(List(1, 3, 2) + ObjectArray(3, 1) + Bytes({10}))},
        {"a negative size", Stream(List(1, 3, -1) + ObjectArray(3, 0))},
        {"a huge list of nothing", Stream(List(1, 3, INT32_MAX) + ObjectArray(3, INT32_MAX) + Nulls(INT32_MAX))},
        {"a huge run of nulls", Stream(ObjectArray(1, INT32_MAX) + Nulls(INT32_MAX - 1) + RefTo(1))},
        {"a huge array", Stream(Bytes({15}) + Int(1) + Int(INT32_MAX) + Bytes({9}))},
        {"a huge text", Stream(Bytes({6}) + Int(1) + Bytes({255, 255, 255, 255, 7}))},
        {"a huge class", Stream(Bytes({5}) + Int(1) + Text("Toy") + Int(INT32_MAX))},
        {"a remote call", Stream(Bytes({21}) + Int(0))},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(ReadObjectGraph<Toys>(bytes), graph::FormatError) << name;
}

TEST(ObjectGraph, RefusesOneLongTextMultipliedByReferences) {
    // The length bytes 0x80, 0x80, 0x04 mean 4 << 14, or 65,536, the same as 1 << 16.
    const std::string longText = Bytes({6}) + Int(4) + Bytes({0x80, 0x80, 0x04}) + std::string(1 << 16, 'x');
    const std::string array = ObjectArray(3, 20'000) + Repeated(20'000, [](int) { return RefTo(4); });

    // The same array is fine when the list takes two entries of it. Taking all 20,000 would copy
    // 65,536 bytes each time, about 1.3 GB from a stream of some 170 KB.
    EXPECT_EQ(ReadObjectGraph<std::vector<std::string>>(Stream(List(1, 3, 2) + array + longText))->at(1).size(),
              65536u);
    EXPECT_THROW(ReadObjectGraph<std::vector<std::string>>(Stream(List(1, 3, 20'000) + array + longText)),
                 graph::FormatError);
}

TEST(ObjectGraph, RefusesAStreamCutShortAnywhere) {
    const std::string bytes = WriteObjectGraph(FullChest());
    // The longest prefix lacks just the final byte, so even a graph that is complete but has no
    // end mark must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_THROW(ReadObjectGraph<Chest>(bytes.substr(0, length)), graph::FormatError) << length;
    }
}

}  // namespace
}  // namespace engine
