#pragma once
// A bucket tool's fixture scene (Shovel.json, WaterBucket.json), played the
// way a player would: the flow brings the tool in, the finger presses on it
// and drags it onto the tank or the big bucket. The fixtures' animations
// call no hooks, so tests set the flags the hooks would set.
//
// Both scenes: the tank "Canvas/InsideTank" (700 x 500) with its
// "ColliderHolder", the big bucket "Canvas/PlayerObjects/Bucket" with its
// picture "Picture", the tool arriving at (0, -300) under PlayerObjects with
// draggingSpeed 15 (it covers half the way to the finger per frame) and
// sorting order 6, and the hand "Canvas/CleaningTutorial".
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cleaning/bucket_tool.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace ff {
class Animator;
class CleaningManager;
}  // namespace ff

namespace ff::test {

struct ToolCase {
    const char* name;  // the tool's node and type, and its scene
    int firstScreen;   // the flow's screens of its two uses
    int secondScreen;
};
inline constexpr ToolCase kShovel{"Shovel", 3, 6};
inline constexpr ToolCase kWaterBucket{"WaterBucket", 1, 8};
inline void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class BucketToolTest : public ::testing::Test {
  protected:
    static constexpr const char* kTank = "Canvas/InsideTank/ColliderHolder";
    static constexpr const char* kBigBucket = "Canvas/PlayerObjects/Bucket";

    // Loads the tool's scene (or `scene`) and runs its first frame.
    void open(const ToolCase& tool, const std::string& scene = {});

    // By path from a scene root, inactive nodes included.
    Node* find(const std::string& path) const;
    Node& toolNode() const { return *find(toolPath); }
    BucketTool& tool() const;
    Animator& animator() const;  // on the tool's first child
    Animator& bigBucket() const;
    CleaningManager& manager() const;
    // The sprite name on the big bucket's picture.
    std::string picture() const;
    int sortingOrder() const;
    // The tool's centre in screen pixels.
    Vec2 toolOnScreen() const;

    // Lets the flow show the screens up to `index`.
    void bringScreen(int index);
    // Brings the tool for its first use, or plays that use to its end and
    // brings the tool again.
    void bringFirstUse();
    void bringSecondUse();
    // Presses on the tool and moves the finger onto the node `place`, then
    // holds it there until the tool starts an animation (true) or 30 frames
    // have passed (false). The finger stays down;
    // `loadStart` is where the tool was when the contact began.
    bool dragOnto(const std::string& place);
    // dragOnto, expecting the load to start, and lift the finger.
    void startLoad(const std::string& place);
    // startLoad, then wait `seconds` for the animation.
    void load(const std::string& place, float seconds = 1.0f);
    // Every load of the current use, then the wait for the flow's next screen.
    void playUse(bool firstUse);

    // Only the info lines of the log, since it was last cleared.
    static std::vector<std::string> infoLines();

    TempDir dir;
    std::unique_ptr<Headless> h;
    ToolCase current{};
    std::string toolPath;
    Vec3 loadStart{0, 0, 0};
};

}  // namespace ff::test
