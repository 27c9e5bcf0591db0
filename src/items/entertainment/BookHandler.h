#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// A book that a character reads: it shows its open pages while it is read, and its cover otherwise.
class BookHandler : public engine::Component {
public:
    static void Describe(engine::Schema<BookHandler>& schema);

    void OpenBook(bool open);
    bool IsOpen() const { return _open; }

protected:
    void OnCreate() override { OpenBook(false); }

private:
    engine::Ref<engine::Object> _openBook;
    engine::Ref<engine::Object> _closeBook;
    bool _open = false;
};

}  // namespace mimsy
