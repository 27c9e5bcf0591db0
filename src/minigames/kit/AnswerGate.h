#pragma once

#include <utility>

namespace mimsy {

/// Takes a child's answers one at a time. The first tap on an answer is taken and shuts the gate behind it, so that a
/// second finger in the same frame, or a quick second tap, is not heard as another answer while the first is judged
/// or while the next round comes in. The game opens it again once the round can be answered.
class AnswerGate {
public:
    explicit constexpr AnswerGate(bool open) : _open(open) {}

    /// Whether this answer is taken: only while the gate is open, and it is shut from then on.
    bool Take() { return std::exchange(_open, false); }
    void Shut() { _open = false; }
    void Open() { _open = true; }
    bool IsOpen() const { return _open; }

private:
    bool _open;
};

}  // namespace mimsy
