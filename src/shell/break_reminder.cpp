/*
 * Adds up unscaled play time each frame until the chosen minutes are reached and GentleStop
 * reports a calm moment. From then on resting_ holds the count still and the pop-up is asked for
 * on each frame, until playOn() resets both.
 */
#include "shell/break_reminder.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "shell/kept_choice.h"
#include "shell/play_time.h"

namespace ff {

BreakReminder* BreakReminder::instance_ = nullptr;

void BreakReminder::describe(TypeInfo<BreakReminder>&) {}

int BreakReminder::everyMinutes() {
    return keptChoice("BreakMinutes", kChoices);
}

void BreakReminder::nextChoice() {
    keepNextChoice("BreakMinutes", kChoices);
}

BreakReminder* BreakReminder::instance() {
    return instance_;
}

void BreakReminder::onStart() {
    instance_ = this;
}

void BreakReminder::onFrame() {
    const int every = everyMinutes();
    const PlayTime* day = PlayTime::instance();
    // The night's sleep is rest enough.
    if (every == 0 || (day && day->asleep())) {
        played_ = 0;
        resting_ = false;
        return;
    }
    if (!resting_) {
        played_ += Time::unscaledDeltaTime();
        // A choice of 20 means 1200 seconds. Past that the count keeps growing, so the break
        // starts on the first calm frame.
        if (played_ < every * 60.0f || !GentleStop::calm()) return;
        resting_ = true;
        Log::info("Time for a break");
    }
    stop_.bringUp(kPath);
}

void BreakReminder::playOn() {
    resting_ = false;
    played_ = 0;
}

void BreakReminder::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void BreakPicture::describe(TypeInfo<BreakPicture>& t) {
    t.method("PlayOn", &BreakPicture::PlayOn);
}

void BreakPicture::PlayOn() {
    GentleStop::askGrownUp(node(), [] {
        // Looked up only when the gate is passed, as the reminder may have gone by then.
        if (BreakReminder* rest = BreakReminder::instance()) rest->playOn();
    });
}

}  // namespace ff
