/*
 * Gathers the contacts heard by different nodes in one static list, so their order across nodes
 * shows; it lasts until a test clears it.
 */
#include "trigger_journal.h"

#include "platform/triggers/trigger_area.h"

namespace ff::test {

std::vector<std::string>& ContactJournal::lines() {
    static std::vector<std::string> l;
    return l;
}

void ContactJournal::registerType() {
    Registry::instance().add<ContactJournal>("ContactJournal");
}

void ContactJournal::note(const std::string& what, TriggerArea& other) {
    lines().push_back(name() + " " + what + " " + other.name());
    if (then) then(what, other);
}

}  // namespace ff::test
