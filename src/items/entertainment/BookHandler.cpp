/*
 * Swaps two objects so that one is active exactly when the other is not; the call with false at
 * creation sets both, whatever state they were set up in.
 */
#include "items/entertainment/BookHandler.h"

#include "engine/scene/Object.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BookHandler);

void BookHandler::Describe(Schema<BookHandler>& schema) {
    schema.Extends<Component>()
        .Required("_openBook", &BookHandler::_openBook)
        .Required("_closeBook", &BookHandler::_closeBook)
        .Operation("OpenBook", &BookHandler::OpenBook);
}

void BookHandler::OpenBook(bool open) {
    _open = open;
    _openBook->SetActive(open);
    _closeBook->SetActive(!open);
}

}  // namespace mimsy
