#pragma once
// A purchase changes two stored files: the coins in the save and the item in
// OwnedItems.json. Both new contents go into one journal first, then into
// their files, and the journal goes last. Start-up completes a journal it
// finds, so a kill or a failed write between the files never leaves an item
// owned and its coins unspent, nor coins spent for nothing; a journal never
// renamed into place (its ".tmp") is the purchase undone.
#include <string>
#include <string_view>

#include "core/collection.h"

namespace ff {
class GlobalVariables;
}

namespace ff::purchase {

inline constexpr const char* kJournalName = "Purchase.journal";

// Spends `price` coins on the item and stores both at once, logging the
// coins with `what` as the reason. False, with nothing spent, when the save
// or the list of owned items cannot be written now.
bool buy(ItemKind kind, std::string_view name, int price, std::string_view what);

// Writes the save and the list through the journal: what a save does while
// an earlier purchase's files are still unwritten.
bool storeAll();
// A journal is waiting for its files (a write failed since it was made).
bool pending();

// At start-up, before the save and the list are read: writes the files of a
// journal left by a purchase cut short, then removes it. A damaged journal is
// kept aside and the files stay as they were.
void completeInterrupted(GlobalVariables& state);

}  // namespace ff::purchase
