#pragma once
// The start screen: counts the start and opens the main menu after 5 s.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class SplashScene : public Component {
  public:
    static constexpr int kSecondsOnScreen = 5;

    int appStartedNumber = 0;
    std::string sceneToLoad;

    void LoadScenee();
    Routine LoadSceneAfterDelay();

    static void describe(TypeInfo<SplashScene>& t);
    void onStart() override;
};

}  // namespace ff
