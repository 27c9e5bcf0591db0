/*
 * Carries out one line of text on the Player and the engine and answers in JSON. Answer hands the
 * line to Run, which reads the first word through Words, finds the command in a table and passes
 * it the same Words, now standing at the arguments. Bad input is thrown as an exception from any
 * depth, and Answer turns it into an object with an "error" field. The JSON type is the ordered
 * one, so fields come out in the order written here.
 */
#include "drive/Commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Masher.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace drive {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// What follows a command's name. Commands read all of it before they act, so that a bad one changes nothing.
class Words {
public:
    explicit Words(const std::string& line) : _in(line) {}

    template <class T>
    T Next(std::string_view what) {
        T value{};
        // The value must end where the word ends: for an int, "12x" and "1.5" are refused, though
        // both start with a number. At the end of the line there is no next character to look at,
        // so eof is asked first.
        const bool isWhole = _in >> value && (_in.eof() || std::isspace(_in.peek()));
        if (!isWhole) throw std::runtime_error(Format("Expected {}.", what));
        return value;
    }
    int Count(std::string_view what) {
        const int count = Next<int>(what);
        if (count < 0) throw std::runtime_error(Format("Expected {}, which cannot be negative.", what));
        return count;
    }
    // Braces fix the order of evaluation, so x is read before y. As the arguments of an ordinary
    // call, the two could be read either way round.
    Vec2 Point() { return {Next<float>("x"), Next<float>("y")}; }
    std::string Rest(std::string_view what) {
        std::string rest;
        if (!std::getline(_in >> std::ws, rest)) throw std::runtime_error(Format("Expected {}.", what));
        // Spaces inside the text stay, while those at the end go, along with the carriage return
        // of a Windows line ending.
        return rest.erase(rest.find_last_not_of(" \t\r") + 1);
    }
    void End() {
        if (std::string extra; _in >> extra) throw std::runtime_error(Format("Unexpected '{}'.", extra));
    }

private:
    std::istringstream _in;
};

Json ToJson(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) {
        // Text that reads as JSON keeps its type: a literal 12 becomes a number and true a
        // boolean. The last argument makes the parser return a discarded value instead of
        // throwing, and such text, say a bare fox, becomes a string.
        const Json literal = node.IsLiteral() ? Json::parse(node.AsText(), nullptr, false) : Json(node.AsText());
        return literal.is_discarded() ? Json(node.AsText()) : literal;
    }
    Json all = node.IsList() ? Json::array() : Json::object();
    for (const Node& child : node.Children()) (node.IsList() ? all.emplace_back() : all[child.Key()]) = ToJson(child);
    return all;
}

// The box is in window pixels, as Locate gives it, while "world" is the object's position in the
// world. Without a component the fields are an empty object.
Json Described(const Object& object, const Component* component) {
    const Rect box = Locate(object);
    // The cast to a void pointer yields the address of the whole object. A plain conversion would
    // give that of its Component part, which may lie elsewhere in it.
    const Json fields =
        component ? ToJson(component->Class().Show(dynamic_cast<const void*>(component))) : Json::object();
    return {{"path", object.Path()}, {"x", box.Center().x}, {"y", box.Center().y},
            {"w", box.Width()},      {"h", box.Height()},   {"world", {object.Position().x, object.Position().y}},
            {"fields", fields}};
}

Json Step(Player& player, Words& words) {
    const int frames = words.Count("a number of frames");
    words.End();
    player.Step(frames);
    Json log = Json::array();
    // Read after the frames have run, so the answer holds what they logged.
    for (const auto& [level, text] : Log::TakeRecorded())
        log.push_back({{"level", Log::NameOf(level)}, {"text", text}});
    return {
        {"frame", Time::Frame()}, {"scene", Scenes::Active()->Name()}, {"loading", player.IsLoading()}, {"log", log}};
}

// Keeps touches paired: a finger that is down cannot go down again, and one that is not cannot
// move or lift. The check comes before anything is sent to the player.
int Finger(Words& words, bool mustBeDown) {
    const int finger = words.Count("a finger");
    if (InputFeed::IsDown(finger) != mustBeDown) {
        throw std::runtime_error(Format("Finger {} is {}.", finger, mustBeDown ? "not down" : "already down"));
    }
    return finger;
}

