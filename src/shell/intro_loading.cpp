/*
 * Registers a single method by name, which asks the engine to load the Splash scene.
 */
#include "shell/intro_loading.h"

#include "platform/scene/engine.h"

namespace ff {

void IntroLoading::describe(TypeInfo<IntroLoading>& t) {
    t.method("LoadSpashScreen", &IntroLoading::LoadSpashScreen);
}

void IntroLoading::LoadSpashScreen() {
    Engine::current().loadScene("Splash");
}

}  // namespace ff
