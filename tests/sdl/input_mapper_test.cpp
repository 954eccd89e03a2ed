// SDL events to the engine's one pointer and its keys: what a real mouse, a real touch
// screen and the window manager send, frame by frame.
#include "platform/sdl/input_mapper.h"

#include <SDL_touch.h>
#include <gtest/gtest.h>

namespace ff::sdl {
namespace {

// With which left at 0 the event comes from an ordinary mouse. SDL_TOUCH_MOUSEID marks one that
// SDL made from a touch, which the mapper has to drop.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1 with y down, so 0.25 across
// 1920 pixels is 480. The device SDL_MOUSE_TOUCHID marks a touch that SDL made from a mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sends further SDL_KEYDOWN events with repeat set while a key stays down. The mapper treats
// them differently for held keys and for scrolling, so tests must be able to send both kinds.
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event wheel(int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// One mapper and one input live through all frames of a test, so a press in one frame() call is
// still held in the next until its release is fed. The notices pile up over the frames too.
class InputMapperTest : public ::testing::Test {
  protected:
    // A 1920 x 1080 window: screen y is the window's from the bottom.
    void SetUp() override { mapper.setWindow(1920, 1080, 1920, 1080, Viewport::fit(1920, 1080)); }

    // Feeds events, then runs one frame's worth of input.
    void frame(std::initializer_list<SDL_Event> events) {
        // The whole batch is handled before the single apply(), as when several events arrive
        // between two frames. A press and its release in one batch therefore need a second, empty
        // frame to show up as let go.
        for (const SDL_Event& e : events) mapper.handle(e, notices);
        mapper.apply(input);
        held.push_back(input.held);
    }

    InputMapper mapper;
    InputState input;
    std::vector<Notice> notices;
    std::vector<bool> held;  // per frame
};

// A mouse position means the middle of its pixel, hence the halves: x is 100 + 0.5, and y, counted
// from the bottom, is 1080 - 1000.5 = 79.5. The move to 980 gives 1080 - 980.5 = 99.5.
TEST_F(InputMapperTest, AMouseClickMovesAndHoldsThePointer) {
    frame({mouseMove(100, 1000), mouseButton(true, 100, 1000)});
    EXPECT_EQ(input.pointer, Vec2(100.5f, 79.5f));
    frame({mouseMove(300, 980)});
    EXPECT_EQ(input.pointer, Vec2(300.5f, 99.5f));
    frame({mouseButton(false, 300, 980)});
    EXPECT_EQ(held, (std::vector<bool>{true, true, false}));
}

// The press must not vanish because its release came before the frame was read. The first frame
// shows it held at its own place, and the later move and release wait for the next frame, which is
// fed no events.
TEST_F(InputMapperTest, APressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
    frame({mouseButton(true, 10, 10), mouseMove(50, 10), mouseButton(false, 50, 10)});
    EXPECT_EQ(input.pointer, Vec2(10.5f, 1069.5f)) << "the press lands where it went down";
    frame({});
    EXPECT_EQ(held, (std::vector<bool>{true, false}));
    EXPECT_EQ(input.pointer, Vec2(50.5f, 1069.5f));
}

TEST_F(InputMapperTest, ATouchIsOnePressNotAlsoTheMouseSdlMakesOfIt) {
    // The finger lands at exactly (960, 540), while the mouse event would give (960.5, 539.5), so
    // the position also shows which of the two was taken.
    frame({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mouseButton(true, 960, 540, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(input.pointer, Vec2(960, 540));
    frame({finger(SDL_FINGERUP, 7, 0.5f, 0.5f), mouseButton(false, 960, 540, SDL_TOUCH_MOUSEID),
           mouseMove(960, 540, SDL_TOUCH_MOUSEID)});
    frame({});
    EXPECT_EQ(held, (std::vector<bool>{true, false, false}));
}

// The first finger down owns the pointer until that same finger lifts. Other fingers and the mouse
// neither move it nor release it, so it stays at 0.25 * 1920 = 480 throughout the second frame.
TEST_F(InputMapperTest, OnlyTheFirstOfSeveralPointersCounts) {
    frame({finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f)});
    frame({finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f), finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f),
           mouseButton(true, 5, 5)});
    EXPECT_EQ(input.pointer, Vec2(480, 540)) << "a second finger and the mouse are ignored";
    frame({finger(SDL_FINGERUP, 2, 0.8f, 0.5f), mouseButton(false, 5, 5)});
    EXPECT_TRUE(input.held) << "lifting the second finger does not release the first";
    frame({finger(SDL_FINGERUP, 1, 0.3f, 0.5f)});
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, false}));
}

