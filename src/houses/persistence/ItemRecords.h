#pragma once

namespace mimsy {

class ItemView;

/// Files an item where it now stands, with all that lies in it at any depth: each gets the room, a new GUID and a new
/// record, and is saved from then on. The file is written once, after the last record, so that an interruption leaves
/// either the old arrangement or the new.
/// Characters that sit on it are saved with it.
void FileWithContents(ItemView& item, int roomID, bool save = true);

/// Takes the records of an item and of all that lies in it out of the save, in one write. The objects stay.
/// Characters that sit on it go too, with what they hold. What somebody else has taken out of it stays in the save.
void RemoveWithContents(ItemView& item, bool save = true);

}  // namespace mimsy
