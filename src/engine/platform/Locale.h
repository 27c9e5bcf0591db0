#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The language and region that the player's device is set to.
struct Locale {
    /// Reads "es_MX.UTF-8@euro", "es-MX" or "es". "C", "POSIX" and the empty text are English.
    static Locale Parse(std::string_view name);
    static Locale OfSystem();

    /// The language and the region together, such as "es-MX"; just "es" without a region.
    std::string CultureName() const { return region.empty() ? language : language + "-" + region; }

    std::string language = "en";  ///< The ISO 639 code, in lower case.
    std::string region;           ///< In upper case; may be empty.
};

}  // namespace engine
