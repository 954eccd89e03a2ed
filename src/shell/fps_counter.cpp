/*
 * Averages the frame rate over updateInterval seconds and writes it, coloured to match, into the
 * label on the same node. onFrame gathers a rate per frame in accum and frames, and clears both
 * when timeleft runs out.
 */
#include "shell/fps_counter.h"

#include <fmt/format.h>

#include "platform/base/time.h"
#include "platform/ui/label.h"

namespace ff {

void FPS_Counter::describe(TypeInfo<FPS_Counter>& t) {
    t.field("updateInterval", &FPS_Counter::updateInterval);
}

std::string FPS_Counter::text(float fps) {
    return fmt::format("{:.2f} FPS", fps);
}

Color FPS_Counter::color(float fps) {
    if (fps < 15) return {1, 0, 0, 1};
    if (fps < 25) return {1, 0.92f, 0.016f, 1};
    return {0, 1, 0, 1};
}

void FPS_Counter::onStart() {
    timeleft = updateInterval;
    FPS_Text = get<Label>();
}

void FPS_Counter::onFrame() {
    float dt = Time::deltaTime();
    timeleft -= dt;
    // A frame of zero length is left out of the sum, as it would divide by zero.
    if (dt > 0) accum += Time::timeScale() / dt;
    ++frames;
    if (timeleft <= 0) {
        float fps = accum / static_cast<float>(frames);
        if (FPS_Text) {
            FPS_Text->text = text(fps);
            FPS_Text->color = color(fps);
        }
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
}

}  // namespace ff
