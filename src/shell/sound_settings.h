#pragma once
// The sound and music toggles of the settings panel; each shows an "off"
// marker image while its group is off and stores both switches at once.
#include "platform/scene/registry.h"

namespace ff {

class SoundSettings : public Component {
  public:
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

    static void describe(TypeInfo<SoundSettings>& t);
    void onStart() override { InitialiseSoundSettings(); }

  private:
    static void setMarker(const char* name, bool shown);
    static void store();
};

}  // namespace ff
