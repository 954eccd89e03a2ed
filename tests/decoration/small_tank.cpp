/*
 * Drives a headless run of a small decoration scene for the tests that derive from it. SetUp
 * registers the types and resets the shared statics, then open or openAfterTutorial brings a scene
 * up, and the other helpers read nodes by path or act as the finger. Those helpers mostly use a
 * node without checking that it was found, so a scene has to be open first.
 */
#include "decoration/small_tank.h"

#include "core/global_variables.h"
#include "core/register.h"
#include "decoration/decoration_manager.h"
#include "decoration/decoration_tutorial.h"
#include "decoration/fish_drag_script.h"
#include "decoration/register.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ff::test {

void SmallTank::SetUp() {
    registerCoreTypes();
    registerDecorationTypes();
    // The game state's creation leaves these two as an earlier test left them.
    GlobalVariables::decoTutorialShown = false;
    GlobalVariables::sceneLoading = false;
    Log::clear();
}

void SmallTank::open(const std::string& scene) {
    ASSERT_TRUE(h.load(scene));
}

void SmallTank::openAfterTutorial() {
    open();
    GlobalVariables::decoTutorialShown = true;
    h.seconds(kLoadSeconds);
    // The wait comes to 0.7 seconds (0.2 + 0.3 + 0.2); the flag being false again is the sign that
    // the load routine has ended.
    ASSERT_FALSE(GlobalVariables::sceneLoading);
}

DecorationManager& SmallTank::manager() const {
    return *h.node("Canvas/Manager")->get<DecorationManager>();
}

// Null when the node is not found, so a test can check that the tutorial is absent; manager() has
// no such check and needs its node.
DecorationTutorial* SmallTank::tutorial() const {
    Node* n = h.node("Canvas/DecorationTutorial");
    return n ? n->get<DecorationTutorial>() : nullptr;
}

std::vector<Node*> SmallTank::fish() const {
    std::vector<Node*> out;
    // Counting from 1 skips the tank's first child, which is not a fish. Any other child is taken
    // for one, and fishOfKind expects a FishDragScript on it.
    for (std::size_t i = 1; i < tank().childCount(); ++i)
        if (!tank().child(i)->destroyed()) out.push_back(tank().child(i));
    return out;
}

int SmallTank::fishOfKind(int kind) const {
    int n = 0;
    for (Node* f : fish()) n += f->get<FishDragScript>()->siblingIndex == kind;
    return n;
}

bool SmallTank::buttonInteractable(const std::string& path) const {
    return h.node(path)->get<Button>()->interactable;
}

bool SmallTank::decoButtonAvailable(int d) const {
    std::string path = "Canvas/DecoList/Content/DecoButton" + std::to_string(d);
    bool own = buttonInteractable(path);
    // A disagreement between the two buttons is recorded as a failure here, and the button's own
    // state is still returned.
    EXPECT_EQ(own, buttonInteractable(path + "/Overlay")) << "decoration button " << d;
    return own;
}

std::string SmallTank::holderSprite(int holder) const {
    return h.node(std::string(kTank) + "/Sand/Holder" + std::to_string(holder))
        ->get<Image>()
        ->sprite.name;
}

std::string SmallTank::trashState() const {
    return h.node("Canvas/Footer/Trash")->get<Animator>()->currentStateName();
}

int SmallTank::countLines(const std::string& prefix) const {
    int n = 0;
    // With a start position of 0, rfind can match only at the beginning of the line, so this is a
    // "starts with" test; an empty prefix would count every line.
    for (const std::string& line : Log::texts()) n += line.rfind(prefix, 0) == 0;
    return n;
}

void SmallTank::dragTo(Node& node, Vec2 to) {
    h.press(Headless::screenPointOf(node));
    h.frames(1);
    h.moveTo(to);
    h.frames(5);
    h.release();
    h.frames(1);
}

}  // namespace ff::test
