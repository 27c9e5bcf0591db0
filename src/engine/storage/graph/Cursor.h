/*
 * Reads a stream from front to back by shrinking a view of it. Everything passes through Bytes,
 * where the one check against the end is made. Nothing is copied, so the texts returned are valid
 * only as long as the stream's own bytes.
 */
#pragma once

#include <cstring>
#include <string_view>

#include "engine/storage/graph/Format.h"

namespace engine::graph {

/// Takes numbers and texts off the front of a stream, and raises `FormatError` rather than pass its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    std::string_view Bytes(std::size_t count) {
        if (count > _rest.size()) throw FormatError("The stream ends too early");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        // Copied, as the bytes may lie at any address, aligned or not. They are taken in the
        // machine's own byte order.
        std::memcpy(&value, Bytes(sizeof(value)).data(), sizeof(value));
        return value;
    }

    std::size_t Count() {
        const auto count = Take<std::int32_t>();
        // Tested while still signed, since -1 would become an enormous size.
        if (count < 0) throw FormatError("A count is negative");
        return static_cast<std::size_t>(count);
    }

    std::string_view Text() {
        constexpr int kMostLengthBytes = 5;
        std::uint64_t length = 0;
        for (int index = 0; index < kMostLengthBytes; ++index) {
            const auto byte = Take<std::uint8_t>();
            // Each byte adds seven bits, the lowest first, and a set top bit announces another: AC
            // 02 gives 44 + 2 * 128 = 300.
            length |= static_cast<std::uint64_t>(byte % kMoreLengthBytes) << (index * kLengthBitsPerByte);
            if (byte < kMoreLengthBytes) return Bytes(length);
        }
        throw FormatError("The length of a text never ends");
    }

private:
    std::string_view _rest;
};

}  // namespace engine::graph
