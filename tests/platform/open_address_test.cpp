// Opening the game's pages on a desktop: xdg-open gets the address as its
// one argument, the store page is used only where the desktop handles it,
// and no finished helper process is left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/app.h"
#include "platform/scene/engine.h"
#include "support/test_support.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

class OpenAddress : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stand-ins for the desktop's tools, first on PATH.
        script("xdg-open", "printf '%s|%s' \"$#\" \"$1\" > " + dir.file("opened"));
        path.emplace("PATH", (dir.path() + ":" + std::getenv("PATH")).c_str());
        EngineConfig cfg;
        cfg.dataDir = dir.file("data");
        cfg.headless = false;  // a desktop run: the address really opens
        engine = std::make_unique<Engine>(cfg);
    }
    void script(const std::string& name, const std::string& body) const {
        std::ofstream(dir.file(name)) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(dir.file(name), fs::perms::owner_all);
    }
    // What xdg-open was given ("count|first argument"), once it has run.
    std::string opened() const {
        for (int i = 0; i < 200 && !fs::exists(dir.file("opened")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // and has ended
        std::ifstream in(dir.file("opened"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempDir dir;
    std::optional<test::EnvGuard> path;
    std::unique_ptr<Engine> engine;
};

TEST_F(OpenAddress, TheStorePageOpensWhereTheDesktopHandlesIt) {
    struct Case {
        const char* handler;  // what xdg-mime names for appstream: addresses
        const char* opened;
    } cases[] = {
        {"echo org.gnome.Software.desktop", "1|appstream:org.fin_friends.FinFriends"},
        {"exit 0", "1|https://fin-friends.org/"},
        {"exit 4", "1|https://fin-friends.org/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        script("xdg-mime", c.handler);
        fs::remove(dir.file("opened"));
        engine->app().storeHandler.reset();
        ASSERT_TRUE(App::openUrl("appstream:org.fin_friends.FinFriends"));
        EXPECT_EQ(opened(), c.opened);
    }
}

TEST_F(OpenAddress, TheAddressIsTheHelpersOneArgument) {
    ASSERT_TRUE(App::openUrl("https://fin-friends.org/help?a=1&b=2"));
    EXPECT_EQ(opened(), "1|https://fin-friends.org/help?a=1&b=2") << "one argument, no shell";
}

}  // namespace
}  // namespace ff
