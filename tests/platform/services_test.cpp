// Time and chance, the pointer, camera and rectangles, prefs, storage, app.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/base/app.h"
#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// The engine is declared after the directory, so it is destroyed first, while the folder it stores
// in still exists.
class Services : public ::testing::Test {
  protected:
    TempDir dir;
    // Tests play a restart by calling reset and then building a new engine on the same folder.
    // Assigning alone would build the new engine while the old one still lives, because unique_ptr
    // destroys its old object after the new one is made.
    std::unique_ptr<Headless> h = std::make_unique<Headless>(dir.path() + "/data", 7);
};

TEST_F(Services, RandomRangesAndTheirEnds) {
    struct Case {
        // The arguments are a and b; lo and hi are the smallest and largest values expected. The
        // first end is included and the second left out, in either direction: 0, 3 gives 0 to 2,
        // while 5, 2 gives 3 to 5. Equal ends give that one value.
        int a, b, lo, hi;
    } ints[] = {{0, 3, 0, 2}, {5, 2, 3, 5}, {4, 4, 4, 4}, {-2, 1, -2, 0}};
    for (const Case& c : ints) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        bool sawLo = false, sawHi = false;
        // With at most three possible values, 2000 draws make it practically impossible to miss an
        // end by chance.
        for (int i = 0; i < 2000; ++i) {
            int v = Random::range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            sawLo |= v == c.lo;
            sawHi |= v == c.hi;
        }
        EXPECT_TRUE(sawLo && sawHi);
    }
    // Unlike the integer ranges, the checks for floats allow both ends.
    for (int i = 0; i < 2000; ++i) {
        float f = Random::range(3.0f, 1.0f);  // reversed ends are fine
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 3.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}

TEST_F(Services, TheSameSeedGivesTheSameDraws) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::range(0, 1000));
    // The old engine must go first; the new one then starts from the same seed, 7, and has to
    // repeat the 20 draws.
    h.reset();
    h = std::make_unique<Headless>(dir.path() + "/data", 7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::range(0, 1000), first[i]);
}

TEST_F(Services, PointerEdgesAndAxes) {
    // Starting at the place of the later press keeps the press itself from counting as a movement.
    h->engine().input().pointer = {100, 100};
    h->frames(1);
    h->press({100, 100});
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    // By the time the move is done the press edge is over, but the button still counts as held.
    h->moveTo({130, 90});
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    // A 1/60 s frame may or may not hold a physics step; run until one did.
    h->frames(2);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);  // no movement since the last step
    h->release();
    EXPECT_TRUE(Input::getMouseButtonUp());
    // The back key arrives as the button "Cancel", and its down edge lasts for one frame.
    h->back();
    EXPECT_TRUE(Input::getButtonDown("Cancel"));
    h->frames(1);
    EXPECT_FALSE(Input::getButtonDown("Cancel"));
}

TEST(Pointer, MouseAxesMeasureMovementSinceTheLastPhysicsStep) {
    TempDir dir;
    Headless stepped(dir.path(), 1, {}, 0.02f);  // one physics step per frame
    stepped.frames(1);
    // The pointer starts at the origin, so the axes read the full 40 and -10, in pixels and with
    // their sign.
    stepped.moveTo({40, -10});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 40);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -10);
    // This frame's physics step uses up the movement, so the axis falls back to zero although the
    // pointer stays at 40.
    stepped.frames(1);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0);
}

TEST_F(Services, ScreenAndWorld) {
    // The view is 10 world units high, so 1080 pixels make 108 pixels per unit. The left edge is
    // 960 pixels from the centre: 960 / 108 = 1920 / 216, about 8.89 units. The depth z passes
    // through unchanged.
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{960, 540, 100}, {0, 0, 100}},
        {{0, 0, 10}, {-1920.0f / 216, -5, 10}},  // bottom-left at 10 world units deep
        {{1920, 1080, 0}, {1920.0f / 216, 5, 0}},
    };
    for (const Case& c : cases) {
        Vec3 w = Camera::screenToWorld(c.screen);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.world[i], 1e-4f);
        // Going back must give the starting pixel. The tolerance is wider here because pixel
        // values are larger and lose more to float rounding.
        Vec3 back = Camera::worldToScreen(w);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c.screen[i], 1e-3f);
    }
}

