#include "shell/play_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/menu_manager.h"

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
    const int kept = Prefs::getInt("PlayLimitMinutes", 0);
    return std::find(std::begin(kLimits), std::end(kLimits), kept) != std::end(kLimits) ? kept : 0;
}

void PlayTime::nextLimit() {
    const int* at = std::find(std::begin(kLimits), std::end(kLimits), limitMinutes());
    Prefs::setInt("PlayLimitMinutes", at + 1 == std::end(kLimits) ? kLimits[0] : at[1]);
    Prefs::flush();
}

void PlayTime::onStart() {
    instance_ = this;
    // A new day starts with nothing played.
    if (Prefs::getString("PlayedDay") == today()) played_ = float(Prefs::getInt("PlayedSeconds"));
}

void PlayTime::onFrame() {
    const int limit = limitMinutes();
    if (limit == 0) {
        asleep_ = false;
        return;
    }
    if (!asleep_) {
        played_ += Time::unscaledDeltaTime();
        unkept_ += Time::unscaledDeltaTime();
        if (unkept_ >= kKeepEvery) keep();
        // The moment the child is in finishes first: nothing is taken from under a finger.
        if (played_ < limit * 60.0f || Input::getMouseButton()) return;
        asleep_ = true;
        keep();
        Log::info("Play time is up for today");
    }
    MenuManager* menu = MenuManager::ofScene();
    if (!menu) return;
    if (Engine::current().sceneName() != kMainScene) {
        if (!leaving_) menu->LoadSceneAndShowTransitionScreen(kMainScene);
        leaving_ = true;
        return;
    }
    leaving_ = false;
    Node* sleep = menu->node()->find(kSleepPath);
    if (sleep && !sleep->activeSelf()) menu->ShowPopUpMenu(sleep);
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
    if (instance_ == this) instance_ = nullptr;
}

void PlayTime::keep() {
    unkept_ = 0;
    Prefs::setString("PlayedDay", today());
    Prefs::setInt("PlayedSeconds", int(played_));
    Prefs::flush();
}

}  // namespace ff
