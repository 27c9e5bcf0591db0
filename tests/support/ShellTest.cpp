/*
 * Steps through screens by touch, finding objects by the end of their path and reading the answers
 * it needs off the screen's own texts.
 */
#include "support/ShellTest.h"

#include "app/scenes/SceneNames.h"
#include "engine/ui/Text.h"

void ShellTest::Touch(std::string_view pathEnd) {
    Tap(*AwaitObject(pathEnd));
    Wait(0.8f);
}

std::string ShellTest::TextOf(std::string_view pathEnd) {
    return Find(pathEnd)->GetComponent<engine::Text>()->GetText();
}

void ShellTest::TouchLink(const std::string& id) {
    Tap(LinkPixel(id));
    Wait(0.6f);
}

engine::Vec2 ShellTest::LinkPixel(const std::string& id) {
    const engine::Text& links = *Find("Panel/Links")->GetComponent<engine::Text>();
    const engine::Rect points = links.GetElement().ScreenBox();
    const engine::Rect pixels = drive::Locate(links.GetObject());
    for (int percent = 0; percent < 100; ++percent) {
        const float share = static_cast<float>(percent) / 100;
        // The hit test wants the text's own units and the tap wants pixels, so one share of the
        // width is applied to both boxes. The first hit from the left wins.
        if (links.LinkAt({engine::Lerp(points.min.x, points.max.x, share), points.Center().y}) != id) continue;
        // With pixels from 100 to 300 and a hit at 40 percent, this gives 180 + 5 = 185, a little
        // inside the link's left edge.
        return Vec2(engine::Lerp(pixels.min.x, pixels.max.x, share) + 5, pixels.Center().y);
    }
    ADD_FAILURE() << "No link is called " << id;
    return pixels.Center();
}

std::string ShellTest::GateAnswer() {
    const std::string question = TextOf("Panel/Question");
    // stoi stops at the first character that is no digit and skips leading spaces, so "7 x 8"
    // gives 7 and 8, and the answer "56".
    return std::to_string(std::stoi(question) * std::stoi(question.substr(question.rfind(' '))));
}

void ShellTest::TypeOnGate(const std::string& digits) {
    for (const char digit : digits) Touch(std::string("Key") + digit);
}

void ShellTest::VisitTown(const std::string& clock) {
    options.clock = clock;
    Restart();
    Boot();
    Open(mimsy::scenes::kTown);
}
