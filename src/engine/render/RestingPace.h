#pragma once

#include <optional>

namespace engine {

/// On a screen that is left alone, what never stops moving (a turning halo, a floating logo, an idle loop) need not be
/// shown sixty times a second: a picture in which strokes only slid a little since the last one shown can wait, as
/// long as no pixel would jump further than the eye notices between two pictures. While anyone touches the screen every
/// picture is shown, and a touch brings that back in the frame in which it comes.
class RestingPace {
public:
    /// No pixel moves further than this between two pictures shown while the screen rests.
    static constexpr float kUnseenMove = 3;
    /// At most this many pictures in a row wait, so that what moves slowly still moves at fifteen pictures a second.
    static constexpr int kMostWaiting = 3;

    /// Whether nobody is touching the screen, nor has for a while.
    void SetLeftAlone(bool isLeftAlone);
    bool IsLeftAlone() const { return _isLeftAlone; }
    /// Whether this frame's picture can wait, given how far strokes have moved since the last picture shown (nothing
    /// when more than moving changed).
    bool Waits(std::optional<float> movement);

private:
    bool _isLeftAlone = false;
    int _waiting = 0;
};

}  // namespace engine
