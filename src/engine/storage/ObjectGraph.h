#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/graph/ContainerCodecs.h"

namespace engine {

/// The bytes, in the format MS-NRBF, of a record or container and everything that it holds.
///
/// A saved record is a `PlainRecord` with a `static constexpr std::string_view kSavedName`. It may also have
/// `kSavedInline = true` (a small value, written in its owner's slot), a `ForLoading` constructor and an `OnLoaded()`.
/// Its members may be `bool`, `int`, `int64_t`, `float`, `double`, `std::string` (also optional), `DateTime`, an
/// enumeration with a `SavedName(value)` function beside it, records, vectors, ordered sets and maps, and a
/// `shared_ptr` to a record or container. What is shared is written once, and is shared again after reading.
template <class T>
std::string WriteObjectGraph(const T& root) {
    return graph::Writer::WriteStream(&root, graph::WriteQueued<T>);
}

/// Reads a graph of any writer; never null. Only `T` and the types that it declares are built, whatever the stream
/// names. Members are matched by name: missing ones keep their defaults, and unknown ones are ignored.
/// Raises `graph::FormatError` for a malformed stream or a root of another type.
template <class T>
std::shared_ptr<T> ReadObjectGraph(std::string_view bytes) {
    graph::Reader reader(bytes);
    return graph::Codec<std::shared_ptr<T>>::Read(reader, reader.Root());
}

}  // namespace engine
