/*
 * Reads named animations on demand and lets them build on each other. Find caches each clip inside
 * its map entry, which does not move when others are added, so that pointers to clips can be
 * handed out. Read first collects lines and events, then settles the length, and only then fits
 * keys and events to it. Reused animations pass through Find as well, which resolves chains of any
 * depth and detects circles.
 */
#include "engine/animator/ClipLibrary.h"

#include "engine/animator/ClipLines.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The length of an animation that moves but gives no time in seconds.
constexpr float kDefaultLength = 1;

struct TimedEvent {
    KeyTime time;
    KeyedEvent event;
};

std::vector<TimedEvent> ParseEvents(std::string_view text) {
    std::vector<TimedEvent> events;
    for (const std::string_view key : SplitKeyText(text, ",")) {
        const std::vector<std::string_view> words = SplitKeyText(key, " ");
        if (words.size() < 2 || words.size() > 3) throw ContentError(Format("'{}' is not 'time name [integer]'", key));
        // The integer is optional and 0 when left out.
        const int value = words.size() == 3 ? RoundToInt(ParseKeyNumber(words[2])) : 0;
        events.push_back({KeyTime::Parse(words[0]), {std::string(words[1]), value}});
    }
    return events;
}

// Takes the latest second found anywhere: a reused length of 0.5, keys up to 0.8 and an event at
// 0.6 give 0.8. If that leaves 0 although something moves, the default applies; an animation that
// stands still keeps the length 0.
float NaturalLength(float reusedLength, const std::vector<ClipLine>& lines, const std::vector<TimedEvent>& events) {
    float length = reusedLength;
    bool moves = false;
    for (const ClipLine& line : lines) {
        length = std::max({length, line.curve.LastSecond(), line.words.LastSecond()});
        moves = moves || line.curve.Moves() || line.words.Moves();
    }
    for (const TimedEvent& each : events) length = std::max(length, each.time.Seconds());
    return length == 0 && moves ? kDefaultLength : length;
}

// Keeps a single line for each target and channel: the one put last wins and moves to the end.
void Put(KeyedClip& clip, ClipLine line) {
    std::erase_if(clip.lines,
                  [&](const ClipLine& each) { return each.channel == line.channel && each.target == line.target; });
    clip.lines.push_back(std::move(line));
}

void PutEvents(KeyedClip& clip, const std::vector<TimedEvent>& events) {
    // An animation's own events replace the reused ones and are not added to them.
    clip.events.clear();
    for (const auto& [time, event] : events) {
        // Happens when a given length is too short, such as 1 for an event at 1.2 seconds.
        if (time.Progress(clip.length) > 1) throw ContentError(Format("'{}' comes after the end", event.name));
        clip.events.emplace_back(event).progress = time.Progress(clip.length);
    }
}

bool IsReuse(std::string_view key) { return key == "use" || key == "mirror" || key == "reverse"; }

}  // namespace

void ClipLibrary::Add(const Node& animation) {
    // Only a new name is added to the list, which keeps it free of duplicates. Replacing an entry
    // discards its clip, so an animation should be added before it is first asked for.
    if (_entries.insert_or_assign(animation.Key(), Entry{&animation, {}, false}).second) {
        _names.push_back(animation.Key());
    }
}

const Node* ClipLibrary::Text(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second.text;
}

const KeyedClip* ClipLibrary::Find(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.clip) return &*entry.clip;
    // Reading an animation calls Find for those it reuses. If A uses B and B uses A, the second
    // request for A arrives here while its mark is still set.
    if (entry.isBeingRead) entry.text->Fail(Format("The animation '{}' builds on itself", name));

    entry.isBeingRead = true;
    try {
        entry.clip = Read(*entry.text);
    } catch (...) {
        // Otherwise a later Find would report a circle instead of the real mistake.
        entry.isBeingRead = false;
        throw;
    }
    return &*entry.clip;
}

KeyedClip ClipLibrary::Read(const Node& text) {
    KeyedClip clip;
    clip.name = text.Key();
    std::vector<ClipLine> own;
    std::vector<TimedEvent> events;
    for (const Node& line : text.AsMap()) {
        if (line.Key().find('.') != std::string::npos) {
            // Own lines wait until the loop is over, so they win over reused ones even if the
            // reuse is written below them.
            std::ranges::move(ReadClipLines(line), std::back_inserter(own));
        } else if (IsReuse(line.Key())) {
            Reuse(clip, line);
        } else if (line.Key() == "events") {
            events = ReadAt(line.Where(), [&] { return ParseEvents(line.AsText()); });
        } else {
            CheckSetting(line);
        }
    }

    const Node* length = text.Find("length");
    // A given length wins even if keys lie beyond it. Until here, clip.length holds the longest
    // reused length, which feeds into the natural one.
    clip.length = length ? length->AsFloat() : NaturalLength(clip.length, own, events);
    if (clip.length < 0) length->Fail("A length cannot be negative");
    for (ClipLine& line : own) {
        ReadAt(line.source,
               [&] { IsNumber(line.channel) ? line.curve.Fit(clip.length) : line.words.Fit(clip.length); });
        Put(clip, std::move(line));
    }
    // Asks the text and not the parsed list, so that an animation without this line keeps the
    // events it has reused.
    if (const Node* line = text.Find("events")) ReadAt(line->Where(), [&] { PutEvents(clip, events); });
    // Events from several reused clips arrive clip by clip and need sorting; a stable sort keeps
    // the order of those at the same moment.
    std::ranges::stable_sort(clip.events, {}, &KeyedEvent::progress);
    return clip;
}

void ClipLibrary::Reuse(KeyedClip& clip, const Node& line) {
    const bool reverses = line.Key() == "reverse";
    for (const Node& name : line.IsList() ? std::span(line.AsList()) : std::span(&line, 1)) {
        const KeyedClip& reused = Reused(name);
        clip.length = std::max(clip.length, reused.length);
        // Works on a copy, because the reused clip is cached and may serve other animations too.
        for (ClipLine copy : reused.lines) {
            if (line.Key() == "mirror") copy.Mirror();
            // Two reversals cancel out: a line that was already reversed runs forwards again. For
            // the other kinds of reuse, the flag stays as it is.
            copy.reversed = copy.reversed != reverses;
            Put(clip, std::move(copy));
        }
        // Reversing leaves the events out. The others keep their progress as a share of the
        // length, so one at 0.5 comes after one second if the new clip lasts two.
        if (!reverses) clip.events.insert(clip.events.end(), reused.events.begin(), reused.events.end());
    }
}

const KeyedClip& ClipLibrary::Reused(const Node& name) {
    const KeyedClip* clip = Find(name.AsText());
    if (!clip) name.Fail(Format("There is no animation '{}'. {}", name.AsText(), Suggest(name.AsText(), _names)));
    return *clip;
}

void ClipLibrary::CheckSetting(const Node& line) const {
    std::vector<std::string> known{"length", "use", "mirror", "reverse", "events"};
    known.insert(known.end(), _settings.begin(), _settings.end());
    if (std::ranges::find(known, line.Key()) != known.end()) return;
    line.Fail(Format("'{}' is neither 'target.channel' nor a setting. {}", line.Key(), Suggest(line.Key(), known)));
}

}  // namespace engine
