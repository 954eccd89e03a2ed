#pragma once
// The privacy page's text on one label: its paragraphs in the player's
// language with one empty line between each, so the gaps are even however
// many lines a paragraph takes in a language, then where to ask about it:
// the address this build was made with (the FF_CONTACT_ADDRESS setting);
// without one the page names none.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class PrivacyText : public Component {
  public:
    static std::string address;  // the build's setting; tests change it

    // The page in the current language.
    static std::string text();

    static void describe(TypeInfo<PrivacyText>& t);
    void onEnable() override;
};

}  // namespace ff
