/*
 * Keeps the held keys as bit masks, one for the keyboard and one per gamepad, and merges them once
 * per frame. handle() translates an event with keyOf() or stick() and changes the mask of the
 * device it came from through set(), which also notes presses in tapped_. apply() joins the masks
 * with tapped_ and then clears tapped_, so it should run once per frame, after that frame's
 * events. Separate masks let a gamepad vanish without touching what the others hold.
 */
#include "platform/sdl/key_mapper.h"

#include <optional>

namespace ff::sdl {
namespace {

// One bit per key in 32, so a Key's value has to stay below 32.
constexpr std::uint32_t bit(Key k) {
    return 1u << static_cast<int>(k);
}

// Past a third of the stick's travel it points; back under a quarter it rests.
constexpr int kStickOn = 11000;
constexpr int kStickOff = 8000;

std::optional<Key> keyOf(const SDL_Keysym& k) {
    switch (k.sym) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            break;
    }
    // The back key is also known by its place on the keyboard, for when its key code is a
    // different one.
    if (k.scancode == SDL_SCANCODE_AC_BACK) return Key::Escape;
    return std::nullopt;
}

std::optional<Key> keyOf(std::uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Enter;
        // One big button of a switch interface often comes as X or Y.
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::Space;
        // The shoulders step through the focus's targets (left: backwards).
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        // Both give plain Tab here; handle() adds Shift for the left one.
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Tab;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyMapper::~KeyMapper() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

// A release clears the key in `keys` but not in tapped_: Enter pressed and released between two
// frames is gone from keyboard_, yet apply() still reports it once.
void KeyMapper::set(std::uint32_t& keys, Key key, bool held) {
    if (held) {
        keys |= bit(key);
        tapped_ |= bit(key);
    } else {
        keys &= ~bit(key);
    }
}

// Each axis drives two opposite keys. Moving right from rest, 9000 does nothing, 12000 sets Right,
// 9000 then keeps it and 7000 lets it go, so a stick trembling near one threshold does not press
// again and again. A swing to -12000 clears Right and sets Left in the same call.
void KeyMapper::stick(SDL_JoystickID pad, std::uint8_t axis, std::int16_t value) {
    Key less, more;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        less = Key::Left;
        more = Key::Right;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        less = Key::Up;  // the stick's y grows downwards
        more = Key::Down;
    } else {
        return;
    }
    std::uint32_t& keys = padKeys_[pad];
    const int v = value;
    // Once pointing, it keeps pointing until well back toward the middle.
    set(keys, less, v < -kStickOn || (v < -kStickOff && (keys & bit(less))));
    set(keys, more, v > kStickOn || (v > kStickOff && (keys & bit(more))));
}

bool KeyMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat counts as handled, but the key is already held and must not look like a new
            // press.
            if (e.key.repeat) return true;
            if (auto k = keyOf(e.key.keysym)) set(keyboard_, *k, e.type == SDL_KEYDOWN);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while the later events carry the instance id, so the
            // gamepad is filed under the latter.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            padKeys_.erase(e.cdevice.which);  // its keys let go; the game goes on
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Shift and Tab change in the same event, so no frame sees the Tab of a left shoulder
            // press without its Shift.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER)
                set(padKeys_[e.cbutton.which], Key::Shift, e.type == SDL_CONTROLLERBUTTONDOWN);
            if (auto k = keyOf(e.cbutton.button))
                set(padKeys_[e.cbutton.which], *k, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            stick(e.caxis.which, e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

void KeyMapper::apply(InputState& input) {
    std::uint32_t held = keyboard_ | tapped_;
    // A key stays held as long as one device holds it, whatever the others release.
    for (const auto& [pad, keys] : padKeys_) held |= keys;
    input.keys = held;
    tapped_ = 0;
}

}  // namespace ff::sdl
