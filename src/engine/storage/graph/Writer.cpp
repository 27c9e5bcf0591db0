/*
 * Writes an object graph as one run of bytes, working through a queue that starts with the root.
 * Each queued function opens its record, puts the values in the layout's order and may queue
 * further objects, until none are left and the end record is put. Objects, texts, libraries and
 * inline instances draw their ids from one counter. Classes and libraries are declared at first
 * use and named by id afterwards, so the order of calls decides what is valid to write next.
 */
#include "engine/storage/graph/Writer.h"

#include <utility>

namespace engine::graph {
namespace {

// `Put` writes as many bytes as its argument's type has, so the types of these constants are part
// of the format: four bytes each.
constexpr ObjectId kNoHeaders = -1;
constexpr std::int32_t kOneDimension = 1;

}  // namespace

std::string Writer::WriteStream(const void* root, WriteObject write) {
    Writer writer;
    // Queuing the root first gives it the id 1, which the header can name before the root's record
    // exists.
    writer.PutPreamble(writer.Enqueue(root, write));
    // By index and by copy, because writing an object lengthens the queue.
    for (std::size_t index = 0; index < writer._queue.size(); ++index) {
        const Queued next = writer._queue[index];
        next.write(writer, next.id, next.object);
    }
    writer.Put(RecordType::End);
    // A member of a local object is not moved by itself on return; without the move the whole
    // stream would be copied.
    return std::move(writer._bytes);
}

void Writer::Refer(const void* object, WriteObject write) { PutReference(Enqueue(object, write)); }

void Writer::ReferShared(const void* object, WriteObject write) {
    // The address alone is the key, so the function passed at the first meeting does the writing,
    // and one passed later is ignored.
    const auto [entry, isNew] = _sharedIds.try_emplace(object);
    if (isNew) entry->second = Enqueue(object, write);
    PutReference(entry->second);
}

void Writer::BeginInstance(ObjectId id, const Layout& layout) {
    // The first instance carries the declaration, and later ones name that instance's id. If
    // instance 4 declared the layout, instance 9 starts with `ClassWithId`, 9, 4. The id may be
    // negative, when the first instance stood inline. A layout must therefore keep its address
    // until the stream is finished.
    const auto [declaration, isNew] = _declarations.try_emplace(&layout, id);
    if (isNew) return PutDeclaration(id, layout);
    Put(RecordType::ClassWithId);
    Put(id);
    Put(declaration->second);
}

// A negative id tells a reader that nothing refers to the instance.
void Writer::BeginInline(const Layout& layout) { BeginInstance(-++_lastId, layout); }

void Writer::BeginArray(ObjectId id, const StreamType& element, std::size_t length) {
    // This may put a whole library record, so it has to happen before the array's own record is
    // begun.
    DeclareLibrary(element);
    const bool isPrimitive = element.kind == SlotKind::Primitive;
    if (isPrimitive || element.kind == SlotKind::String) {
        Put(isPrimitive ? RecordType::PrimitiveArray : RecordType::StringArray);
        Put(id);
        PutCount(length);
    } else {
        Put(RecordType::Array);
        Put(id);
        Put(ArrayShape::Single);
        Put(kOneDimension);
        PutCount(length);
        Put(element.kind);
    }
    // For primitives this puts the element's primitive, for strings nothing, and for classes the
    // name, followed by the library's id where the kind is `Class`.
    PutTypeDetails(element);
}

void Writer::Null() { Put(RecordType::Null); }

// Each call writes the text in full under a new id, even when an equal one was written before.
void Writer::String(std::string_view text) {
    Put(RecordType::String);
    Put(++_lastId);
    PutText(text);
}

void Writer::PutCount(std::size_t count) {
    // Counts are signed 32-bit numbers in the stream, so anything above 2,147,483,647 is refused
    // rather than cut short.
    if (!std::in_range<std::int32_t>(count)) throw FormatError("A container is too long to be saved");
    Put(static_cast<std::int32_t>(count));
}

ObjectId Writer::Enqueue(const void* object, WriteObject write) {
    _queue.push_back({++_lastId, object, write});
    return _lastId;
}

void Writer::PutReference(ObjectId id) {
    Put(RecordType::Reference);
    Put(id);
}

void Writer::PutPreamble(ObjectId root) {
    Put(RecordType::Header);
    Put(root);
    Put(kNoHeaders);
    Put(kMajorVersion);
    Put(kMinorVersion);
}

void Writer::DeclareLibrary(const StreamType& type) {
    if (type.kind != SlotKind::Class) return;
    // The map holds a view of the library's name, whose characters must outlive the writer.
    const auto [entry, isNew] = _libraryIds.try_emplace(type.library);
    if (!isNew) return;
    entry->second = ++_lastId;
    Put(RecordType::Library);
    Put(entry->second);
    PutText(type.library);
}

void Writer::PutDeclaration(ObjectId id, const Layout& layout) {
    DeclareLibrary(layout.type);
    // Members' libraries are declared now as well, since no other record may interrupt the
    // declaration once it has begun.
    for (const Layout::Member& member : layout.members) DeclareLibrary(member.type);
    const bool hasLibrary = layout.type.kind == SlotKind::Class;
    Put(hasLibrary ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Put(id);
    PutText(layout.type.name);
    PutCount(layout.members.size());
    // Names, kinds and details form three separate runs. For an Int32 and a string member, the
    // kinds are 0 and 1, and the details are the single byte 8, as a string adds none.
    for (const Layout::Member& member : layout.members) PutText(member.name);
    for (const Layout::Member& member : layout.members) Put(member.type.kind);
    for (const Layout::Member& member : layout.members) PutTypeDetails(member.type);
    if (hasLibrary) Put(LibraryId(layout.type));
}

// The library must have been declared by now, or looking up its id throws.
void Writer::PutTypeDetails(const StreamType& type) {
    if (type.primitive != Primitive::None) Put(type.primitive);
    if (type.kind == SlotKind::Class || type.kind == SlotKind::SystemClass) PutText(type.name);
    if (type.kind == SlotKind::Class) Put(LibraryId(type));
}

void Writer::PutText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 becomes the bytes 172 and 2: the low seven bits, 44, with the eighth set,
    // then 300 >> 7. The cast drops the higher bits. Lengths count bytes, not characters, and an
    // empty text is a single zero byte.
    for (; length >= kMoreLengthBytes; length >>= kLengthBitsPerByte) {
        Put(static_cast<std::uint8_t>(length | kMoreLengthBytes));
    }
    Put(static_cast<std::uint8_t>(length));
    _bytes.append(text);
}

}  // namespace engine::graph
