#pragma once

#include <string_view>

#include "engine/assets/Asset.h"

namespace wick {

/// The base of assets that gather sounds.
class AudioLibrary : public engine::Asset {
public:
    /// Where authors keep them.
    static constexpr std::string_view SO_PATH = "content/audio/";
};

}  // namespace wick
