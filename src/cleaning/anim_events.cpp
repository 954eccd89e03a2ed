/*
 * Lets animation clips call into the game by method name: some hooks go straight to the menu and
 * sound managers, others change the node this component hangs under. The tool hooks only set flags
 * on that parent; BucketTool reads them in its own frame step and does the moving.
 */
#include "cleaning/anim_events.h"

#include "cleaning/bucket_tool.h"
#include "cleaning/fish_net_script.h"
#include "core/global_variables.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {

void AnimEvents::describe(TypeInfo<AnimEvents>& t) {
    t.method("LoadScene", &AnimEvents::LoadScene)
        .method("PlayButtonClickSound", &AnimEvents::PlayButtonClickSound)
        .method("PlaySound", &AnimEvents::PlaySound)
        .method("StopSound", &AnimEvents::StopSound)
        .method("SetOrderInLayer", &AnimEvents::SetOrderInLayer)
        .method("OrderInLayer", &AnimEvents::OrderInLayer)
        .method("MoveTowards", &AnimEvents::MoveTowards)
        .method("MoveBack", &AnimEvents::MoveBack)
        .method("IsAnimating", &AnimEvents::IsAnimating)
        .method("NotAnimating", &AnimEvents::NotAnimating);
}

void AnimEvents::onStart() {
    // Looked up once; the hooks that go through cleaningItem do nothing until this has run.
    cleaningItem = node()->parent();
}

void AnimEvents::LoadScene() {
    Log::info("Scene to load 3: " + GlobalVariables::sceneToLoad);
    MenuManager::loadSceneBehindTransition();
}

void AnimEvents::PlayButtonClickSound(bool playButtonSound) {
    if (playButtonSound) SoundManager::PlaySound("ButtonClick");
}

void AnimEvents::PlaySound(std::string soundName) {
    SoundManager::PlaySound(soundName);
}

void AnimEvents::StopSound(std::string soundName) {
    SoundManager::StopSound(soundName);
}

void AnimEvents::SetOrderInLayer() {
    Node* parent = node()->parent();
    if (auto* canvas = parent ? parent->get<Canvas>() : nullptr) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 2;
    }
}

void AnimEvents::OrderInLayer(int i) {
    if (auto* canvas = cleaningItem ? cleaningItem->get<Canvas>() : nullptr)
        canvas->sortingOrder = i;
}

// The shovel and the water bucket share BucketTool, so one lookup serves
// both; the net is tried first.
void AnimEvents::MoveTowards() {
    // The glide drops this flag again at once if isAnimating is off, so a clip has to call
    // IsAnimating before this hook.
    if (auto* tool = cleaningItem ? cleaningItem->get<BucketTool>() : nullptr)
        tool->moveTowards = true;
}

void AnimEvents::MoveBack() {
    // While moveTowards is still up this flag waits, since the glide handles that one first. The
    // end of the way back also clears isAnimating, so the tool can be dragged again even without
    // NotAnimating.
    if (auto* tool = cleaningItem ? cleaningItem->get<BucketTool>() : nullptr)
        tool->moveBack = true;
}

void AnimEvents::IsAnimating() {
    setAnimating(true);
}

void AnimEvents::NotAnimating() {
    setAnimating(false);
}

void AnimEvents::setAnimating(bool on) {
    if (!cleaningItem) return;
    // A parent with both components has only the net's flag changed.
    if (auto* net = cleaningItem->get<FishNetScript>())
        net->isAnimating = on;
    else if (auto* tool = cleaningItem->get<BucketTool>())
        tool->isAnimating = on;
}

}  // namespace ff
