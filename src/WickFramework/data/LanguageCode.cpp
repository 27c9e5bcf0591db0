/*
 * Maps a device locale to a language code through checks that run from direct matches to the
 * English default, where the first match wins.
 */
#include "WickFramework/data/LanguageCode.h"

#include <algorithm>
#include <initializer_list>

namespace wick {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

bool IsInTheAmericas(std::string_view region) {
    return IsOneOf(region, {"AR", "BO", "CL", "CO", "CR", "DO", "EC", "GT", "HN", "MX", "NI", "PA", "PE", "PR", "PY",
                            "SV", "US", "UY", "VE"});
}

}  // namespace

std::string LanguageCodeFor(const engine::Locale& locale) {
    if (IsOneOf(locale.language, {"en", "fr", "de", "pt"})) return locale.language;
    // Region "MX" gives "la", and "ES" gives "es".
    if (locale.language == "es") return IsInTheAmericas(locale.region) ? "la" : "es";
    // Speakers of Basque, Catalan, Galician and Quechua are likelier to know Spanish than English.
    if (IsOneOf(locale.language, {"eu", "ca"}) || IsOneOf(locale.CultureName(), {"gl", "gl-ES"})) return "es";
    // The whole culture name is compared, so "quz" with a region other than these three falls
    // through to English.
    if (IsOneOf(locale.CultureName(), {"quz-BO", "quz-EC", "quz-PE"})) return "la";
    return "en";
}

}  // namespace wick
