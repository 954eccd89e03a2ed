/*
 * Adds the core types and then the shell's component types to the one shared registry, pairing
 * each shell type with a string name. It keeps no state of its own.
 */
#include "shell/register.h"

#include "core/register.h"
#include "shell/ads_manager.h"
#include "shell/break_reminder.h"
#include "shell/coin_reward.h"
#include "shell/dynamic_content_size.h"
#include "shell/fps_counter.h"
#include "shell/free_coins_pop_up.h"
#include "shell/free_coins_switch.h"
#include "shell/hold_button.h"
#include "shell/intro_loading.h"
#include "shell/menu.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/parents_corner.h"
#include "shell/particle_scaler.h"
#include "shell/play_time.h"
#include "shell/press_feedback.h"
#include "shell/privacy_text.h"
#include "shell/rate.h"
#include "shell/sleeping_aquarium.h"
#include "shell/sound_cue.h"
#include "shell/sound_manager.h"
#include "shell/sound_settings.h"
#include "shell/splash_scene.h"

namespace ff {

void registerShellTypes() {
    // Called from here so that a caller needs only this one function to have both the core and the
    // shell types.
    registerCoreTypes();
    Registry& r = Registry::instance();
    // The type and its name are separate arguments: renaming a class does not change the string it
    // is registered under, and a new component needs its header above as well as a line here.
    r.add<AdsManager>("AdsManager");
    r.add<BreakPicture>("BreakPicture");
    r.add<BreakReminder>("BreakReminder");
    r.add<CoinReward>("CoinReward");
    r.add<DynamicContentSize>("DynamicContentSize");
    r.add<FPS_Counter>("FPS_Counter");
    r.add<FreeCoinsPopUp>("FreeCoinsPopUp");
    r.add<FreeCoinsSwitch>("FreeCoinsSwitch");
    r.add<HoldButton>("HoldButton");
    r.add<IntroLoading>("IntroLoading");
    r.add<Menu>("Menu");
    r.add<MenuManager>("MenuManager");
    r.add<ParentalGate>("ParentalGate");
    r.add<ParentsCorner>("ParentsCorner");
    r.add<ParticleScaler>("ParticleScaler");
    r.add<PlayTime>("PlayTime");
    r.add<PressFeedback>("PressFeedback");
    r.add<PrivacyText>("PrivacyText");
    r.add<Rate>("Rate");
    r.add<SoundCue>("SoundCue");
    r.add<SleepingAquarium>("SleepingAquarium");
    r.add<SoundManager>("SoundManager");
    r.add<SoundSettings>("SoundSettings");
    r.add<SplashScene>("SplashScene");
}

}  // namespace ff
