/*
 * Plays the real doctor scene through a headless run, turning a test's steps into presses, moves
 * and releases with time passing between them. The constructor gets past the splash and the
 * curtain; choosePatient then has to come before any tool is used. carry puts a tool on its target
 * with the finger still down, and holdOn, rubOn and dropOn differ in what they do from there.
 * expectPatientDone closes a treatment by checking the dialog, the log and the saved coins.
 */
#include "doctor_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/run.h"
#include "core/global_variables.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/patient_round.h"
#include "doctor/scroll_rect_snap_controller.h"
#include "doctor/taping_item.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "support/saved_game.h"

namespace ff::test {

namespace {
constexpr const char* kList = "Canvas/CharacterSelect/List";
constexpr const char* kDialog = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/";
// Spread over the 14 frames below, this is 50 pixels a frame.
constexpr float kSwipePixels = 700;  // a little more than one cell and its gap
constexpr int kSwipeFrames = 14;
constexpr float kRubPixels = 6;  // per frame, in a 60 pixel stroke
constexpr int kRubStroke = 10;
}  // namespace

DoctorScene::DoctorScene(std::uint64_t seed, const std::vector<std::string>& roots) {
    registerGameTypes();
    GlobalVariables::sceneLoading = false;
    // The round and the loading flag are shared state that outlives a scene, so they are reset
    // before the new one starts. The log is cleared as well, because expectPatientDone judges
    // every line in it.
    patient_round::startAfresh();
    Log::clear();
    h = std::make_unique<Headless>(dir.path(), seed, roots);
    // Recorded with ADD_FAILURE because the fatal ASSERT macros return from the function and
    // cannot be used in a constructor.
    if (!startAfterSplash(*h, "AquariumDoctor"))
        ADD_FAILURE() << ::testing::PrintToString(Log::texts());
    h->seconds(1.5f);  // the curtain lifts, and takes every touch until then
}

// Throws after recording the failure: a function that returns a reference has nothing to give
// back, and the exception ends the test at this point.
Node& DoctorScene::at(const std::string& path) const {
    Node* n = h->node(path);
    if (!n) {
        ADD_FAILURE() << "no active node " << path;
        throw std::runtime_error("no active node " + path);
    }
    return *n;
}

// Takes the bare tool name and returns a copy of its targets. A tool without HoldItemOverItem must
// have a TapingItem, as the hammer does.
std::vector<Node*> DoctorScene::targetsOf(const std::string& tool) const {
    Node& n = at(kTools + tool);
    if (auto* hold = n.get<HoldItemOverItem>())
        return {hold->targetItems.begin(), hold->targetItems.end()};
    const auto& taped = n.get<TapingItem>()->targetItems;
    return {taped.begin(), taped.end()};
}

// Counts every start of the clip since the scene was built, finished or not; sounding tells
// whether one is playing now.
int DoctorScene::played(const std::string& clip) const {
    const auto& all = h->engine().headlessAudio().played();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.clip == clip; }));
}

bool DoctorScene::sounding(const std::string& sound) const {
    return at("SoundManager/" + sound).get<AudioSource>()->isPlaying();
}

void DoctorScene::choosePatient(int number) {
    Node& cards = at(std::string(kList) + "/Content");
    auto& carousel = *cards.get<ScrollRectSnapController>();
    // Patients count from 1 and the carousel from 0, so patient 3 needs two swipes and patient 1
    // none. The limit allows one swipe to spare, then the check below fails instead of looping for
    // ever. Swipes go forward only.
    for (int swipes = 0; carousel.currentCharacter < number - 1 && swipes < number; ++swipes) {
        Vec2 start = h->screenPointOf(kList);
        h->press(start);
        h->frames(1);
        for (int f = 1; f <= kSwipeFrames; ++f) {
            h->moveTo(start - Vec2{kSwipePixels * static_cast<float>(f) / kSwipeFrames, 0});
            h->frames(1);
        }
        h->frames(10);  // held still, so the list does not coast on
        h->release();
        h->seconds(1.5f);
    }
    ASSERT_EQ(carousel.currentCharacter, number - 1);
    Node* card = cards.child(static_cast<std::size_t>(number - 1));
    ASSERT_NE(card, nullptr) << "no card " << number;
    tap(card->path());
    h->seconds(0.5f);
}

// Takes the tool's full path and returns with the finger still down, so the caller has to release.
// A failed press leaves this function alone, and the caller carries on.
void DoctorScene::carry(const std::string& tool, const Node& target) {
    ASSERT_TRUE(h->pressOn(tool)) << tool;
    h->frames(1);
    h->moveTo(Headless::screenPointOf(target));
    h->seconds(0.4f);  // the tool catches up with the finger
}

void DoctorScene::holdOn(const std::string& tool, const Node& target, float seconds) {
    carry(tool, target);
    h->seconds(seconds);
    h->release();
    h->seconds(0.8f);
}

void DoctorScene::rubOn(const std::string& tool, const Node& target, float seconds) {
    carry(tool, target);
    // Starts half a stroke to the left, so the rubbing straddles the target.
    const Vec2 centre = Headless::screenPointOf(target) - Vec2{kRubPixels * kRubStroke / 2, 0};
    int frames = static_cast<int>(seconds / Headless::kFrameTime);
    for (int f = 0; f < frames; ++f) {
        // Runs from 30 pixels left to 24 right in steps of 6, then jumps back to the left and
        // starts over.
        h->moveTo(centre + Vec2{kRubPixels * static_cast<float>(f % kRubStroke), 0});
        h->frames(1);
    }
    h->release();
    h->seconds(0.8f);
}

void DoctorScene::dropOn(const std::string& tool, const Node& target) {
    carry(tool, target);
    h->release();
    // Kept short so a caller can act right after the drop; one that needs the outcome waits for it
    // itself.
    h->frames(2);
}

void DoctorScene::tap(const std::string& path) {
    ASSERT_TRUE(h->tap(path)) << path;
}

void DoctorScene::sewWound() {
    const std::string board = std::string(kPanels) + "SewingPanel/AnimationHolder/Board/";
    h->seconds(0.8f);  // the panel opens and the game starts
    // Pulls three threads, each from its first collider to its second; for thread 2 these are
    // Collider21 and Collider22.
    for (int n = 1; n <= 3; ++n) {
        const std::string thread = board + "WoundPivot/Thread" + std::to_string(n) + "/Collider";
        Vec2 from = h->screenPointOf(thread + std::to_string(n) + "1");
        Vec2 to = h->screenPointOf(thread + std::to_string(n) + "2");
        h->press(from);
        h->seconds(0.6f);  // the needle comes to the finger
        // Thirty even steps, the last landing exactly on the second collider, so the needle is led
        // along and does not jump.
        for (int f = 1; f <= 30; ++f) {
            h->moveTo(from + (to - from) * (static_cast<float>(f) / 30));
            h->frames(1);
        }
        h->seconds(0.4f);
        h->release();
        h->frames(2);
    }
    h->seconds(2.5f);
    // The board of the patient's last tool closes with its success.
    if (h->node(board + "Button")) tap(board + "Button");
    h->seconds(1);
}

// Expects the kit to be free, and goes through the whole panel for each wound: cotton rubbed,
// drops dropped, ointment held.
void DoctorScene::dressWounds() {
    const std::string kit = std::string(kPanels) + "KitPanel/AnimationHolder/Board/";
    for (Node* wound : targetsOf("MedicineKit")) {
        dropOn(std::string(kTools) + "MedicineKit", *wound);
        h->seconds(1);
        rubOn(kit + "Group/KitCotton", at(kit + "Patch/KitCottonSpot"), 1.6f);
        dropOn(kit + "Group/KitDrops", at(kit + "Patch/KitDropsSpot"));
        h->seconds(0.8f);
        holdOn(kit + "Group/KitOintment", at(kit + "Patch/KitOintmentSpot"), 1.5f);
        // Checked before the button is tapped, since the marks cannot be reached once the panel
        // has closed.
        for (const char* tool : {"KitCotton", "KitDrops", "KitOintment"})  // the panel's marks
            EXPECT_EQ(at(kit + "DoneMarks/" + tool + "Done").get<Animator>()->currentStateName(),
                      "ItemDoneAnimation")
                << tool;
        tap(kit + "Button");
        h->seconds(1);
    }
}

// Expects the clownfish to have been chosen already.
void DoctorScene::treatClownfish() {
    const std::string tools = kTools;
    for (Node* scrape : targetsOf("Sponge")) rubOn(tools + "Sponge", *scrape, 1.6f);
    for (Node* scrape : targetsOf("Cream")) holdOn(tools + "Cream", *scrape, 1.6f);
    dropOn(tools + "PlasterBox", *targetsOf("PlasterBox")[0]);
    h->seconds(1);
    tap(std::string(kPanels) + "PlasterPopUp/AnimationHolder/Body/Stars");
}

void DoctorScene::expectPatientDone(int total) {
    h->seconds(1.5f);
    EXPECT_EQ(at(std::string(kDialog) + "HeaderHolder/TextHeader").get<Label>()->text, "Success!");
    EXPECT_EQ(at(std::string(kDialog) + "ContentHolder/TextBG/TextDialog").get<Label>()->text,
              "You have earned 5 coins. Now you have: " + std::to_string(total) + " coins.");
    // Some patients end with the sound and others with the particles, so either will do.
    EXPECT_GE(played("WinSound") + played("BigParticle"), 1) << "a celebration";
    // Any warning or error since the scene was built fails the test, even when the treatment
    // itself succeeded.
    for (const Log::Line& line : Log::lines()) EXPECT_EQ(line.level, Log::Level::Info) << line.text;
    expectCoinsSaved(total);
}

void DoctorScene::expectCoinsSaved(int coins) {
    // Pausing makes the game write its save, so the file is read after one paused frame; the game
    // is then resumed for the steps that follow.
    h->pause(true);
    h->frames(1);
    EXPECT_EQ(savedCoinsIn(dir.file("SavkeFile.dat")), coins);
    h->pause(false);
}

}  // namespace ff::test