TEST_F(Services, RectanglesLayOutInTheirParent) {
    Node* panel = h->engine().createNode("Panel");
    panel->enableRect();
    panel->rect().sizeDelta = {400, 200};
    Node* bar = panel->createChild("Bar");
    bar->enableRect();
    // Stretched along the top, 30 high, inset 10 on each side.
    bar->rect().anchorMin = {0, 1};
    bar->rect().anchorMax = {1, 1};
    bar->rect().pivot = {0.5f, 1};
    // The first pair moves the lower-left corner from its anchor, the second the upper-right one.
    // The width is 400 - 10 - 10 = 380; both anchors share one height, so the height is 0 - (-30)
    // = 30.
    bar->rect().setOffsets({10, -30}, {-10, 0});
    EXPECT_EQ(bar->rectSize(), Vec2(380, 30));
    // The bar's pivot is its top centre, which lies on the panel's top edge, 100 above the panel's
    // centre.
    EXPECT_EQ(bar->localPosition(), Vec3(0, 100, 0));
    // The size follows the parent without setting the bar again: 600 - 20 = 580.
    panel->rect().sizeDelta = {600, 200};
    EXPECT_EQ(bar->rectSize(), Vec2(580, 30));
    // Setting the position writes back into the rectangle. The anchor point is at (0, 100), so (5,
    // 90) becomes an anchored position of (5, -10).
    bar->setLocalPosition({5, 90, 2});
    EXPECT_EQ(bar->rect().anchoredPosition, Vec2(5, -10));
    // The left edge is 5 - 290 = -285, which is 15 from the panel's edge at -300. The bottom is 90
    // - 30 = 60, which is 40 below the anchor at 100.
    EXPECT_EQ(bar->rect().offsetMin(), Vec2(15, -40));  // from the lower-left anchor
}

TEST_F(Services, PrefsSurviveARestartAndAreWrittenAtomically) {
    Prefs::setInt("appStartedNumber", 3);
    Prefs::setString("name", "Nemo");
    EXPECT_TRUE(Prefs::hasKey("appStartedNumber"));
    EXPECT_FALSE(Prefs::hasKey("alreadyRated"));
    EXPECT_EQ(Prefs::getInt("alreadyRated", -1), -1);
    ASSERT_TRUE(Prefs::flush());
    // After a finished write the temporary name must be gone.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/data/prefs.json.tmp"));
    h.reset();
    h = std::make_unique<Headless>(dir.path() + "/data", 7);
    EXPECT_EQ(Prefs::getInt("appStartedNumber"), 3);
    EXPECT_EQ(Prefs::getString("name"), "Nemo");
    // The key exists but holds text, so the caller's default 9 comes back.
    EXPECT_EQ(Prefs::getInt("name", 9), 9);  // a string is no integer
}

TEST_F(Services, AnUnreadablePrefsFileIsKeptAsideAndTheDefaultsStand) {
    const std::string prefs = dir.path() + "/data/prefs.json";
    // The engine is closed before the files are planted, so the next start is the first to meet
    // them.
    h.reset();
    // With .bad already taken, the broken file has to move to the next name, .bad2, and leave the
    // older copy alone.
    std::ofstream(prefs + ".bad") << "an older damaged copy";
    std::ofstream(prefs) << "{\"soundOn\": 0, \"alreadyRated\"";
    // Clearing the log here makes the count below cover the new start alone.
    Log::clear();
    h = std::make_unique<Headless>(dir.path() + "/data", 7);
    EXPECT_FALSE(Prefs::hasKey("soundOn"));
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(readFile(prefs + ".bad"), "an older damaged copy");
    EXPECT_EQ(readFile(prefs + ".bad2"), "{\"soundOn\": 0, \"alreadyRated\"")
        << "the broken file survives the next write";

    // Saving again must create a fresh prefs file and leave the copy set aside as it was.
    Prefs::setInt("soundOn", 1);
    ASSERT_TRUE(Prefs::flush());
    EXPECT_EQ(readFile(prefs + ".bad2"), "{\"soundOn\": 0, \"alreadyRated\"");
}

