#pragma once
// Runs the game's real scenes headless on a fresh data directory, the way
// a player meets them: the splash makes the long-lived objects, then the
// scene under test loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff {
class MenuManager;
class SoundManager;
}  // namespace ff

namespace ff::test {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // A new engine on this test's data directory (any earlier one goes first).
    Headless& engine(const std::string& fixtureFolder = {});
    // Splash for one frame (the sound manager and game state come up), then
    // `scene` at once and one frame of it.
    Headless& startIn(std::string_view scene);

    MenuManager& menu() const;
    SoundManager& sound() const;

    // The preferences file as it is on disk (null when there is none).
    nlohmann::json prefsOnDisk() const;
    void writePrefs(const nlohmann::json& values) const;

    // Clip names played so far, in order.
    std::vector<std::string> played() const;
    long timesPlayed(std::string_view clip) const;

    // A node by path from the roots, hidden ones included.
    Node* nodeAt(std::string_view path) const;
    // A code listener on the button at `path` that counts its clicks.
    void countClicks(std::string_view path, int& counter) const;

    TempDir dir;
    // Progress saved from the parents' corner stays in the test's folder.
    EnvGuard documents{"XDG_DOCUMENTS_DIR", dir.path().c_str()};
    std::unique_ptr<Headless> h;
};

bool logHas(std::string_view line);
// Whether the lines appear in the log in this order (others may come between).
bool logHasInOrder(const std::vector<std::string>& lines);

}  // namespace ff::test
