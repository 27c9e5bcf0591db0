/*
 * Ties three looping entries to the props they work: bubbles, a book and a console. FindProp looks
 * up the entry's handler component on the item, and Switch casts a component back to that same
 * handler type to turn it on or off. The two must agree on the type, because static_cast checks
 * nothing at run time. An item without the handler is logged as an error and gives an empty Ref.
 */
#include "characters/expressions/entries/PropLoopEntries.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "houses/views/ItemView.h"
#include "items/entertainment/BookHandler.h"
#include "items/entertainment/BubblesHandler.h"
#include "items/entertainment/GameConsoleHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BubblesEntrySO);
ENGINE_REGISTER(ReadAnimationEntrySO);
ENGINE_REGISTER(PlayConsoleAnimationEntrySO);

Ref<Component> BubblesEntrySO::FindProp(ItemView& item) const {
    const auto bubbles = item.GetComponent<BubblesHandler>();
    // The log names the object so that the wrongly set up item can be found; the empty Ref still
    // goes back to the caller.
    if (!bubbles) Log::Error("{} has a bubbles entry but no BubblesHandler", item.GetObject().Name());
    return bubbles;
}

void BubblesEntrySO::Switch(Component& prop, bool on) const { static_cast<BubblesHandler&>(prop).MakeBubbles(on); }

Ref<Component> ReadAnimationEntrySO::FindProp(ItemView& item) const {
    const auto book = item.GetComponent<BookHandler>();
    if (!book) {
        Log::Error("{} Tiene una Menú Entry ReadAnimation pero le falta el script BookHandler",
                   item.GetObject().Name());
    }
    return book;
}

void ReadAnimationEntrySO::Switch(Component& prop, bool on) const { static_cast<BookHandler&>(prop).OpenBook(on); }

Ref<Component> PlayConsoleAnimationEntrySO::FindProp(ItemView& item) const {
    const auto console = item.GetComponent<GameConsoleHandler>();
    if (!console) {
        Log::Error("{} Tiene una Menu Entry Play Console pero le falta el script GameConsoleHandler",
                   item.GetObject().Name());
    }
    return console;
}

void PlayConsoleAnimationEntrySO::Switch(Component& prop, bool on) const {
    static_cast<GameConsoleHandler&>(prop).SetConsoleStatus(on);
}

}  // namespace mimsy
