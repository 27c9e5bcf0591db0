/*
 * Translates C++ values to and from the slots of a stream, with the codec chosen at compile time
 * by type. Small values go straight into their slot, while a record normally leaves a reference
 * there and is queued for WriteObject. For records ListMembers is the single source: the declared
 * layout, the written values and the names looked up on reading all come from walking it, so it
 * must list the same members in the same order at each call.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/platform/DateTime.h"
#include "engine/storage/PlainRecord.h"
#include "engine/storage/graph/Reader.h"
#include "engine/storage/graph/Writer.h"
#include "engine/text/Utf8.h"

namespace engine::graph {

/// How values of one C++ type stand in a stream. Every codec has
/// - `Type()`, what a slot for such a value is declared as;
/// - `Write(writer, value)`, which fills that slot;
/// - `Read(reader, slot)`, which returns the value.
/// Those of records and containers also have `WriteObject(writer, id, value)` for the record that the slot refers to.
template <class T>
struct Codec;

/// Adapts a typed function to the writer's queue.
template <class T, void (*Write)(Writer&, ObjectId, const T&) = Codec<T>::WriteObject>
void WriteQueued(Writer& writer, ObjectId id, const void* object) {
    // The queue hands back an untyped pointer, so an object must be queued with the function of
    // its own T.
    Write(writer, id, *static_cast<const T*>(object));
}

template <class T, Primitive kPrimitive>
struct PrimitiveCodec {
    static StreamType Type() { return PrimitiveType(kPrimitive); }
    static void Write(Writer& writer, T value) { writer.Put(value); }

    static T Read(Reader&, const Value& slot) {
        // bool is handled apart because std::in_range does not accept it.
        if constexpr (std::same_as<T, bool>) {
            return ToBool(slot);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(ToNumber(slot));
        } else {
            // Checked before the cast, so that 3000000000 in the slot of a 32-bit member raises an
            // error instead of wrapping to a negative number.
            if (!std::in_range<T>(ToInteger(slot))) throw FormatError("A whole number is out of range");
            return static_cast<T>(ToInteger(slot));
        }
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, Primitive::Int32> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, Primitive::Int64> {};
template <>
struct Codec<float> : PrimitiveCodec<float, Primitive::Single> {};
template <>
struct Codec<double> : PrimitiveCodec<double, Primitive::Double> {};

template <>
struct Codec<std::string> {
    static StreamType Type() { return StringType(); }
    static void Write(Writer& writer, const std::string& text) { writer.String(text); }
    static std::string Read(Reader& reader, const Value& slot) { return WithInvalidReplaced(reader.String(slot)); }
};

template <>
struct Codec<std::optional<std::string>> {
    static StreamType Type() { return StringType(); }

    static void Write(Writer& writer, const std::optional<std::string>& text) {
        text ? writer.String(*text) : writer.Null();
    }

    static std::optional<std::string> Read(Reader& reader, const Value& slot) {
        // Null and empty text stay distinct here: null gives no value, empty text gives an empty
        // string.
        if (IsNull(slot)) return {};
        return WithInvalidReplaced(reader.String(slot));
    }
};

template <>
struct Codec<DateTime> {
    static StreamType Type() { return DateTimeLayout().type; }
    static void Write(Writer& writer, DateTime time);
    static DateTime Read(Reader& reader, const Value& slot);
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    // The zero value serves to pick the SavedName overload by its type.
    static StreamType Type() { return EnumLayout(SavedName(T{})).type; }

    static void Write(Writer& writer, T value) {
        static const Layout layout = EnumLayout(SavedName(T{}));
        writer.BeginInline(layout);
        writer.Put(static_cast<std::int32_t>(value));
    }

    static T Read(Reader& reader, const Value& slot) {
        const Entry& instance = reader.Instance(slot, SavedName(T{}));
        return static_cast<T>(Codec<std::int32_t>::Read(reader, RequireMember(instance, "value__")));
    }
};

template <PlainRecord T>
struct Codec<T> {
    static StreamType Type() { return {SlotKind::Class, std::string(T::kSavedName), Primitive::None, kLibraryName}; }

    static void Write(Writer& writer, const T& record) {
        // The nested requirement tests the value as well as the presence of kSavedInline, so a
        // record that sets it to false is written by reference, like one without it.
        if constexpr (requires { requires T::kSavedInline; }) {
            writer.BeginInline(ClassLayout());
            WriteMembers(writer, record);
        } else {
            writer.Refer(&record, WriteQueued<T>);
        }
    }

    static void WriteObject(Writer& writer, ObjectId id, const T& record) {
        writer.BeginInstance(id, ClassLayout());
        WriteMembers(writer, record);
    }

    static T Read(Reader& reader, const Value& slot) {
        // A null slot gives the blank record with its defaults, not an error. OnLoaded runs in
        // that case too, and otherwise after the members are in place, so it may rely on them.
        T record = Blank();
        if (!IsNull(slot)) ReadMembers(reader, reader.Instance(slot, T::kSavedName), record);
        if constexpr (requires { record.OnLoaded(); }) record.OnLoaded();
        return record;
    }

private:
    static const Layout& ClassLayout() {
        static const Layout layout = [] {
            Layout made{Type(), {}};
            auto declare = [&]<class Member, class Owner>(const char* name, Member Owner::*) {
                // Only the member's Type() is asked for, which for a record is just its name. A
                // record with a shared_ptr to its own type therefore does not enter this static's
                // initialiser a second time.
                made.members.push_back({name, Codec<Member>::Type()});
            };
            T::ListMembers(declare);
            return made;
        }();
        return layout;
    }

    static T Blank() {
        // Aggregates are left out because C++20 lets them be built from parentheses too: one whose
        // first member accepts anything would pass the constructor test without having a
        // ForLoading constructor.
        if constexpr (!std::is_aggregate_v<T> && std::constructible_from<T, ForLoading>) {
            return T(ForLoading{});
        } else {
            return T{};
        }
    }

    static void WriteMembers(Writer& writer, const T& record) {
        auto write = [&]<class Member, class Owner>(const char*, Member Owner::* member) {
            // No name is written with the value. It belongs to its member by position alone, which
            // is why this walk has to match the one in ClassLayout.
            Codec<Member>::Write(writer, record.*member);
        };
        T::ListMembers(write);
    }

    static const std::vector<std::string_view>& MemberNames() {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> listed;
            auto name = [&]<class Member, class Owner>(const char* each, Member Owner::*) {
                listed.emplace_back(each);
            };
            T::ListMembers(name);
            return listed;
        }();
        return names;
    }

    static void ReadMembers(Reader& reader, const Entry& instance, T& record) {
        const Reader::Level level(reader);
        // Points to one slot number for each name in MemberNames, in that order, and moves along
        // with ListMembers below.
        const std::uint32_t* slot = reader.Slots(instance, MemberNames()).data();
        auto read = [&]<class Member, class Owner>(const char*, Member Owner::* member) {
            if (*slot != Reader::kNoSlot) record.*member = Codec<Member>::Read(reader, instance.At(*slot));
            // Moves on for a missing member too. If the stream has A and C but not B, the numbers
            // are A's, kNoSlot and C's: B keeps its default, and C still gets its own value.
            ++slot;
        };
        T::ListMembers(read);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static StreamType Type() { return Codec<T>::Type(); }

    static void Write(Writer& writer, const std::shared_ptr<T>& object) {
        // The address of the object stands for its identity, so two pointers to one object lead to
        // one record.
        object ? writer.ReferShared(object.get(), WriteQueued<T>) : writer.Null();
    }

    static std::shared_ptr<T> Read(Reader& reader, const Value& slot) {
        if (IsNull(slot)) return nullptr;
        // Reading is passed as a function, not as a finished value, which leaves it to the reader
        // whether the object has to be built or is there already.
        return reader.Shared<T>(slot, [&] { return Codec<T>::Read(reader, slot); });
    }
};

}  // namespace engine::graph
