/*
 * Reduces a locale name, given or asked from SDL, to a lower-case language and an upper-case
 * region.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

#include <cctype>
#include <memory>

namespace engine {
namespace {

std::string InCase(std::string_view text, int (*convert)(int)) {
    std::string converted;
    // The inner cast matters: tolower and toupper are undefined for a negative char.
    for (const char c : text) converted += static_cast<char>(convert(static_cast<unsigned char>(c)));
    return converted;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Without either sign `find_first_of` gives npos, and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view region = separator == std::string_view::npos ? "" : name.substr(separator + 1);
    return {InCase(name.substr(0, separator), std::tolower), InCase(region, std::toupper)};
}

Locale Locale::OfSystem() {
    // The list comes in order of preference, so only its first entry is read.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    const std::string language = preferred->language;
    return Parse(preferred->country ? language + "-" + preferred->country : language);
}

}  // namespace engine
