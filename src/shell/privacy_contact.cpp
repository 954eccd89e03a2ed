/*
 * Writes the contact line into the node's label on enabling, so a change of address shows at the
 * next enabling rather than at once.
 */
#include "shell/privacy_contact.h"

#include "platform/services/translation.h"
#include "platform/ui/label.h"

namespace ff {

std::string PrivacyContact::address = FF_CONTACT_ADDRESS;

void PrivacyContact::describe(TypeInfo<PrivacyContact>&) {}

void PrivacyContact::onEnable() {
    if (auto* label = get<Label>())
        label->text = address.empty() ? std::string()
                                      : trFormat(N_("Questions about this page: {0}"), address);
}

}  // namespace ff
