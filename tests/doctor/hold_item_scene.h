#pragma once
// The hold-over tools' fixture scenes, played through the
// headless driver: four patient spots shared by a cream (held two seconds
// over each of two spots, fading them) and a bandage that may only go on a
// creamed spot (dropped once, its dependent); a rubbing sponge for one or
// two of three rashes; a patient face, done marks, the coin label and the
// dialog pop-up; three finished tools finish the patient. "HoldItemDrops"
// has drop tools only: timed work with the clock, a pop-up per target, a
// tool that goes to its spot, and a kit whose panel holds two sub-tools.
#include <cstdint>
#include <string>

#include "doctor/hold_item_over_item.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {

class HoldItemScene {
  public:
    explicit HoldItemScene(const std::string& scene = "HoldItemTools", std::uint64_t seed = 1);

    Headless& driver() { return h; }
    // By path from a scene root, inactive nodes included; nullptr if absent.
    Node* at(const std::string& path) const;
    HoldItemOverItem& tool(const std::string& name) const;
    Node& toolNode(const std::string& name) const;
    std::string state(const std::string& animatorPath) const;

    // A tool by name under "Canvas/Tools", or by path.
    std::string toolPath(const std::string& tool) const;
    // Presses on the tool and moves the finger onto `target`, for three
    // frames: the tool follows in one and its contact has begun after the next.
    void holdOver(const std::string& toolName, const Node& target);
    void release() {
        h.release();
        h.frames(1);
    }
    // Holds the cream over each of its targets until it is done, then the
    // bandage on each; ends with both tools finished.
    void treatWithCreamAndBandage();
    // Rubs the sponge over each of its rashes until they are done.
    void rubWithSponge();
    // Moves the finger right by `pixels` each frame for `frames` frames.
    void rub(int frames, float pixels);

  private:
    TempDir dir;
    mutable Headless h;  // its lookups are not const
};

}  // namespace ff::test