// Down and move differ only in the method called and in the state that the finger must be in, so
// both are parameters of the template.
template <void (Player::*act)(int, Vec2), bool mustBeDown>
Json Touch(Player& player, Words& words) {
    const int finger = Finger(words, mustBeDown);
    const Vec2 pixel = words.Point();
    words.End();
    (player.*act)(finger, pixel);
    return Json::object();
}

Json Up(Player& player, Words& words) {
    const int finger = Finger(words, true);
    words.End();
    player.Up(finger);
    return Json::object();
}

/// A whole tap, on a point or on the first active object whose path ends so.
Json Tap(Player& player, Words& words) {
    // A number apart from the Masher's, which start at 2000, so that other fingers can stay down
    // during a tap.
    constexpr int kFinger = 1000;
    const std::string target = words.Rest("a point or an object");
    std::optional<Vec2> pixel;
    if (Vec2 point; std::istringstream(target) >> point.x >> point.y) pixel = point;
    // Looked up even when the words gave a point, and an object wins: "120 80" is a point unless
    // some active object's path ends in "120 80".
    if (const Ref<Object> object = FindByPath(target)) pixel = Locate(*object).Center();
    if (!pixel) throw std::runtime_error(Format("There is no active object '{}'.", target));
    player.Down(kFinger, *pixel);
    player.Up(kFinger);
    return Json::object();
}

Json Mash(Player& player, Words& words) {
    const int frames = words.Count("a number of frames");
    words.End();
    // The seed is drawn from the game's own random stream, so the same state of that stream leads
    // to the same play.
    Masher(player, Random::Stream().Next()).Play(frames);
    return Json::object();
}

Json Find(Player& /*player*/, Words& words) {
    const auto name = words.Next<std::string>("a class");
    words.End();
    // For "*" there is no class: every active object is listed, with empty fields. With a class,
    // only objects that have such a component are listed, once each, with that component's fields.
    const ClassInfo* info = name == "*" ? nullptr : &ClassInfo::Named(name, {});
    Json objects = Json::array();
    for (const Ref<Object>& object : Scenes::ActiveObjects()) {
        const Ref<Component> component = info ? object->FindComponent(*info->kind).As<Component>() : nullptr;
        if (component || !info) objects.push_back(Described(*object, component.Get()));
    }
    return {{"objects", objects}};
}

Json Stats(Player& player, Words& words) {
    words.End();
    const Player::Stats stats = player.TakeStats();
    return {{"frame_ms", stats.frameMilliseconds},
            {"draw_calls", stats.drawCalls},
            {"objects", stats.objects},
            {"texture_mb", stats.textureMegabytes}};
}

Json List(Player& player, Words& words) {
    words.End();
    return {{"scenes", Scenes::AllNames()}, {"games", player.Games()}};
}

// For commands that take one name. It is the whole rest of the line, so it may contain spaces, and
// nothing remains for End to check.
template <auto act>
Json WithName(Player& player, Words& words) {
    (player.*act)(words.Rest("a name"));
    return Json::object();
}

Json Quit(Player& /*player*/, Words& words) {
    words.End();
    Application::RequestQuit();
    return Json::object();
}

Json Run(Player& player, const std::string& line) {
    // Built at the first call and kept. The flag of Touch says whether the finger must already be
    // down: false for "down", true for "move".
    static const std::map<std::string, Json (*)(Player&, Words&)> kCommands{
        {"step", Step},
        {"down", Touch<&Player::Down, false>},
        {"move", Touch<&Player::Move, true>},
        {"up", Up},
        {"tap", Tap},
        {"mash", Mash},
        {"find", Find},
        {"shot", WithName<&Player::Shot>},
        {"sound", WithName<&Player::Sound>},
        {"stats", Stats},
        {"list", List},
        {"open", WithName<&Player::Open>},
        {"play", WithName<&Player::Play>},
        {"quit", Quit},
    };
    Words words(line);
    // An empty line fails here, with "Expected a command."
    const auto name = words.Next<std::string>("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error(Format("Unknown command '{}'.", name));
    return command->second(player, words);
}

}  // namespace

std::string Answer(Player& player, const std::string& line) {
    Json answer;
    try {
        answer = Run(player, line);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because dump would
    // otherwise throw, and this call is outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