TEST_F(InputMapperTest, MouseEventsMadeFromAMouseAreNotTakenForTouchesNorOtherButtonsForTheLeft) {
    frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
           mouseButton(true, 1, 1, 0, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(input.held);
}

// The 16:9 canvas is 2560 x 1440 pixels here, leaving (2048 - 1440) / 2 = 304 pixels, or 152
// points, on each side. The click's middle (0.5, 871.5) doubles to (1, 1743), which is 2048 - 1743
// = 305 from the bottom and 1 above the lower bar.
TEST_F(InputMapperTest, HiDpiAndLetterboxedWindowsReportDrawnAreaPixels) {
    // A 1280 x 1024-point window drawn with twice the pixels: bars of 152
    // points above and below the canvas.
    mapper.setWindow(1280, 1024, 2560, 2048, Viewport::fit(2560, 2048));
    frame({mouseButton(true, 0, 871)});
    EXPECT_EQ(input.pointer, Vec2(1, 1));
    frame({finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    EXPECT_EQ(input.pointer, Vec2(1, 1)) << "the finger waits while the mouse holds the pointer";
}

SDL_Event keyUp(SDL_Keycode sym) {
    SDL_Event e = key(sym);
    e.type = SDL_KEYUP;
    return e;
}

// The pad helpers all use the same device number, so that padRemoved() takes away the very gamepad
// whose keys are held.
SDL_Event padButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 7;
    e.cbutton.button = button;
    return e;
}

// SDL's stick axes run from -32768 to 32767 and grow to the right and downward, so a positive
// LEFTY means Key::Down.
SDL_Event padStick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

SDL_Event padRemoved() {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 7;
    return e;
}

TEST_F(InputMapperTest, KeysAndGamepadButtonsAreTheEnginesKeys) {
    struct Case {
        SDL_Event event;
        Key key;
    } cases[] = {
        {key(SDLK_ESCAPE), Key::Escape},
        {key(SDLK_AC_BACK), Key::Escape},
        {key(SDLK_BACKSPACE), Key::Backspace},
        {key(SDLK_LEFT), Key::Left},
        {key(SDLK_TAB), Key::Tab},
        {key(SDLK_RSHIFT), Key::Shift},
        {key(SDLK_KP_ENTER), Key::Enter},
        {key(SDLK_SPACE), Key::Space},
        {padButton(SDL_CONTROLLER_BUTTON_A, true), Key::Enter},
        {padButton(SDL_CONTROLLER_BUTTON_B, true), Key::Escape},
        {padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true), Key::Up},
        {padStick(SDL_CONTROLLER_AXIS_LEFTY, 30000), Key::Down},
    };
    // A new mapper and input for each case keep earlier keys from staying held. Comparing the
    // whole mask shows that the event sets its own key's bit and no other.
    for (const Case& c : cases) {
        InputMapper fresh;
        InputState in;
        fresh.handle(c.event, notices);
        fresh.apply(in);
        EXPECT_EQ(in.keys, 1u << static_cast<int>(c.key)) << static_cast<int>(c.key);
    }
}

// The key up in the same batch is put off by one frame, so the tap is seen once. The last frame
// sends a repeat with no fresh press before it, and that must not hold the key.
TEST_F(InputMapperTest, AKeyTappedBetweenFramesIsHeldForOneFrameAndRepeatsAreNoPresses) {
    std::vector<bool> enter;
    auto note = [&] { enter.push_back(input.keyHeld(Key::Enter)); };
    frame({key(SDLK_RETURN), keyUp(SDLK_RETURN)});
    note();
    frame({});
    note();
    frame({key(SDLK_RETURN, true)});
    note();
    EXPECT_EQ(enter, (std::vector<bool>{true, false, false}));
}

// A third of the full range is about 10922, so -12000 presses Left. At -9000 it stays held
// although that is short of a third: letting go needs a smaller value than pressing, which keeps a
// stick near the limit from flickering.
TEST_F(InputMapperTest, TheStickPointsPastAThirdAndAGoneGamepadLetsGoOfItsKeys) {
    frame({padStick(SDL_CONTROLLER_AXIS_LEFTX, -12000)});
    EXPECT_TRUE(input.keyHeld(Key::Left));
    frame({padStick(SDL_CONTROLLER_AXIS_LEFTX, -9000)});
    EXPECT_TRUE(input.keyHeld(Key::Left)) << "it rests only well back toward the middle";
    frame({padStick(SDL_CONTROLLER_AXIS_LEFTX, -2000)});
    EXPECT_FALSE(input.keyHeld(Key::Left));
    // The stick holds Right and the A button holds Enter, next to Space from the keyboard.
    // Removing the pad must clear the first two, since no release will come for them.
    frame({padStick(SDL_CONTROLLER_AXIS_LEFTX, 20000), padButton(SDL_CONTROLLER_BUTTON_A, true),
           key(SDLK_SPACE)});
    frame({padRemoved()});
    EXPECT_EQ(input.keys, 1u << static_cast<int>(Key::Space)) << "the keyboard's key stays";
    EXPECT_TRUE(notices.empty()) << "nothing pauses";
}

TEST_F(InputMapperTest, TheWheelAndTheArrowAndPageKeysScrollLines) {
    struct Case {
        std::initializer_list<SDL_Event> events;
        float lines;  // > 0: up
    } cases[] = {
        {{wheel(1)}, 1},
        {{wheel(-2)}, -2},
        {{wheel(1, true)}, -1},                   // "natural" scrolling reports the other way round
        {{key(SDLK_UP), key(SDLK_UP, true)}, 2},  // a held key keeps scrolling
        {{key(SDLK_DOWN)}, -1},
        {{key(SDLK_PAGEDOWN)}, -kPageLines},
        {{key(SDLK_PAGEUP), key(SDLK_DOWN)}, kPageLines - 1},
        {{key(SDLK_SPACE)}, 0},
    };
    // The mapper is shared by the cases and no key up is sent, so Up stays held after its case.
    // The exact counts later on hold because lines come from key events, repeats included, and not
    // from held keys. scrollPending adds up within a batch, as in a page up less one line, and is
    // reset here between cases.
    for (const Case& c : cases) {
        input.scrollPending = 0;
        frame(c.events);
        EXPECT_EQ(input.scrollPending, c.lines);
        EXPECT_FALSE(input.cancelPressed);
    }
}

// Minimizing twice or gaining focus twice gives one notice each, because only a change is
// reported. Losing focus alone does not pause; that comes from the minimizing. The order of the
// notices follows the events.
TEST_F(InputMapperTest, WindowEventsBecomeFocusPauseAndQuitNoticesWithoutRepeats) {
    frame({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
           window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
           window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
           key(SDLK_F11), window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_EQ(notices,
              (std::vector<Notice>{Notice::FocusLost, Notice::Paused, Notice::Resumed,
                                   Notice::FocusGained, Notice::ToggleFullscreen, Notice::Quit}));
}

// A phone's app, or a browser tab, put in the background pauses until it is
// back in front.
TEST_F(InputMapperTest, AnAppInTheBackgroundPausesUntilItIsBackInFront) {
    // The second "away" changes nothing, so a single Paused is matched by a single Resumed.
    SDL_Event away{}, back{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    back.type = SDL_APP_DIDENTERFOREGROUND;
    frame({away, away, back});
    EXPECT_EQ(notices, (std::vector<Notice>{Notice::Paused, Notice::Resumed}));
}

}  // namespace
}  // namespace ff::sdl
