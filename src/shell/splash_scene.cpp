#include "shell/splash_scene.h"

#include "shell/parents_corner.h"

#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/sound_manager.h"

namespace ff {

void SplashScene::describe(TypeInfo<SplashScene>& t) {
    t.method("LoadScenee", &SplashScene::LoadScenee)
        .routine("LoadSceneAfterDelay", &SplashScene::LoadSceneAfterDelay);
}

void SplashScene::onStart() {
    sceneToLoad = "MainScene";
    appStartedNumber =
        Prefs::hasKey("appStartedNumber") ? Prefs::getInt("appStartedNumber") + 1 : 1;
    Prefs::setInt("appStartedNumber", appStartedNumber);
    ParentsCorner::applyKeptLanguage();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_SplashOpening();
    startRoutine(&SplashScene::LoadSceneAfterDelay);
}

Routine SplashScene::LoadSceneAfterDelay() {
    int counter = 0;
    while (true) {
        co_await wait(1.0f);
        if (++counter >= kSecondsOnScreen) break;
    }
    Engine::current().loadScene(sceneToLoad);
}

void SplashScene::LoadScenee() {
    Engine::current().loadScene(sceneToLoad);
}

}  // namespace ff
