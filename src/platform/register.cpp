/*
 * Fills the registry with the engine's component types and gives the engine the factories for its
 * systems. The two halves guard against repeated calls in different ways: the registry skips types
 * it already holds, while a static flag covers the factories.
 */
#include "platform/ad_card.h"
#include "platform/ad_show.h"
#include "platform/animation_system.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/effects_system.h"
#include "platform/engine.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/local_ad_service.h"
#include "platform/particle_effect.h"
#include "platform/registry.h"
#include "platform/scroll_view.h"
#include "platform/scrollbar.h"
#include "platform/touch_receiver.h"
#include "platform/touch_system.h"
#include "platform/trail.h"
#include "platform/trigger_area.h"
#include "platform/trigger_world.h"
#include "platform/ui_group.h"

namespace ff {

void registerPlatformTypes() {
    // The engine's own components register here as they are added.
    Registry& r = Registry::instance();
    // These strings are the names Registry::create() looks up, so changing one needs an alias()
    // for data that still uses the old name. No call here names a base type, so none relies on an
    // earlier one.
    r.add<TriggerArea>("TriggerArea");
    r.add<AudioSource>("AudioSource");
    r.add<Animator>("Animator");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<Trail>("Trail");
    r.add<Image>("Image");
    r.add<Label>("Label");
    r.add<Button>("Button");
    r.add<UIGroup>("UIGroup");
    r.add<Canvas>("Canvas");
    r.add<TouchReceiver>("TouchReceiver");
    r.add<ScrollView>("ScrollView");
    r.add<Scrollbar>("Scrollbar");
    r.add<GridLayout>("GridLayout");
    r.add<AdCard>("AdCard");
    r.add<AdShow>("AdShow");

    // Without this flag a second call would hand the engine the same five factories again.
    static bool systemsAdded = false;
    if (!systemsAdded) {
        systemsAdded = true;
        Engine::addSystemFactory([] { return std::make_unique<TriggerWorld>(); });
        Engine::addSystemFactory([] { return std::make_unique<AnimationSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<EffectsSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<TouchSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<LocalAdService>(); });
    }
}

}  // namespace ff
