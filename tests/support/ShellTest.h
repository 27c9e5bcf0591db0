#pragma once

#include "support/SoundTest.h"

/// A test of the screens round the games and the houses, played by touch.
class ShellTest : public SoundTest {
protected:
    /// Taps the object whose path ends so, and waits until a button has bounced back and a popup has settled.
    void Touch(std::string_view pathEnd);
    static std::string TextOf(std::string_view pathEnd);
    /// Taps a link of the open privacy popup.
    void TouchLink(const std::string& id);
    /// Where that link lies on the window, in pixels.
    static Vec2 LinkPixel(const std::string& id);
    /// The digits that the open parental gate wants.
    static std::string GateAnswer();
    void TypeOnGate(const std::string& digits);
    /// Starts afresh at this local time, with the same save, and opens the town.
    void VisitTown(const std::string& clock);
};
