#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    static constexpr int kNoLink = -1;

    /// Empty: the label's own colour.
    std::optional<Color> color;
    /// A multiple of the label's size.
    float scale = 1.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// An index into `RichText::links`.
    int link = kNoLink;
};

struct StyledCharacter {
    char32_t codePoint = 0;
    CharacterStyle style;
};

struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// Reads UTF-8 with the tags `<color=#F0435A>` or `<color=green>`, `<size=50%>` or `<size=36>`, `<b>`, `<i>`, `<u>`,
/// `<link=id>` and `<br>`. Tags nest, need not be closed, and values may be quoted. Anything else is shown as written.
/// `baseSize` is the label's size, against which absolute sizes are measured.
RichText ParseRichText(std::string_view markup, float baseSize);

/// Reads UTF-8 and takes no notice of tags: for what a player typed.
RichText ParsePlainText(std::string_view text);

}  // namespace engine
