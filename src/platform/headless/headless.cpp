/*
 * Drives an engine by writing its input state and then running frames of a fixed length. Each
 * input call sets its fields first and runs one frame afterwards, so the engine has seen the
 * change when the call returns. The versions that take a path look up the node, turn it into a
 * screen point and go on through the point versions.
 */
#include "platform/headless/headless.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/setup/register.h"

namespace ff {

Headless::Headless(std::string dataDir, std::uint64_t seed, std::vector<std::string> assetRoots,
                   float frameTime)
    : frameTime_(frameTime) {
    // Comes before the engine so that component types are known by name when a scene loads;
    // repeating it for a second Headless is harmless.
    registerPlatformTypes();
    EngineConfig cfg;
    cfg.dataDir = std::move(dataDir);
    cfg.seed = seed;
    cfg.assetRoots = std::move(assetRoots);
    cfg.headless = true;
    engine_ = std::make_unique<Engine>(cfg);
}

Headless::~Headless() = default;

void Headless::frames(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame(frameTime_);
}

void Headless::seconds(float s) {
    // The small slack absorbs rounding: a sum of frame times that ends a hair below the target
    // does not cost an extra frame.
    double end = engine_->clock().time + s - 1e-6;
    while (engine_->clock().time < end) engine_->runFrame(frameTime_);
}

Node* Headless::node(std::string_view path) const {
    return engine_->find(path);
}

Vec2 Headless::screenPointOf(std::string_view path) const {
    Node* n = node(path);
    return n ? ff::screenPointOf(*n) : Vec2{-1, -1};
}

void Headless::press(Vec2 screen) {
    engine_->input().pointer = screen;
    engine_->input().held = true;
    frames(1);
}

bool Headless::pressOn(std::string_view path) {
    Node* n = node(path);
    if (!n) {
        Log::warning("Headless: no node " + std::string(path));
        return false;
    }
    press(ff::screenPointOf(*n));
    return true;
}

void Headless::moveTo(Vec2 screen) {
    engine_->input().pointer = screen;
    frames(1);
}

bool Headless::moveTo(std::string_view path) {
    Node* n = node(path);
    if (!n) return false;
    moveTo(ff::screenPointOf(*n));
    return true;
}

void Headless::release() {
    engine_->input().held = false;
    frames(1);
}

bool Headless::tap(std::string_view path) {
    // A missing node runs no frame at all. Otherwise press and release get a frame each, so the
    // engine sees the pointer held before it is let go.
    if (!pressOn(path)) return false;
    release();
    return true;
}

void Headless::tap(Vec2 screen) {
    press(screen);
    release();
}

void Headless::scroll(float lines) {
    // Adds to whatever is still pending instead of replacing it.
    engine_->input().scrollPending += lines;
    frames(1);
}

void Headless::back() {
    engine_->input().cancelPressed = true;
    frames(1);
}

}  // namespace ff