// What a prefs file might be instead of ours: start at once on the defaults,
// with one warning, and keep the odd file, in place or beside as .bad.
TEST_F(Services, AnOddPrefsFileIsNeitherReadNorReplaced) {
    namespace fs = std::filesystem;
    const std::string data = dir.path() + "/data";
    const std::string prefs = data + "/prefs.json";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string keptAt;  // where the odd file is afterwards
        fs::file_type type;
    } cases[] = {
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", prefs); }, prefs,
         fs::file_type::symlink},
        {"a FIFO, which blocks a plain open", [&] { ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0); },
         prefs, fs::file_type::fifo},
        {"a folder", [&] { fs::create_directory(prefs); }, prefs, fs::file_type::directory},
        {"50 MB",
         [&] {
             // Growing the file fills it with zero bytes up to 50 * 1048576. It is a regular file,
             // so it is moved aside, where the link, the FIFO and the folder stay in place.
             std::ofstream(prefs) << "{}";
             fs::resize_file(prefs, 50u << 20);
         },
         prefs + ".bad", fs::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.reset();
        // Wiping the folder keeps one case's odd file, or its .bad copy, from reaching the next.
        fs::remove_all(data);
        fs::create_directories(data);
        c.make();
        Log::clear();
        h = std::make_unique<Headless>(data, 7);
        EXPECT_FALSE(Prefs::hasKey("appStartedNumber"));
        // This is an ASSERT because the next lines read the first entry.
        ASSERT_EQ(Log::lines().size(), 1u) << ::testing::PrintToString(Log::texts());
        EXPECT_EQ(Log::lines()[0].level, Log::Level::Warning);
        EXPECT_NE(Log::lines()[0].text.find("prefs.json"), std::string::npos);
        Prefs::setInt("appStartedNumber", 1);
        // The result is not checked, since an odd file left in place may stop the write; what
        // counts is that it is still there afterwards.
        Prefs::flush();
        // symlink_status looks at the link itself; plain status would follow it and report the
        // device.
        EXPECT_EQ(fs::symlink_status(c.keptAt).type(), c.type);
    }
}

TEST_F(Services, TemporaryFilesLeftByACutShortWriteGoAtStart) {
    const std::string data = dir.path() + "/data";
    h.reset();
    std::ofstream(data + "/SavkeFile.dat.tmp") << "half";
    std::ofstream(data + "/prefs.json.tmp") << "{";
    // The finished file beside the leftovers must come through the clean-up untouched.
    std::ofstream(data + "/SavkeFile.dat") << "whole";
    h = std::make_unique<Headless>(data, 7);
    EXPECT_FALSE(std::filesystem::exists(data + "/SavkeFile.dat.tmp"));
    EXPECT_FALSE(std::filesystem::exists(data + "/prefs.json.tmp"));
    EXPECT_EQ(readFile(data + "/SavkeFile.dat"), "whole");
}

TEST_F(Services, TheDataDirectoryIsOwnerOnly) {
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() + "/data").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700);
    // The explicit length 3 keeps the zero byte inside; without it the string would end after "a".
    ASSERT_TRUE(Storage::writeAtomic("x.bin", std::string("a\0b", 3)));
    EXPECT_TRUE(Storage::exists("x.bin"));
    EXPECT_EQ(Storage::read("x.bin").value(), std::string("a\0b", 3));
}

TEST_F(Services, OnlyTheGamesOwnAddressesOpen) {
    // The refused rows cover another scheme, a host that merely starts like the right one, a
    // missing slash after the host, spaces, and text that a command could take for an option.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://fin-friends.org/", true},
        {"https://fin-friends.org/help", true},
        {"appstream:org.fin_friends.FinFriends", true},
        {"https://example.org/privacy", false},
        {"http://fin-friends.org/", false},
        {"https://fin-friends.org.example.net/", false},
        {"https://fin-friends.org", false},
        {"https://fin-friends.org/a b", false},
        {"appstream:other-game", false},
        {"appstream:org.fin_friends.FinFriends --help", false},
        {"appstream:fin-friends", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(App::openUrl(c.url), c.opens);
    }
    // Three rows of the table are accepted, and refused addresses are not recorded.
    EXPECT_EQ(App::openedUrls().size(), 3u);
    EXPECT_TRUE(Log::contains("Refusing to open address: https://example.org/privacy"));
}

TEST_F(Services, AnEndedBrowserHelperIsReapedWhileTheGamePlays) {
    // A stand-in helper that ends at once, found first on the search path.
    const std::string bin = dir.path() + "/bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    // The old value is copied into a string because setenv may invalidate the pointer from getenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    h->engine().app().launchBrowser = true;
    ASSERT_TRUE(App::openUrl("https://fin-friends.org/"));
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(h->engine().app().helpers.size(), 1u);
    // The id is copied now, as the list loses the entry once the helper has been reaped.
    const pid_t helper = h->engine().app().helpers.front();
    // Reaping happens as frames run. 200 rounds of 5 ms give the helper at least a second to end
    // before the test fails.
    for (int i = 0; i < 200 && !h->engine().app().helpers.empty(); ++i) {
        ::usleep(5000);
        h->frames(1);
    }
    EXPECT_TRUE(h->engine().app().helpers.empty());
    // The helper is gone, not even a zombie (other tests' children aside).
    int status = 0;
    // Cleared so that the value checked below comes from this waitpid call.
    errno = 0;
    // A helper still running would give 0 and a zombie its own id; -1 with ECHILD means the
    // process has no such child any more.
    EXPECT_EQ(::waitpid(helper, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace ff::test
