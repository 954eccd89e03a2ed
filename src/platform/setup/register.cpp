/*
 * Connects the concrete classes of the engine layer to the Registry and the Engine. Component
 * types enter the Registry under string names; the text lookup, headless audio, scene reader and
 * systems are handed over as function pointers or factories. Type registration runs on every call,
 * the remaining hookups once per process.
 */
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio.h"
#include "platform/effects/effects_system.h"
#include "platform/effects/particle_effect.h"
#include "platform/effects/trail.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_reader.h"
#include "platform/scene_file/scene_loader.h"
#include "platform/services/ad_card.h"
#include "platform/services/ad_show.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/translation.h"
#include "platform/triggers/trigger_area.h"
#include "platform/triggers/trigger_world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_system.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text_lookup.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/touch_system.h"
#include "platform/ui/ui_group.h"

namespace ff {

void registerPlatformTypes() {
    // The engine's own components register here as they are added.
    Registry& r = Registry::instance();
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

    // The flag outlives the call, so a second call repeats the type registrations above but skips
    // this block. Without it each system factory would be handed to the Engine again.
    static bool systemsAdded = false;
    if (!systemsAdded) {
        systemsAdded = true;
        // The two belong together: a holder of cached texts compares the generation number and
        // asks tr again once it has changed.
        installTextLookup({&tr, &languageGeneration});
        Engine::installHeadlessAudio(&HeadlessAudio::make);
        Engine::installSceneReader(
            {&SceneLoader::parse, &SceneLoader::buildScene, &SceneLoader::buildTemplate});
        // A factory is passed, not an object: each call builds a new system and gives it to the
        // caller through the unique_ptr.
        Engine::addSystemFactory([] { return std::make_unique<TriggerWorld>(); });
        Engine::addSystemFactory([] { return std::make_unique<AnimationSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<EffectsSystem>(); });
        // The focus presses at the input step; the touch step delivers it.
        Engine::addSystemFactory([] { return std::make_unique<FocusSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<TouchSystem>(); });
        Engine::addSystemFactory([] { return std::make_unique<LocalAdService>(); });
    }
}

}  // namespace ff
