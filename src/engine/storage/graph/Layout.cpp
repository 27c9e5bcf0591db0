/*
 * Describes the standard containers, enums and dates in the terms in which a stream declares its
 * classes. Small helpers build a type whose name nests the full names of its arguments, and the
 * layout functions join such types with member names, in the order in which the members' values
 * must be written. Nothing is cached here: each call builds a new value, so a caller that wants a
 * class declared once must keep one layout and hand over that same object.
 */
#include "engine/storage/graph/Layout.h"

#include <fmt/format.h>

namespace engine::graph {
namespace {

constexpr std::string_view kComparerClass = "System.Collections.Generic.ObjectEqualityComparer`1";

// Primitives without a name here raise `std::logic_error`, so a new one needs its case before a
// layout can use it.
std::string_view NameOf(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean: return "System.Boolean";
        case Primitive::Int32: return "System.Int32";
        case Primitive::Int64: return "System.Int64";
        case Primitive::UInt64: return "System.UInt64";
        case Primitive::Single: return "System.Single";
        case Primitive::Double: return "System.Double";
        default: throw std::logic_error("This primitive is only ever read");
    }
}

/// A type argument is named with its library, so that a reader can find it wherever the generic class lives.
std::string AsTypeArgument(const StreamType& type) { return fmt::format("[{}, {}]", type.name, type.library); }

// Any library but the system one makes the kind `Class`, which obliges the writer to declare that
// library first. The brackets double up: a list of Int32 is named List`1[[System.Int32, mscorlib,
// ...]].
StreamType Generic(std::string_view name, const StreamType& argument, std::string_view library = kSystemLibrary) {
    const SlotKind kind = library == kSystemLibrary ? SlotKind::SystemClass : SlotKind::Class;
    return {kind, fmt::format("{}[{}]", name, AsTypeArgument(argument)), Primitive::None, library};
}

StreamType Generic(std::string_view name, const StreamType& first, const StreamType& second) {
    return {SlotKind::SystemClass, fmt::format("{}[{},{}]", name, AsTypeArgument(first), AsTypeArgument(second))};
}

StreamType Integer() { return PrimitiveType(Primitive::Int32); }

}  // namespace

StreamType PrimitiveType(Primitive primitive) {
    return {SlotKind::Primitive, std::string(NameOf(primitive)), primitive};
}

StreamType StringType() { return {SlotKind::String, "System.String"}; }

StreamType ArrayType(const StreamType& element) {
    // The primitive is carried over, since an array of numbers is declared by its element's
    // primitive. An array of classes keeps the element's kind and library, and differs in its name
    // alone.
    StreamType array{element.kind, element.name + "[]", element.primitive, element.library};
    if (element.kind == SlotKind::Primitive) array.kind = SlotKind::PrimitiveArray;
    if (element.kind == SlotKind::String) array.kind = SlotKind::StringArray;
    return array;
}

Layout ListLayout(const StreamType& element) {
    return {Generic(kListClass, element),
            {{"_items", ArrayType(element)}, {"_size", Integer()}, {"_version", Integer()}}};
}

Layout SetLayout(const StreamType& element) {
    // The set lives in another library than its comparer, so the set's kind is `Class` while the
    // comparer's is `SystemClass`.
    return {Generic(kSetClass, element, kSetLibrary),
            {{"Version", Integer()},
             {"Comparer", ComparerLayout(element).type},
             {"Capacity", Integer()},
             {"Elements", ArrayType(element)}}};
}

Layout MapLayout(const StreamType& key, const StreamType& value) {
    return {Generic(kMapClass, key, value),
            {{"Version", Integer()},
             {"Comparer", ComparerLayout(key).type},
             {"HashSize", Integer()},
             {"KeyValuePairs", ArrayType(PairLayout(key, value).type)}}};
}

Layout PairLayout(const StreamType& key, const StreamType& value) {
    return {Generic(kPairClass, key, value), {{"key", key}, {"value", value}}};
}

// Without members, an instance consists of its opening record alone, with no values to follow.
Layout ComparerLayout(const StreamType& key) { return {Generic(kComparerClass, key), {}}; }

Layout EnumLayout(std::string_view name) {
    // The value is declared as an Int32, so whoever writes an enum must put four bytes, whatever
    // its size in memory.
    return {{SlotKind::Class, std::string(name), Primitive::None, kLibraryName}, {{"value__", Integer()}}};
}

Layout DateTimeLayout() {
    return {{SlotKind::SystemClass, std::string(kDateTimeClass)},
            {{"ticks", PrimitiveType(Primitive::Int64)}, {"dateData", PrimitiveType(Primitive::UInt64)}}};
}

}  // namespace engine::graph
