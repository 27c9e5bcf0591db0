#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

/// The vocabulary of MS-NRBF, the published format of the save files. `ObjectGraph.h` is the way in.
namespace engine::graph {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

/// The bytes are not an object graph, or not one of the type asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ObjectId = std::int32_t;

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// A text's length is stored seven bits to a byte, lowest first; the eighth bit says that more follow.
constexpr int kLengthBitsPerByte = 7;
constexpr std::uint8_t kMoreLengthBytes = 0x80;

/// Far deeper than any saved record, and far from the end of the stack.
constexpr int kDeepestNesting = 64;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// What a member or an array element is declared to hold.
enum class SlotKind : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    None = 0,  ///< Never in a stream: marks a slot that holds a whole record.
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleWithOffset = 3,
    JaggedWithOffset = 4,
    RectangularWithOffset = 5,
};

}  // namespace engine::graph
