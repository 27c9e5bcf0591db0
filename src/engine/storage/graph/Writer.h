#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/graph/Layout.h"

namespace engine::graph {

/// Writes the records of one stream. An object is not written where it is met: a reference is, and the object joins a
/// queue, so that the depth of a graph costs no stack.
class Writer {
public:
    /// Writes the whole record of `object`, under that id.
    using WriteObject = void (*)(Writer& writer, ObjectId id, const void* object);

    static std::string WriteStream(const void* root, WriteObject write);

    /// A reference to an object that nothing else refers to. It must live until the stream is finished.
    void Refer(const void* object, WriteObject write);
    /// A reference to an object that is written once, however often it is met.
    void ReferShared(const void* object, WriteObject write);

    /// Starts an instance; the values of its members follow, in the layout's order. Layouts are known by address.
    void BeginInstance(ObjectId id, const Layout& layout);
    /// Starts an instance that stands in its owner's slot.
    void BeginInline(const Layout& layout);
    void BeginArray(ObjectId id, const StreamType& element, std::size_t length);

    void Null();
    void String(std::string_view text);

    template <class T>
    void Put(T value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    void PutCount(std::size_t count);

private:
    struct Queued {
        ObjectId id;
        const void* object;
        WriteObject write;
    };

    ObjectId Enqueue(const void* object, WriteObject write);
    void PutReference(ObjectId id);
    void PutPreamble(ObjectId root);
    void PutDeclaration(ObjectId id, const Layout& layout);
    void PutTypeDetails(const StreamType& type);
    void PutText(std::string_view text);
    /// A library record must come before the first record that names its id.
    void DeclareLibrary(const StreamType& type);

    ObjectId LibraryId(const StreamType& type) const { return _libraryIds.at(type.library); }

    std::string _bytes;
    ObjectId _lastId = 0;
    std::vector<Queued> _queue;
    std::unordered_map<const void*, ObjectId> _sharedIds;
    std::unordered_map<const Layout*, ObjectId> _declarations;
    std::unordered_map<std::string_view, ObjectId> _libraryIds;
};

}  // namespace engine::graph
