#pragma once
// A component that writes every engine call it gets into a shared journal,
// so tests can check the order of the frame and of the life cycle.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff::test {

std::vector<std::string>& journal();

class TestRecorder : public Component {
  public:
    std::string label = "?";
    Node* target = nullptr;
    bool keep = false;
    int frames = 0;

    static void describe(TypeInfo<TestRecorder>& t);
    static void registerType();

    void onCreate() override;
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onFrame() override;
    void onPhysicsStep() override {
        if (noteFrames) note("physics");
    }
    void onPause(bool p) override { note(p ? "pause" : "resume"); }
    void onFocus(bool f) override { note(f ? "focus" : "blur"); }
    void onDestroy() override { note("destroy"); }

    void Ping() { note("Ping"); }
    void Say(std::string s) { note("Say " + s); }
    Routine Waiter(float seconds);
    Routine Steps();

    void note(const std::string& what) { journal().push_back(label + ":" + what); }
    // Only note frames when asked, to keep journals short.
    bool noteFrames = false;
};

}  // namespace ff::test
