/*
 * Loads a cleaning scene into a headless game and plays a bucket tool through it with finger
 * moves. open() has to come first, since it creates the game and sets the tool path that the
 * lookups and gestures rely on. The gestures build on one another: dragOnto makes one contact,
 * startLoad and load add the release and the wait, and playUse repeats loads for a whole use. The
 * screens at which a tool comes in are taken from the current tool case.
 */
#include "bucket_tool_scene.h"

#include "cleaning/cleaning_manager.h"
#include "cleaning/register.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ff::test {

namespace {
constexpr int kContactFrames = 30;
constexpr float kNextScreenWait = 2.3f;  // seconds: the flow goes on 2.2 s after the last load
}  // namespace

void BucketToolTest::open(const ToolCase& tool, const std::string& scene) {
    registerCleaningTypes();
    // Cleared before the load, so lines logged by the scene's start are still there for a test to
    // read.
    Log::clear();
    current = tool;
    toolPath = std::string("Canvas/PlayerObjects/") + tool.name;
    h = std::make_unique<Headless>(dir.path(), 1, assetRoots("cleaning/fixtures"));
    ASSERT_TRUE(h->load(scene.empty() ? tool.name : scene));
    h->frames(1);
}

Node* BucketToolTest::find(const std::string& path) const {
    // "Canvas/InsideTank" splits into the root "Canvas" and the rest "InsideTank". Without a slash
    // the whole path names the root.
    std::size_t slash = path.find('/');
    Node* root = h->engine().find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->find(path.substr(slash + 1));
}

BucketTool& BucketToolTest::tool() const {
    return *toolNode().get<BucketTool>();
}

Animator& BucketToolTest::animator() const {
    return *toolNode().child(std::size_t{0})->get<Animator>();
}

Animator& BucketToolTest::bigBucket() const {
    return *find(kBigBucket)->get<Animator>();
}

CleaningManager& BucketToolTest::manager() const {
    return *find("CleaningManager")->get<CleaningManager>();
}

std::string BucketToolTest::picture() const {
    return find(std::string(kBigBucket) + "/Picture")->get<Image>()->sprite.name;
}

int BucketToolTest::sortingOrder() const {
    return toolNode().get<Canvas>()->sortingOrder;
}

Vec2 BucketToolTest::toolOnScreen() const {
    Vec3 s = Camera::worldToScreen(toolNode().position());
    return {s.x, s.y};
}

// nextScreenIndex is one past the last screen shown, so the loop ends with `index` shown. It can't
// go back: if that screen has already passed, nothing happens.
void BucketToolTest::bringScreen(int index) {
    while (manager().nextScreenIndex() <= index) manager().activateNextScreen();
}

void BucketToolTest::bringFirstUse() {
    bringScreen(current.firstScreen);
}

void BucketToolTest::bringSecondUse() {
    bringFirstUse();
    playUse(true);
    bringScreen(current.secondScreen);
}

bool BucketToolTest::dragOnto(const std::string& place) {
    // A change in the play count reveals a new start even when the same animation plays again,
    // which comparing state names would miss.
    unsigned plays = animator().playCount();
    h->pressOn(toolPath);
    for (int frame = 0; frame < kContactFrames; ++frame) {
        // Noted before every frame, so on success it holds the position from just before the frame
        // in which the animation started.
        loadStart = toolNode().position();
        if (frame == 0)
            h->moveTo(place);
        else
            h->frames(1);
        if (animator().playCount() != plays) return true;
    }
    return false;
}

void BucketToolTest::startLoad(const std::string& place) {
    EXPECT_TRUE(dragOnto(place)) << "no load at " << place;
    h->release();
}

void BucketToolTest::load(const std::string& place, float seconds) {
    startLoad(place);
    h->seconds(seconds);
}

void BucketToolTest::playUse(bool firstUse) {
    // Going through n pictures takes n - 1 steps; six pictures, for example, need five loads.
    int loads = static_cast<int>(tool().bucketSprites.size()) - 1;
    for (int i = 0; i < loads; ++i) {
        // Each round is a fetch at the source followed by a pour at the destination. The second
        // use swaps the two places.
        load(firstUse ? kTank : kBigBucket);
        load(firstUse ? kBigBucket : kTank);
    }
    h->seconds(kNextScreenWait);
}

std::vector<std::string> BucketToolTest::infoLines() {
    std::vector<std::string> out;
    for (const Log::Line& line : Log::lines())
        if (line.level == Log::Level::Info) out.push_back(line.text);
    return out;
}

}  // namespace ff::test
