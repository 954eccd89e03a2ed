/*
 * Runs the decoration scene for the tests below it in the class tree. Set-up resets the shared
 * flags and the log; each start then builds a new engine on the same data directory and waits for
 * loading to end, so what one visit saved is what the next one reads. The other helpers work on
 * the current engine, so a start must come before them, and node pointers from an earlier start
 * must not be kept.
 */
#include "decoration/aquarium_scene.h"

#include <algorithm>
#include <cstdio>

#include "app/run.h"
#include "core/catalog.h"
#include "core/global_variables.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ff::test {

void AquariumScene::SetUp() {
    registerGameTypes();
    GlobalVariables::decoTutorialShown = false;
    GlobalVariables::sceneLoading = false;
    Log::clear();
}

void AquariumScene::start() {
    // The old engine goes first; assigning over it would build the new one while the old still
    // lived on the same directory.
    h.reset();
    h = std::make_unique<Headless>(dir.path(), 11, roots);
    ASSERT_TRUE(startAfterSplash(*h, "AquariumDecoration"))
        << ::testing::PrintToString(Log::texts());
    // The load routine: 0.2 s, a frame per holder, 0.3 s, a frame per fish kind.
    h->seconds(1.2f);
    ASSERT_FALSE(GlobalVariables::sceneLoading);
}

std::string AquariumScene::fishButton(int kind) const {
    // Two digits at least, so kind 3 gives "/FishButton03"; the buffer holds up to four digits and
    // the closing zero.
    char name[16];
    std::snprintf(name, sizeof name, "/FishButton%02d", kind);
    return kFishButtons + std::string(name);
}

std::string AquariumScene::decoButton(int d) const {
    char name[16];
    std::snprintf(name, sizeof name, "/DecoButton%02d", d);
    return kDecoButtons + std::string(name);
}

void AquariumScene::tapListButton(const std::string& path) {
    Node* button = h->node(path);
    ASSERT_NE(button, nullptr) << path;
    // The list's content hangs from its top; bring the button to the top, or
    // as near as the list scrolls (beyond, it springs back under the finger
    // and the tap becomes a scroll).
    Node* content = button->parent();
    // How far the content can scroll; zero when it is shorter than its viewport. With content 1200
    // high in a viewport of 500 the range is 700: a button at y -900 asks for 800 and gets 700,
    // one at -60 asks for -40 and gets 0.
    const float range = std::max(0.0f, content->rectSize().y - content->parent()->rectSize().y);
    content->setAnchoredPosition({0, std::clamp(-button->anchoredPosition().y - 100, 0.0f, range)});
    h->frames(1);
    ASSERT_TRUE(h->tap(path));
}

std::vector<Node*> AquariumScene::fishInTank() const {
    std::vector<Node*> out;
    Node* tank = h->node("Canvas/MainFishTank/InsideTank");
    // Counting starts at 1 because child 0 is not a fish. Nodes already marked destroyed can still
    // hang here, so they are skipped.
    for (std::size_t i = 1; i < tank->childCount(); ++i)
        if (!tank->child(i)->destroyed()) out.push_back(tank->child(i));
    return out;
}

long AquariumScene::played(std::string_view clip) const {
    const auto& all = h->engine().headlessAudio().played();
    return std::count_if(all.begin(), all.end(), [clip](const auto& e) { return e.clip == clip; });
}

std::string AquariumScene::holderSprite(int holder) const {
    const std::string& place = Catalog::current().places.at(static_cast<std::size_t>(holder));
    Node* n = h->node("Canvas/MainFishTank/InsideTank/Sand/" + place);
    return n->get<Image>()->sprite.name;
}

void AquariumScene::dragFish(Node& fish) {
    dragFish(fish, h->screenPointOf("Canvas/Footer/Trash"));
}

void AquariumScene::dragFish(Node& fish, Vec2 to) {
    h->press(Headless::screenPointOf(fish));
    h->frames(1);
    h->moveTo(to);
    h->seconds(1);
    h->release();
    h->frames(1);
}

bool AquariumScene::interactable(const std::string& path) const {
    return h->node(path)->get<Button>()->interactable;
}

}  // namespace ff::test
