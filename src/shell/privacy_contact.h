#pragma once
// The privacy page's last line: where to ask about it, the address this
// build was made with (the FF_CONTACT_ADDRESS setting); blank without one.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class PrivacyContact : public Component {
  public:
    static std::string address;  // the build's setting; tests change it

    static void describe(TypeInfo<PrivacyContact>& t);
    void onEnable() override;
};

}  // namespace ff
