/*
 * Writes and reads vectors, ordered sets and maps, optionals and pairs by way of the codecs of
 * what they hold. A container becomes two records: an instance with its bookkeeping, and an array
 * that the instance refers to. Both are queued under the container's own address, with different
 * functions. On reading, the instance leads to the array, ReadElements turns that into a vector,
 * and sets and maps are built from the vector.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/storage/graph/Codec.h"

namespace engine::graph {

/// Containers carry a count of their changes, which means nothing to us.
constexpr std::int32_t kContainerVersion = 0;

// The array's head states the element type and the number, so exactly that many slots have to
// follow. The elements are taken by reference, since those that are records are queued by address
// and must still be there when their turn comes.
template <class Container, class Element>
void WriteElements(Writer& writer, ObjectId id, const Container& container) {
    static const StreamType type = Codec<Element>::Type();
    writer.BeginArray(id, type, container.size());
    for (const auto& element : container) Codec<Element>::Write(writer, element);
}

template <class Element>
std::vector<Element> ReadElements(Reader& reader, const Entry& array, std::size_t count) {
    // Accounted for before the memory is reserved, as an element can be much larger than its slot
    // in the stream: 1000 elements of 64 bytes spend 64000 whatever the array took up there.
    reader.Spend(count * sizeof(Element));
    std::vector<Element> elements;
    elements.reserve(count);
    while (elements.size() < count) elements.push_back(Codec<Element>::Read(reader, array.At(elements.size())));
    return elements;
}

/// Sets and maps are laid out alike: a version, a comparer, a table size and an array.
template <class Key, class Element, class Table>
void WriteTable(Writer& writer, ObjectId id, const Layout& layout, const Table& table) {
    // Being static, it keeps one address, so that all tables of this type in a stream can share
    // one comparer record.
    static const Layout comparer = ComparerLayout(Codec<Key>::Type());
    writer.BeginInstance(id, layout);
    // The values go out in the order of the layout: version, comparer, size, array. A list has
    // another order, with its array first and its version last.
    writer.Put(kContainerVersion);
    writer.ReferShared(&comparer, [](Writer& to, ObjectId as, const void*) { to.BeginInstance(as, comparer); });
    writer.PutCount(table.size());
    writer.Refer(&table, WriteQueued<Table, WriteElements<Table, Element>>);
}

/// An empty set or map may leave its array out.
template <class Element>
std::vector<Element> ReadTable(Reader& reader, const Value& slot, std::string_view className, const char* arrayName) {
    if (IsNull(slot)) return {};
    const Entry& array = reader.Array(FindMember(reader.Instance(slot, className), arrayName).value_or(Null{}));
    return ReadElements<Element>(reader, array, array.length);
}

template <class Element>
struct Codec<std::vector<Element>> {
    using List = std::vector<Element>;

    static StreamType Type() { return ListLayout(Codec<Element>::Type()).type; }
    static void Write(Writer& writer, const List& list) { writer.Refer(&list, WriteQueued<List>); }

    static void WriteObject(Writer& writer, ObjectId id, const List& list) {
        static const Layout layout = ListLayout(Codec<Element>::Type());
        writer.BeginInstance(id, layout);
        writer.Refer(&list, WriteQueued<List, WriteElements<List, Element>>);
        writer.PutCount(list.size());
        writer.Put(kContainerVersion);
    }

    /// The backing array may be longer than the list.
    static List Read(Reader& reader, const Value& slot) {
        // Null reads as an empty list. Where the difference matters, the member has to be an
        // optional, whose codec looks for null first.
        if (IsNull(slot)) return {};
        const Entry& instance = reader.Instance(slot, kListClass);
        const Entry& array = reader.Array(RequireMember(instance, "_items"));
        // A negative size turns into a huge one in this cast, so the check below refuses it as
        // well: -1 becomes the largest size_t.
        const auto size = static_cast<std::size_t>(ToInteger(RequireMember(instance, "_size")));
        if (size > array.length) throw FormatError("A list is longer than its array");
        return ReadElements<Element>(reader, array, size);
    }
};

template <class Element>
struct Codec<OrderedSet<Element>> {
    using Set = OrderedSet<Element>;

    static StreamType Type() { return SetLayout(Codec<Element>::Type()).type; }
    static void Write(Writer& writer, const Set& set) { writer.Refer(&set, WriteQueued<Set>); }

    static void WriteObject(Writer& writer, ObjectId id, const Set& set) {
        static const Layout layout = SetLayout(Codec<Element>::Type());
        WriteTable<Element, Element>(writer, id, layout, set);
    }

    static Set Read(Reader& reader, const Value& slot) {
        std::vector<Element> elements = ReadTable<Element>(reader, slot, kSetClass, "Elements");
        Set set;
        set.Reserve(elements.size());
        // The elements are moved out, as the vector is dropped right after.
        for (Element& element : elements) set.Add(std::move(element));
        return set;
    }
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    using Map = OrderedMap<Key, Mapped>;
    using Pair = std::pair<Key, Mapped>;

    static StreamType Type() { return MapLayout(Codec<Key>::Type(), Codec<Mapped>::Type()).type; }
    static void Write(Writer& writer, const Map& map) { writer.Refer(&map, WriteQueued<Map>); }

    static void WriteObject(Writer& writer, ObjectId id, const Map& map) {
        static const Layout layout = MapLayout(Codec<Key>::Type(), Codec<Mapped>::Type());
        // The map's elements have to be exactly of type Pair. Another pair type would be converted
        // to a temporary, and the keys or values queued by address would be gone before they were
        // written.
        WriteTable<Key, Pair>(writer, id, layout, map);
    }

    /// Of equal keys the first stays. They are found with a tree, since the map's own lookup is linear.
    static Map Read(Reader& reader, const Value& slot) {
        std::vector<Pair> pairs = ReadTable<Pair>(reader, slot, kMapClass, "KeyValuePairs");
        std::set<Key> seen;
        // An insertion that fails means that the key came earlier: of the keys a, b, a the third
        // is erased. This also makes good the promise of distinct keys to OfDistinct.
        std::erase_if(pairs, [&](const Pair& pair) { return !seen.insert(pair.first).second; });
        return Map::OfDistinct(std::move(pairs));
    }
};

/// A container or a record that may be null, as in another writer's file, and is then written as null again.
template <class T>
    requires requires(Writer& writer, const T& object) { Codec<T>::WriteObject(writer, ObjectId{}, object); }
// The constraint lets in only types with a WriteObject. An optional int has no codec and does not
// compile, and optional text has a codec of its own.
struct Codec<std::optional<T>> {
    static StreamType Type() { return Codec<T>::Type(); }

    static void Write(Writer& writer, const std::optional<T>& object) {
        object ? Codec<T>::Write(writer, *object) : writer.Null();
    }

    static std::optional<T> Read(Reader& reader, const Value& slot) {
        // Has to come before the codec of T, which would turn null into an empty container or a
        // default record.
        if (IsNull(slot)) return std::nullopt;
        return Codec<T>::Read(reader, slot);
    }
};

// A pair is written within its slot in the array and never queued, so it has no WriteObject. Its
// key and value may still be references to records of their own.
template <class Key, class Mapped>
struct Codec<std::pair<Key, Mapped>> {
    static StreamType Type() { return PairLayout(Codec<Key>::Type(), Codec<Mapped>::Type()).type; }

    static void Write(Writer& writer, const std::pair<Key, Mapped>& pair) {
        static const Layout layout = PairLayout(Codec<Key>::Type(), Codec<Mapped>::Type());
        writer.BeginInline(layout);
        Codec<Key>::Write(writer, pair.first);
        Codec<Mapped>::Write(writer, pair.second);
    }

    static std::pair<Key, Mapped> Read(Reader& reader, const Value& slot) {
        const Entry& instance = reader.Instance(slot, kPairClass);
        // The braces fix the order, key before value, which the arguments of an ordinary call
        // would not.
        return {Codec<Key>::Read(reader, RequireMember(instance, "key")),
                Codec<Mapped>::Read(reader, RequireMember(instance, "value"))};
    }
};

}  // namespace engine::graph
