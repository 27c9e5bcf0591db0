#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/graph/Format.h"

namespace engine::graph {

/// The library that the stream names as the home of every class of ours.
constexpr std::string_view kLibraryName = "GameRecords";
/// The libraries of the standard classes. A class of the first needs no library record; type arguments name it.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kSetLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// The format's names for the standard containers, without their type arguments.
constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
constexpr std::string_view kSetClass = "System.Collections.Generic.HashSet`1";
constexpr std::string_view kMapClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kDateTimeClass = "System.DateTime";

/// A type as the stream declares it. A class of kind `Class` names its library, which a library record declares.
struct StreamType {
    SlotKind kind;
    std::string name;
    Primitive primitive = Primitive::None;
    std::string_view library = kSystemLibrary;
};

/// A class as the stream declares it, once, ahead of its first instance.
struct Layout {
    struct Member {
        std::string_view name;
        StreamType type;
    };

    StreamType type;
    std::vector<Member> members;
};

StreamType PrimitiveType(Primitive primitive);
StreamType StringType();
StreamType ArrayType(const StreamType& element);

Layout ListLayout(const StreamType& element);
Layout SetLayout(const StreamType& element);
Layout MapLayout(const StreamType& key, const StreamType& value);
Layout PairLayout(const StreamType& key, const StreamType& value);
Layout ComparerLayout(const StreamType& key);
Layout EnumLayout(std::string_view name);
Layout DateTimeLayout();

}  // namespace engine::graph
