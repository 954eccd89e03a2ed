/*
 * Adds up unscaled frame time while a limit is set and raises the sleep pop-up once the limit is
 * reached. onStart takes up today's stored seconds, onFrame counts and writes them back through
 * keep, and wakeUp clears both the count and the asleep state that onFrame acts on.
 */
#include "shell/play_time.h"

#include <chrono>
#include <ctime>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/storage/prefs.h"
#include "shell/break_reminder.h"
#include "shell/kept_choice.h"

namespace ff {
namespace {

std::string localDay() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

}  // namespace

std::function<std::string()> PlayTime::today = localDay;

PlayTime* PlayTime::instance_ = nullptr;

void PlayTime::describe(TypeInfo<PlayTime>&) {}

int PlayTime::limitMinutes() {
    return keptChoice("PlayLimitMinutes", kLimits);
}

void PlayTime::nextLimit() {
    keepNextChoice("PlayLimitMinutes", kLimits);
}

void PlayTime::onStart() {
    instance_ = this;
    // A new day starts with nothing played.
    if (Prefs::getString("PlayedDay") == today()) played_ = float(Prefs::getInt("PlayedSeconds"));
}

void PlayTime::onFrame() {
    const int limit = limitMinutes();
    if (limit == 0) {
        // Setting the limit to 0 also ends a sleep already begun.
        asleep_ = false;
        return;
    }
    if (!asleep_) {
        if (const BreakReminder* rest = BreakReminder::instance(); rest && rest->resting()) return;
        played_ += Time::unscaledDeltaTime();
        unkept_ += Time::unscaledDeltaTime();
        if (unkept_ >= kKeepEvery) keep();
        // A limit of 15 is reached at 900 seconds; the count runs on past it until calm() holds.
        if (played_ < limit * 60.0f || !GentleStop::calm()) return;
        asleep_ = true;
        // Written without waiting for kKeepEvery: asleep_ itself is not stored, so after a restart
        // on the same day it is the reloaded seconds that bring the sleep back.
        keep();
        Log::info("Play time is up for today");
    }
    stop_.bringUp(kSleepPath);
}

PlayTime* PlayTime::instance() {
    return instance_;
}

void PlayTime::wakeUp() {
    asleep_ = false;
    played_ = 0;
    keep();
}

void PlayTime::onDestroy() {
    // The check keeps a newer instance's pointer when an older one is destroyed after it.
    if (instance_ == this) instance_ = nullptr;
}

void PlayTime::keep() {
    unkept_ = 0;
    Prefs::setString("PlayedDay", today());
    Prefs::setInt("PlayedSeconds", int(played_));
    Prefs::flush();
}

}  // namespace ff
