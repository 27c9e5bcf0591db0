/*
 * Judges addresses by their prefix and characters alone, without parsing the rest, and encodes
 * text byte by byte.
 */
#include "engine/platform/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == '\x7f'; }

bool IsUnreserved(unsigned char c) {
    // The limit keeps bytes of UTF-8 sequences away from isalnum, whose answer for them depends on
    // the locale.
    return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}

/// Whether the address starts with `scheme` in either case, and goes on to name something.
bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() || url[scheme.size()] == '/') return false;
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // Only the address is lowered, so `scheme` must be passed in lower case.
    return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower) &&
           std::ranges::none_of(url, IsBlankOrControl);
}

}  // namespace

bool IsWebAddress(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool IsMailLink(std::string_view url) { return HasScheme(url, "mailto:"); }

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // An "é" in UTF-8 is two bytes and becomes "%C3%A9".
        encoded += IsUnreserved(byte) ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace engine
