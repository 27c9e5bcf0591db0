#pragma once

#include <string>

#include "engine/platform/Locale.h"

namespace wick {

/// The nearest of the framework's languages: "en", "fr", "de", "pt", "es" or "la" (Latin-American Spanish).
std::string LanguageCodeFor(const engine::Locale& locale);

}  // namespace wick
