#pragma once
#include "platform/scene/registry.h"

namespace ff {

// Loads "Splash" from a scene shown before it, if the game has one.
class IntroLoading : public Component {
  public:
    void LoadSpashScreen();
    static void describe(TypeInfo<IntroLoading>& t);
};

}  // namespace ff
