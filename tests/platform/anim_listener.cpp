/*
 * Binds the listener's methods to the names that events use. The heard list is a function-local
 * static, so it outlives each scene and a test has to clear it itself.
 */
#include "anim_listener.h"

#include "platform/animation/animator.h"

namespace ff::test {

std::vector<std::string>& AnimListener::heard() {
    static std::vector<std::string> h;
    return h;
}

void AnimListener::registerType() {
    Registry::instance().add<AnimListener>("AnimListener");
}

void AnimListener::describe(TypeInfo<AnimListener>& t) {
    t.method("Ping", &AnimListener::Ping)
        .method("Say", &AnimListener::Say)
        .method("Restart", &AnimListener::Restart);
}

void AnimListener::Restart() {
    heard().push_back("Restart");
    get<Animator>()->play("Drum");
}

}  // namespace ff::test
