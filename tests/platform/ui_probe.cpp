/*
 * Lets scene files call a test component's methods by name, and writes its touches and calls as
 * text to the shared journal, in the order they come, for tests to compare.
 */
#include "ui_probe.h"

#include "platform/base/screen.h"
#include "recorder.h"

namespace ff::test {

void TouchProbe::describe(TypeInfo<TouchProbe>& t) {
    t.field("label", &TouchProbe::label)
        .field("holds", &TouchProbe::holds)
        .method("Clicked", &TouchProbe::Clicked)
        .method("Picked", &TouchProbe::Picked)
        .method("Ping", &TouchProbe::Ping);
}

void TouchProbe::registerType() {
    Registry::instance().add<TouchProbe>("TouchProbe");
}

void TouchProbe::Clicked(std::string what) {
    journal().push_back("clicked " + what);
}
void TouchProbe::Picked(Node* n) {
    journal().push_back("picked " + (n ? n->name() : std::string("none")));
}
void TouchProbe::Ping() {
    journal().push_back("ping");
}
void TouchProbe::note(const std::string& what) {
    journal().push_back(label + ":" + what);
}

// Scales canvas units to world units, then projects the point at the canvas's depth; the resulting
// z is dropped.
Vec2 screenAtCanvas(Vec2 canvas) {
    Vec2 world = canvas * Camera::canvasScale();
    Vec3 s = Camera::worldToScreen({world.x, world.y, Screen::kCanvasDepth});
    return {s.x, s.y};
}

}  // namespace ff::test
