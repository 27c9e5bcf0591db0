/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the style in force where it
 * stands. The parser keeps a stack of open values for each kind of tag, and Append copies the
 * innermost of each into the character it adds. Link ids go to a separate list, and characters
 * hold only an index into it. Plain text gives the same type with default styles, so layout need
 * not know which reader was used.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/HexColor.h"

namespace engine {
namespace {

constexpr float kLargestScale = 16.0f;

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr NamedColor kNamedColors[] = {
    {"black", "#000000"}, {"white", "#FFFFFF"},  {"red", "#FF0000"},    {"green", "#00FF00"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

// A value that is no listed name goes to ParseHexColor as it stands. Names match exactly, so "Red"
// is not found here.
std::optional<Color> ReadColor(std::string_view value) {
    const auto* named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    return ParseHexColor(named != std::end(kNamedColors) ? named->hex : value);
}

// Percentages count against 100 and bare numbers against `baseSize`: "50%" gives 0.5, and "36" at
// a base of 48 gives 0.75. Any other unit, zero, a negative or no number at all gives nothing, and
// the tag is then shown as written.
std::optional<float> ReadScale(std::string_view value, float baseSize) {
    // The view need not end in a zero, which strtof relies on, and `end` points into this copy.
    const std::string text(value);
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    const std::string_view unit(end);
    if (!unit.empty() && unit != "%") {
        return std::nullopt;
    }
    const float scale = number / (unit.empty() ? baseSize : 100.0f);
    return scale > 0.0f ? std::optional(std::min(scale, kLargestScale)) : std::nullopt;
}

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of the open tags of one kind; the innermost holds.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }

    // Answers true even with nothing open, so a stray closing tag vanishes instead of being shown.
    bool Close() {
        if (!_values.empty()) {
            _values.pop_back();
        }
        return true;
    }

    std::optional<T> Current() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    RichText Parse(std::string_view markup) && {
        std::size_t offset = 0;
        while (offset < markup.size()) {
            const std::size_t end = markup[offset] == '<' ? markup.find('>', offset) : std::string_view::npos;
            // When the tag is refused, only the "<" is added and reading goes on right after it,
            // so "<<b>" shows one "<" and still turns bold on.
            if (end != std::string_view::npos && ApplyTag(markup.substr(offset + 1, end - offset - 1))) {
                offset = end + 1;
            } else {
                Append(NextCodePoint(markup, offset));
            }
        }
        return std::move(_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : Unquote(tag.substr(equals + 1));

        if (name == "color") {
            return closes ? _colors.Close() : _colors.Open(ReadColor(value));
        }
        if (name == "size") {
            return closes ? _scales.Close() : _scales.Open(ReadScale(value, _baseSize));
        }
        if (name == "link") {
            return closes ? _links.Close() : _links.Open(AddLink(value));
        }
        if (name == "br") {
            Append(U'\n');
            return true;
        }
        OpenTags<bool>* flag = name == "b" ? &_bold : name == "i" ? &_italic : name == "u" ? &_underline : nullptr;
        // An unknown name leaves `flag` null, and the false answer makes Parse show the tag.
        return flag && (closes ? flag->Close() : flag->Open(true));
    }

    int AddLink(std::string_view id) {
        _text.links.emplace_back(id);
        return static_cast<int>(_text.links.size()) - 1;
    }

    void Append(char32_t codePoint) {
        _text.characters.push_back({codePoint,
                                    {.color = _colors.Current(),
                                     .scale = _scales.Current().value_or(1.0f),
                                     .bold = _bold.Current().has_value(),
                                     .italic = _italic.Current().has_value(),
                                     .underline = _underline.Current().has_value(),
                                     .link = _links.Current().value_or(CharacterStyle::kNoLink)}});
    }

    float _baseSize;
    RichText _text;
    OpenTags<Color> _colors;
    OpenTags<float> _scales;
    OpenTags<int> _links;
    OpenTags<bool> _bold, _italic, _underline;
};

}  // namespace

RichText ParseRichText(std::string_view markup, float baseSize) { return Parser(baseSize).Parse(markup); }

RichText ParsePlainText(std::string_view text) {
    RichText result;
    for (std::size_t offset = 0; offset < text.size();) {
        result.characters.push_back({NextCodePoint(text, offset), {}});
    }
    return result;
}

}  // namespace engine
