#include "cleaning/anim_events.h"

#include <cmath>

#include <fmt/format.h>

#include "core/global_variables.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/label.h"
#include "platform/log.h"
#include "shell/sound_manager.h"

namespace ff {

void AnimEvents::describe(TypeInfo<AnimEvents>& t) {
    t.field("thermometerValue", &AnimEvents::thermometerValue)
        .field("thermometerText", &AnimEvents::thermometerText)
        .method("LoadScene", &AnimEvents::LoadScene)
        .method("PlayButtonClickSound", &AnimEvents::PlayButtonClickSound)
        .method("PlaySound", &AnimEvents::PlaySound)
        .method("AddValueToThemometer", &AnimEvents::AddValueToThemometer)
        .method("SetOrderInLayer", &AnimEvents::SetOrderInLayer)
        .method("OrderInLayer", &AnimEvents::OrderInLayer);
}

void AnimEvents::onStart() {
    cleaningItem = node()->parent();
}

void AnimEvents::LoadScene() {
    Log::info("Scene to load 3: " + GlobalVariables::sceneToLoad);
    Engine::current().loadScene(GlobalVariables::sceneToLoad);
}

void AnimEvents::PlayButtonClickSound(bool playButtonSound) {
    if (playButtonSound) SoundManager::PlaySound("ButtonClick");
}

void AnimEvents::PlaySound(std::string soundName) {
    SoundManager::PlaySound(soundName);
}

std::string AnimEvents::thermometerLabel(double value) {
    return fmt::format("{}", std::round(value * 10.0) / 10.0);
}

void AnimEvents::AddValueToThemometer() {
    thermometerValue += 0.2;
    if (thermometerText) thermometerText->text = thermometerLabel(thermometerValue + 0.2);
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

}  // namespace ff
