// The static service facades, all backed by the current engine.
#include <algorithm>
#include <cmath>

#include "platform/base/input.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace ff {
namespace {
// Looked up on each call instead of being kept, so the facades follow whichever engine is current.
Clock& clock() {
    return Engine::current().clock();
}
InputState& input() {
    return Engine::current().input();
}
ScreenState& screen() {
    return Engine::current().screen();
}
std::mt19937& gen() {
    return Engine::current().random().engine;
}

// Uniform in [0, 1] with both ends reachable.
double unitClosed() {
    // The generator yields 0 to max() inclusive, so dividing by max() itself makes exactly 1.0
    // possible.
    return static_cast<double>(gen()()) / static_cast<double>(std::mt19937::max());
}
}  // namespace

float Time::deltaTime() {
    // Gives the fixed step during physics, so code that multiplies by deltaTime() integrates
    // correctly from either kind of call.
    return clock().inPhysicsStep ? clock().fixedDelta : clock().delta;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDelta;
}
float Time::fixedDeltaTime() {
    return clock().fixedDelta;
}
void Time::setFixedDeltaTime(float seconds) {
    // Zero and negative steps are ignored and the previous step stays.
    if (seconds > 0) clock().fixedDelta = seconds;
}
double Time::time() {
    return clock().time;
}
float Time::timeScale() {
    return clock().scale;
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stand still but is not set to run backwards.
    clock().scale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() {
    return clock().frame;
}
float Time::ambientPace() {
    return clock().ambientPace;
}

float Random::range(float a, float b) {
    return static_cast<float>(a + (b - a) * unitClosed());
}

int Random::range(int a, int b) {
    // Includes a and excludes b, in either direction: (0, 3) gives 0, 1 or 2 and (3, 0) gives 3, 2
    // or 1. Equal ends return early because the distribution needs its lower bound at or below its
    // upper one.
    if (a == b) return a;
    if (a < b) return std::uniform_int_distribution<int>(a, b - 1)(gen());
    return std::uniform_int_distribution<int>(b + 1, a)(gen());
}

float Random::value() {
    return static_cast<float>(unitClosed());
}
void Random::seed(std::uint64_t seed) {
    // The generator uses the seed modulo 2^32, so seeds 1 and 4294967297 start the same sequence.
    gen().seed(static_cast<std::mt19937::result_type>(seed));
}

std::optional<Key> keyNamed(std::string_view name) {
    // The position in this table is cast to Key, so the order must match the enum's. Names match
    // exactly, including case.
    static constexpr std::string_view kNames[kKeyCount] = {
        "Left", "Right", "Up", "Down", "Tab", "Shift", "Enter", "Space", "Escape", "Backspace"};
    for (int i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

Vec2 Input::mousePosition() {
    return input().pointer;
}
bool Input::getMouseButtonDown(int button) {
    return button == 0 && input().wentDown;
}
bool Input::getMouseButton(int button) {
    return button == 0 && input().held;
}
bool Input::getMouseButtonUp(int button) {
    return button == 0 && input().wentUp;
}
float Input::getAxis(std::string_view axis) {
    if (axis == "Mouse X") return input().axes.x;
    if (axis == "Mouse Y") return input().axes.y;
    return 0;
}
bool Input::getButtonDown(std::string_view button) {
    return button == "Cancel" && input().cancelThisFrame;
}
float Input::scrollLines() {
    return input().scrollThisFrame;
}
bool Input::multiTouchEnabled() {
    return input().multiTouch;
}
void Input::setMultiTouchEnabled(bool on) {
    input().multiTouch = on;
}

int Screen::width() {
    return screen().width;
}
int Screen::height() {
    return screen().height;
}
void Screen::setSize(int w, int h) {
    screen().width = w;
    screen().height = h;
}
Vec2 Screen::clamp(Vec2 p) {
    // Both ends are included, so x can equal width() itself.
    return {std::clamp(p.x, 0.0f, static_cast<float>(width())),
            std::clamp(p.y, 0.0f, static_cast<float>(height()))};
}
int Screen::sleepTimeout() {
    return screen().sleepTimeout;
}
void Screen::setSleepTimeout(int seconds) {
    screen().sleepTimeout = seconds;
}

Vec3 Camera::screenToWorld(Vec3 s) {
    // The world origin lies at the screen's centre, and the height alone sets the scale for both
    // axes. At 800 x 600, pixel (400, 300) maps to (0, 0). z passes through unchanged.
    float unitsPerPixel = kWorldHeight / static_cast<float>(Screen::height());
    return {(s.x - Screen::width() * 0.5f) * unitsPerPixel,
            (s.y - Screen::height() * 0.5f) * unitsPerPixel, s.z};
}

Vec3 Camera::worldToScreen(Vec3 w) {
    // The inverse of screenToWorld(); the two must change together.
    float pixelsPerUnit = static_cast<float>(Screen::height()) / kWorldHeight;
    return {w.x * pixelsPerUnit + Screen::width() * 0.5f,
            w.y * pixelsPerUnit + Screen::height() * 0.5f, w.z};
}

}  // namespace ff
