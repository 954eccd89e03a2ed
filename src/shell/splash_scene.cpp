/*
 * Runs the start screen from onStart, which chooses the next scene, counts the start and plays the
 * opening sound. It then hands over to a routine that waits and calls LoadScenee. sceneToLoad has
 * to be set before that call, which reads it.
 */
#include "shell/splash_scene.h"

#include "platform/base/app.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/parents_corner.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kSplashOpening{"SplashOpening"};

}  // namespace

void SplashScene::describe(TypeInfo<SplashScene>& t) {
    t.method("LoadScenee", &SplashScene::LoadScenee)
        .routine("LoadSceneAfterDelay", &SplashScene::LoadSceneAfterDelay);
}

void SplashScene::onStart() {
    sceneToLoad = "MainScene";
    // With no stored count this is start 1; a stored 4 becomes 5.
    appStartedNumber =
        Prefs::hasKey("appStartedNumber") ? Prefs::getInt("appStartedNumber") + 1 : 1;
    Prefs::setInt("appStartedNumber", appStartedNumber);
    ParentsCorner::applyKeptLanguage();
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kSplashOpening);
    startRoutine(&SplashScene::LoadSceneAfterDelay);
}

Routine SplashScene::LoadSceneAfterDelay() {
    int counter = 0;
    // Five waits of one second: counter reaches 5 after the fifth, which ends the loop.
    while (true) {
        co_await wait(1.0f);
        if (++counter >= kSecondsOnScreen) break;
    }
    LoadScenee();
}

void SplashScene::LoadScenee() {
    // Without the menu there is no game: stop, saying why, rather than stay here.
    Engine::current().loadScene(sceneToLoad, [] { App::stopBroken(); });
}

}  // namespace ff
