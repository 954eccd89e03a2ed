/*
 * Sets up a headless fixture scene for the hold-over tools and plays finger gestures on it.
 * Construction clears the state shared between scenes before it loads anything, then hands the
 * patient's animator to the level manager. A tool name passes through toolPath and at to a node,
 * whose screen point tells the finger where to go. holdOver leaves the finger down, so each hold
 * needs a release before the next press.
 */
#include "hold_item_scene.h"

#include <gtest/gtest.h>

#include "core/global_variables.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "doctor/register.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "shell/sound_manager.h"

namespace ff::test {

HoldItemScene::HoldItemScene(const std::string& scene, std::uint64_t seed)
    : h(dir.path(), seed, assetRoots("doctor/fixtures")) {
    registerDoctorTypes();
    Log::clear();
    // These statics outlive a scene, so an earlier test's pause or coins would leak in. From 50
    // coins and a reward of 5, one finished patient makes 55.
    DoctorTutorial::tutorialPaused = false;
    SoundManager::soundOn = 1;
    GlobalVariables::coins = 50;
    GlobalVariables::coinsRewardDoctor = 5;
    EXPECT_TRUE(h.load(scene));
    h.frames(1);
    if (LevelManager::levelManager && at("Canvas/Patient"))
        LevelManager::levelManager->characterAnimator = at("Canvas/Patient")->get<Animator>();
}

Node* HoldItemScene::at(const std::string& path) const {
    // "Canvas/Tools/Cream" splits into the root "Canvas" and the rest "Tools/Cream"; a path
    // without a slash names a root and returns it whole.
    std::size_t slash = path.find('/');
    Node* root = h.engine().find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->find(path.substr(slash + 1));
}

std::string HoldItemScene::toolPath(const std::string& tool) const {
    return tool.find('/') == std::string::npos ? "Canvas/Tools/" + tool : tool;
}

Node& HoldItemScene::toolNode(const std::string& name) const {
    return *at(toolPath(name));
}

HoldItemOverItem& HoldItemScene::tool(const std::string& name) const {
    return *toolNode(name).get<HoldItemOverItem>();
}

std::string HoldItemScene::state(const std::string& animatorPath) const {
    return at(animatorPath)->get<Animator>()->currentStateName();
}

void HoldItemScene::holdOver(const std::string& toolName, const Node& target) {
    h.pressOn(toolPath(toolName));
    h.frames(1);
    h.moveTo(Headless::screenPointOf(target));
    h.frames(3);
}

void HoldItemScene::treatWithCreamAndBandage() {
    for (Node* spot : tool("Cream").targetItems) {
        holdOver("Cream", *spot);
        h.seconds(2.2f);
        release();
        h.seconds(1);
    }
    for (Node* spot : tool("Bandage").targetItems) {
        holdOver("Bandage", *spot);
        release();
        h.seconds(1);
    }
}

void HoldItemScene::rub(int frames, float pixels) {
    for (int f = 0; f < frames; ++f) {
        Vec2 p = Headless::screenPointOf(toolNode("Sponge"));
        h.moveTo(Vec2{p.x + pixels, p.y});
        h.frames(1);
    }
}

void HoldItemScene::rubWithSponge() {
    for (Node* rash : tool("Sponge").targetItems) {
        holdOver("Sponge", *rash);
        // Starting 30 pixels left, the 60 one-pixel steps sweep across the rash to about 30 right.
        h.moveTo(Headless::screenPointOf(*rash) - Vec2{30, 0});
        h.frames(1);
        rub(60, 1);
        release();
        h.seconds(1);
    }
}

}  // namespace ff::test
