#pragma once
// Keyboard keys and gamepad buttons as the engine's keys (input.h): arrows,
// Tab and Shift move the focus (a gamepad's stick and d-pad, its shoulders
// Tab and Shift+Tab); Enter, Space and the gamepad's A press;
// Escape, Backspace, the back key and B go back. Gamepads are opened when
// they are connected, before or during play; one that goes away lets go of
// its keys and nothing else changes.
#include <cstdint>
#include <map>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "platform/base/input.h"

namespace ff::sdl {

class KeyMapper {
  public:
    KeyMapper() = default;
    KeyMapper(const KeyMapper&) = delete;
    KeyMapper& operator=(const KeyMapper&) = delete;
    ~KeyMapper();

    // True when the event was a key or a gamepad's.
    bool handle(const SDL_Event& event);
    // Once per frame: the held keys, and a key pressed and released since
    // the last frame held for this one, so no tap is lost.
    void apply(InputState& input);

  private:
    void set(std::uint32_t& keys, Key key, bool held);
    void stick(SDL_JoystickID pad, std::uint8_t axis, std::int16_t value);

    std::uint32_t keyboard_ = 0;  // held on the keyboard
    std::uint32_t tapped_ = 0;    // went down since the last frame
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, std::uint32_t> padKeys_;  // held by each gamepad
};

}  // namespace ff::sdl
