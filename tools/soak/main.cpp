// One seeded random run of the game, headless and in process; soak.sh runs
// many of them and checks each. The run starts in a scene (after the splash,
// as the game does), then plays random taps, drags, releases, back presses
// and waits, mostly on nodes that take touches, and ends by pausing the game
// as leaving it does, which saves. It prints the coins the game holds then.
//
// Usage: fin-friends-soak SCENE SEED STEPS DATA_DIR LOG_FILE
// Exit code: 0 played cleanly, 1 the log has warnings (printed on stderr),
// 2 bad arguments or the scene did not start.
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/run.h"
#include "core/global_variables.h"
#include "platform/base/app.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch_receiver.h"

namespace ff::soak {
namespace {

constexpr const char* kFirstScene = "Splash";

bool number(const std::string& s, unsigned long long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= Screen::width() && p.y <= Screen::height();
}

// Screen points of the nodes a finger could act on now: buttons, touch
// receivers, scroll views and trigger areas (the draggable tools and fish).
std::vector<Vec2> touchablePoints(const Engine& engine) {
    std::vector<Vec2> points;
    for (const DrawItem& item : drawOrder(engine)) {
        if (!item.receivesTouches || !item.interactable) continue;
        const Node& n = *item.node;
        const bool touchable = n.get<Button>() || n.get<TouchReceiver>() || n.get<ScrollView>() ||
                               n.get<TriggerArea>();
        const Vec2 p = Headless::screenPointOf(n);
        if (touchable && onScreen(p)) points.push_back(p);
    }
    return points;
}

class Player {
  public:
    Player(Headless& h, std::uint64_t seed) : h_(h), rng_(seed) {}

    void step() {
        const int roll = uniform(0, 99);
        if (roll < 40)
            tap(target());
        else if (roll < 60)
            drag(target(), anywhere());
        else if (roll < 68)
            tap(anywhere());
        else if (roll < 73)
            h_.back();
        else if (roll < 80)
            hold(target());
        else
            h_.seconds(static_cast<float>(uniform(1, 30)) / 10);
    }

  private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Vec2 anywhere() {
        // Now and then past the screen's edge, as a finger leaving the window.
        const float margin = uniform(0, 9) == 0 ? 300.0f : 0.0f;
        return {
            static_cast<float>(uniform(0, Screen::width() + 2 * static_cast<int>(margin))) - margin,
            static_cast<float>(uniform(0, Screen::height() + 2 * static_cast<int>(margin))) -
                margin};
    }
    Vec2 target() {
        const std::vector<Vec2> points = touchablePoints(h_.engine());
        if (points.empty()) return anywhere();
        return points[static_cast<std::size_t>(uniform(0, static_cast<int>(points.size()) - 1))];
    }
    void tap(Vec2 p) {
        h_.tap(p);
        h_.frames(uniform(1, 20));
    }
    void drag(Vec2 from, Vec2 to) {
        h_.press(from);
        h_.frames(1);
        const int moves = uniform(2, 30);
        for (int i = 1; i <= moves; ++i) {
            h_.moveTo(from + (to - from) * (static_cast<float>(i) / moves));
            h_.frames(1);
        }
        h_.frames(uniform(0, 60));
        h_.release();
        h_.frames(1);
    }
    void hold(Vec2 p) {
        h_.press(p);
        h_.seconds(static_cast<float>(uniform(1, 40)) / 10);
        h_.release();
        h_.frames(1);
    }

    Headless& h_;
    std::mt19937_64 rng_;
};

// The splash makes the long-lived objects; another scene comes after it.
bool start(Headless& h, const std::string& scene) {
    if (!h.load(kFirstScene)) return false;
    if (scene == kFirstScene) return true;
    h.frames(1);
    return h.load(scene);
}

int run(const std::vector<std::string>& args) {
    unsigned long long seed = 0, steps = 0;
    if (args.size() != 5 || !number(args[1], seed) || !number(args[2], steps)) {
        std::fputs("usage: fin-friends-soak SCENE SEED STEPS DATA_DIR LOG_FILE\n", stderr);
        return 2;
    }
    const std::string& scene = args[0];
    registerGameTypes();
    if (!Log::setFile(args[4])) {
        std::fprintf(stderr, "fin-friends-soak: cannot write %s\n", args[4].c_str());
        return 2;
    }
    int code = 0;
    {
        Headless h(args[3], seed);
        if (!start(h, scene)) {
            std::fprintf(stderr, "fin-friends-soak: %s did not start\n", scene.c_str());
            return 2;
        }
        Player player(h, seed);
        for (unsigned long long i = 0; i < steps && !App::quitRequested(); ++i) player.step();
        h.seconds(1);
        h.pause(true);
        std::printf("coins %d\n", GlobalVariables::coins);
        for (const Log::Line& line : Log::lines()) {
            if (line.level != Log::Level::Warning) continue;
            std::fprintf(stderr, "warning: %s\n", line.text.c_str());
            code = 1;
        }
    }
    Log::setFile("");
    return code;
}

}  // namespace
}  // namespace ff::soak

int main(int argc, char** argv) {
    return ff::soak::run(std::vector<std::string>(argv + 1, argv + argc));
}
