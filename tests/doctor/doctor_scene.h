#pragma once
// The real doctor scene, played headless the way a child plays it: swipe
// the carousel to a patient and tap it, drag each tool by its path onto
// each of its chosen targets and hold, rub, tap or let go there, pick
// pop-up choices and play the mini-games.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {

class DoctorScene {
  public:
    static constexpr const char* kTools = "Canvas/InnerItems/";
    static constexpr const char* kPanels = "Canvas/Panels/";

    explicit DoctorScene(std::uint64_t seed, const std::vector<std::string>& roots = assetRoots());

    Headless& driver() { return *h; }
    const TempDir& dataDir() const { return dir; }
    // An active node; fails the test (and throws) when it is not there.
    Node& at(const std::string& path) const;
    // The chosen targets of a tool under "Canvas/InnerItems".
    std::vector<Node*> targetsOf(const std::string& tool) const;
    int played(const std::string& clip) const;
    // The sound manager's source of that name is still sounding.
    bool sounding(const std::string& sound) const;

    // Swipes the carousel one character at a time until patient `number`
    // (1 to the carousel's length) is centred, then taps its card.
    void choosePatient(int number);
    // Carries `tool` (a path) onto `target` and keeps it there `seconds`
    // before letting go; rubbing moves the finger right and back meanwhile.
    void holdOn(const std::string& tool, const Node& target, float seconds);
    void rubOn(const std::string& tool, const Node& target, float seconds);
    // Carries `tool` onto `target` and lets go at once.
    void dropOn(const std::string& tool, const Node& target);
    void tap(const std::string& path);
    // Plays the sewing panel: each thread from its first collider to its
    // second, then the close button if the board is still open.
    void sewWound();
    // The medicine kit on each wound it chose, its panel played through.
    void dressWounds();
    // Patient 1's sponge, cream and plaster box, up to the plaster's choice.
    void treatClownfish();

    // The end of a patient as the player sees it (the coins now `total`),
    // and the award in the save file once the game is paused.
    void expectPatientDone(int total = 55);
    // Pauses the game, which saves, and reads the coins back from the file.
    void expectCoinsSaved(int coins);

  private:
    void carry(const std::string& tool, const Node& target);

    TempDir dir;
    std::unique_ptr<Headless> h;
};

}  // namespace ff::test
