#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A text that content hands to code as it stands, such as a layout in JSON:
///
///     class: TextAsset
///     text: |
///       {"rows": 2}
class TextAsset : public Asset {
public:
    static void Describe(Schema<TextAsset>& schema);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine
