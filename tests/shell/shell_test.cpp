/*
 * Builds the headless game for the shell tests and gives them ways to look into it. SetUp resets
 * the process-wide statics, then engine() or startIn() creates the one Headless held in h. The
 * helpers that search nodes or list played clips read that engine, so one of the two must run
 * first. The preferences helpers work on prefs.json in the test's own directory instead, which
 * outlives a single engine and so carries values from one start to the next.
 */
#include "shell/shell_test.h"

#include <algorithm>
#include <fstream>

#include "app/run.h"
#include "core/global_variables.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "shell/menu_manager.h"
#include "shell/rate.h"
#include "shell/sound_manager.h"

namespace ff::test {

void ShellTest::SetUp() {
    registerGameTypes();
    // The run-long statics as a fresh program has them.
    SoundManager::musicOn = 1;
    SoundManager::soundOn = 1;
    Rate::alreadyRated = 0;
    Rate::appStartedNumber = 0;
    GlobalVariables::sceneToLoad.clear();
    GlobalVariables::coins = 0;
    Log::clear();
}

Headless& ShellTest::engine(const std::string& fixtureFolder) {
    // Destroys the old engine before the new one is built. Assigning alone would construct the
    // second while the first still held the same data directory.
    h.reset();
    h = std::make_unique<Headless>(dir.path(), 1, assetRoots(fixtureFolder));
    return *h;
}

Headless& ShellTest::startIn(std::string_view scene) {
    engine();
    EXPECT_TRUE(h->load("Splash"));
    h->frames(1);
    if (scene != "Splash") {
        EXPECT_TRUE(h->load(scene));
        h->frames(1);
    }
    return *h;
}

MenuManager& ShellTest::menu() const {
    Node* canvas = h->node("Canvas");
    MenuManager* m = canvas ? canvas->get<MenuManager>() : nullptr;
    if (!m) throw std::runtime_error("no MenuManager on Canvas");
    return *m;
}

SoundManager& ShellTest::sound() const {
    SoundManager* s = SoundManager::Instance();
    if (!s) throw std::runtime_error("no sound manager");
    return *s;
}

nlohmann::json ShellTest::prefsOnDisk() const {
    std::ifstream in(dir.file("prefs.json"));
    if (!in) return nullptr;
    return nlohmann::json::parse(in);
}

void ShellTest::writePrefs(const nlohmann::json& values) const {
    std::ofstream(dir.file("prefs.json")) << values.dump();
}

std::vector<std::string> ShellTest::played() const {
    std::vector<std::string> names;
    for (const auto& e : h->engine().headlessAudio().played()) names.push_back(e.clip);
    return names;
}

long ShellTest::timesPlayed(std::string_view clip) const {
    auto names = played();
    return std::count(names.begin(), names.end(), clip);
}

Node* ShellTest::nodeAt(std::string_view path) const {
    // For "Canvas/PopUps/PopUpRate" this is "Canvas". With no slash, find gives npos and the whole
    // path is taken, so the root itself is the answer.
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : h->engine().roots()) {
        if (root->name() != first) continue;
        if (path.size() == first.size()) return root.get();
        // A root with the right name but without the rest of the path does not end the search,
        // since another root may share the name.
        if (Node* n = root->find(path.substr(first.size() + 1))) return n;
    }
    return nullptr;
}

void ShellTest::countClicks(std::string_view path, int& counter) const {
    Node* n = nodeAt(path);
    Button* b = n ? n->get<Button>() : nullptr;
    if (!b) throw std::runtime_error("no button at " + std::string(path));
    // The listener keeps a reference, so the counter must outlive the button's last click.
    b->onClick.add([&counter] { ++counter; });
}

bool logHas(std::string_view line) {
    auto texts = Log::texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

bool logHasInOrder(const std::vector<std::string>& lines) {
    auto texts = Log::texts();
    auto at = texts.begin();
    for (const std::string& line : lines) {
        at = std::find(at, texts.end(), line);
        if (at == texts.end()) return false;
        // Steps past the match, so a line listed twice must also be logged twice.
        ++at;
    }
    return true;
}

}  // namespace ff::test
