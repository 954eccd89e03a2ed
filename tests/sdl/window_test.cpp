// The window front end on SDL's dummy video driver: what the window manager
// and the keyboard send reaches the game as focus, pause, "Cancel" and quit,
// and the first frame it shows is a whole picture.
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include "platform/base/app.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

// Puts hand-made events into SDL's queue, runs a frame of a headless game whose front end is a
// real Window, and checks what the game side saw. The component on the "Ear" node writes pause and
// focus calls into one static list, so their relative order can be compared. That list outlives a
// test, so SetUp empties it, and it also drops the events that opening the window caused.
class Listener : public Component {
  public:
    static std::vector<std::string> heard;
    static void describe(TypeInfo<Listener>&) {}
    void onPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};
std::vector<std::string> Listener::heard;

// SDL copies the event into its queue, so a local one will do. For SDL_QUIT the window field has
// no meaning and stays 0.
void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

void pressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The zeroed repeat field makes this a fresh press, not a held key.
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = Window::open({640, 480, true}, error);
        ASSERT_TRUE(window) << error;
        game.engine().createNode("Ear")->add<Listener>();
        game.engine().setFrontEnd(window.get());
        Listener::heard.clear();
        // Flushing drops just what is already queued, so pending events are pumped in first.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own first events
    }
    // The engine holds a plain pointer, and the window, declared last, is destroyed before the
    // game.
    void TearDown() override { game.engine().setFrontEnd(nullptr); }

    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    std::unique_ptr<Window> window;
};

// At 16:9 a width of 640 gives a height of 360, and (480 - 360) / 2 = 60 is the bar.
TEST_F(WindowTest, TheCanvasIsLetterboxedIntoTheWindow) {
    game.frames(1);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    EXPECT_EQ(window->viewport().y, 60);
}

TEST_F(WindowTest, FocusMinimiseAndRestoreBecomeNotificationsInOrder) {
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    game.frames(1);
    EXPECT_TRUE(window->paused());
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    game.frames(1);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(App::quitRequested());
}

TEST_F(WindowTest, ClosingPausesFirstThenQuitsButDoesNotPauseTwice) {
    push(SDL_QUIT);
    game.frames(1);
    EXPECT_EQ(Listener::heard, std::vector<std::string>{"pause"});
    EXPECT_TRUE(App::quitRequested());

    // Nothing has resumed the game since the first close, so a second pause would be a duplicate.
    Listener::heard.clear();
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
    game.frames(1);
    EXPECT_TRUE(Listener::heard.empty()) << "already paused";
}

TEST_F(WindowTest, EscapeIsCancelForOneFrame) {
    pressKey(SDLK_ESCAPE);
    game.frames(1);
    EXPECT_TRUE(Input::getButtonDown("Cancel"));
    // No key release was sent: the press has to lapse by itself.
    game.frames(1);
    EXPECT_FALSE(Input::getButtonDown("Cancel"));
}

TEST_F(WindowTest, F11SwitchesBetweenWindowAndFullscreen) {
    pressKey(SDLK_F11);
    game.frames(1);
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts
    // here.
    EXPECT_TRUE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    pressKey(SDLK_F11);
    game.frames(1);
    EXPECT_FALSE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The first frame shown is the scene as it looks, sprites included, not a
// black window that fills in a few frames later.
TEST_F(WindowTest, TheFirstFramePresentedShowsTheScenesSprites) {
    ASSERT_TRUE(game.load("StillTest"));
    game.frames(1);
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_TRUE(shown);
    // The orange fish: canvas (-200, 50) in a 640 x 360 picture 60 pixels down.
    const int x = 320 - 200 / 3, y = 60 + 180 - 50 / 3;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format,
               &r, &g, &b);
    EXPECT_GT(r, 200);
    EXPECT_LT(b, 60);
}

}  // namespace
}  // namespace ff::sdl
