/*
 * Joins a fixed list of translated paragraphs and an optional contact line, and puts the result on
 * the node's label. The page is built anew on each enabling, so a change of language or address
 * shows the next time.
 */
#include "shell/privacy_text.h"

#include "platform/services/translation.h"
#include "platform/ui/label.h"

namespace ff {
namespace {

// Kept untranslated here; text() passes each entry to tr when the page is built, as the language
// can change after this constant exists.
constexpr const char* kParagraphs[] = {
    N_("Fin Friends collects nothing. There are no accounts, and the game never asks for a "
       "name, a photo or where you are."),
    N_("Fin Friends sends nothing. It works offline and never connects to the internet on its "
       "own."),
    N_("There are no adverts from other companies. The free-coins video is part of the game and "
       "is played from this computer."),
    N_("Coins, the tank and the settings are kept only on this computer, in the game's own "
       "folder. Deleting that folder removes them."),
    N_("Links that leave the game, such as rating it, only open after a grown-up answers a "
       "question."),
};

}  // namespace

std::string PrivacyText::address = FF_CONTACT_ADDRESS;

void PrivacyText::describe(TypeInfo<PrivacyText>&) {}

std::string PrivacyText::text() {
    std::string page;
    // The gap goes in front of a paragraph, and only once the page has text, so five paragraphs
    // get four gaps and none at the ends.
    for (const char* paragraph : kParagraphs) page += (page.empty() ? "" : "\n\n") + tr(paragraph);
    if (!address.empty()) page += "\n\n" + trFormat(N_("Questions about this page: {0}"), address);
    return page;
}

void PrivacyText::onEnable() {
    if (auto* label = get<Label>()) label->text = text();
}

}  // namespace ff
