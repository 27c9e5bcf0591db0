#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether this is an http or https address with a host, and without blanks or control characters.
bool IsWebAddress(std::string_view url);

/// Whether this is a "mailto:" link without blanks or control characters.
bool IsMailLink(std::string_view url);

/// Makes a text safe as part of an address, such as the subject of a mail link: a blank becomes "%20".
std::string PercentEncode(std::string_view text);

}  // namespace engine
