/*
 * Expands one entry of an animation's text into the lines it stands for. The key is split at its
 * last dot into targets and a channel; the keys are parsed once for the channel, and the result is
 * copied to each target. A colour yields three lines where other channels yield one, and a paired
 * target doubles them. The channel decides whether a line carries a curve of numbers or steps of
 * words.
 */
#include "engine/animator/ClipLines.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kColor = "color";
constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"x", Channel::X},       {"y", Channel::Y},         {"rot", Channel::Rotation},  {"sx", Channel::ScaleX},
    {"sy", Channel::ScaleY}, {"scale", Channel::Scale}, {"squash", Channel::Squash}, {"alpha", Channel::Alpha},
    {"show", Channel::Show}, {"order", Channel::Order}, {"active", Channel::Active}, {"sprite", Channel::Sprite},
};

Channel ParseChannel(std::string_view name) {
    std::vector<std::string> known{std::string(kColor)};
    for (const auto& [each, channel] : kChannels) {
        if (each == name) return channel;
        known.emplace_back(each);
    }
    throw ContentError(Format("There is no channel '{}'. {}", name, Suggest(name, known)));
}

std::vector<ClipLine> ColorLines(std::string_view keys) {
    constexpr std::pair<Channel, float Color::*> kParts[] = {
        {Channel::Red, &Color::r}, {Channel::Green, &Color::g}, {Channel::Blue, &Color::b}};
    std::vector<ClipLine> lines;
    for (const auto& [channel, part] : kParts) {
        ClipLine& line = lines.emplace_back();
        line.channel = channel;
        // The same keys are parsed for each part, so FF7A4D gives FF to the red line, 7A to the
        // green and 4D to the blue. A tint multiplies the colour at rest, and 1 leaves it
        // unchanged.
        line.curve = KeyCurve::Parse(keys, 1, [part](std::string_view word) { return ParseKeyColor(word).*part; });
    }
    return lines;
}

std::vector<ClipLine> ChannelLines(std::string_view channelName, std::string_view keys) {
    if (channelName == kColor) return ColorLines(keys);
    ClipLine line;
    line.channel = ParseChannel(channelName);
    if (IsNumber(line.channel)) {
        // A default Offsets supplies the channel's value at rest.
        line.curve = KeyCurve::Parse(keys, Offsets()[line.channel]);
    } else {
        line.words = KeySteps::Parse(keys);
    }
    return {line};
}

void AddForTarget(std::vector<ClipLine>& lines, ClipLine line, std::string_view target) {
    // The question mark has to go first, or `arm-*?` would not be recognised as a pair below.
    line.optional = target.ends_with('?');
    if (line.optional) target.remove_suffix(1);
    line.target = target;
    if (target.ends_with("-*")) {
        // `arm-*` becomes `arm-r`, which is added as it is; the mirrored copy follows after the
        // branch.
        line.target.back() = 'r';
        lines.push_back(line);
        line.Mirror();
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<ClipLine> ReadClipLines(const Node& entry) {
    const std::string_view name = entry.Key();
    // The key must contain a dot, which ClipLibrary::Read checks before it calls this.
    const std::size_t dot = name.rfind('.');
    const std::vector<ClipLine> channels =
        ReadAt(entry.Where(), [&] { return ChannelLines(name.substr(dot + 1), entry.AsText()); });

    std::vector<ClipLine> lines;
    for (const std::string_view target : SplitKeyText(name.substr(0, dot), " ")) {
        for (const ClipLine& line : channels) AddForTarget(lines, line, target);
    }
    for (ClipLine& line : lines) line.source = entry.Where();
    return lines;
}

Color ParseKeyColor(std::string_view word) {
    constexpr std::size_t kDigits = 6;
    const std::string_view digits = word.substr(word.starts_with('#') ? 1 : 0);
    const char* const end = digits.data() + digits.size();
    unsigned rgb = 0;
    // Both checks are needed: FFF would parse although it is too short, while FF7A4G has the right
    // size but parsing stops at the G, short of the end.
    if (digits.size() != kDigits || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
        throw ContentError(Format("'{}' is not a colour such as FF7A4D", word));
    }
    return Color::Hex(rgb);
}

}  // namespace engine
