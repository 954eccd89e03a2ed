/*
 * Turns the needle's trigger contacts into stitches for the game held in
 * NeedleControls::needleControls. onContactBegin remembers a thread's first collider by name and,
 * when the matching second one follows, hands that collider's parent to stitch. stitch plays the
 * animations, raises the game's count and completes the game once its own check says so.
 */
#include "doctor/needle_script.h"

#include <array>
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/needle_controls.h"
#include "platform/base/log.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"

namespace ff {

namespace {
struct ThreadColliders {
    std::string_view first, second;
};
constexpr std::array<ThreadColliders, 3> kThreadColliders{{
    {"Collider11", "Collider12"},
    {"Collider21", "Collider22"},
    {"Collider31", "Collider32"},
}};
// Indexed by the number of stitches made so far, not by thread: whichever thread is sewn first
// plays "FirstStich".
constexpr std::array<std::string_view, 3> kWoundStates{"FirstStich", "SecondStich", "ThirdStich"};

// The thread's sewn picture shows.
bool sewn(const Node& thread) {
    const Node* picture = thread.child(NeedleControls::kSewnChild);
    const Image* image = picture ? picture->get<Image>() : nullptr;
    return image && image->isActiveAndEnabled();
}
}  // namespace

void NeedleScript::describe(TypeInfo<NeedleScript>& t) {
    t.field("lastColliderName", &NeedleScript::lastColliderName);
}

void NeedleScript::onContactBegin(TriggerArea& other) {
    const std::string& touched = other.name();
    for (const ThreadColliders& c : kThreadColliders) {
        if (touched == c.first) {
            lastColliderName = touched;
            return;
        }
        // A second collider of another thread leaves the memory alone: "Collider11", "Collider22",
        // "Collider12" still sews thread 1.
        if (touched == c.second && lastColliderName == c.first) {
            lastColliderName.clear();
            stitch(other.node()->parent());
            return;
        }
    }
}

void NeedleScript::stitch(Node* thread) {
    NeedleControls* game = NeedleControls::needleControls;
    if (!thread || !game) {
        Log::warning("Needle: a stitch without a thread or a sewing game");
        return;
    }
    if (sewn(*thread)) return;
    int made = game->threadsPatched;
    // With a count of 3 or more there is no wound state left to play, but the thread is still sewn
    // and counted.
    if (made >= 0 && made < static_cast<int>(kWoundStates.size()))
        doctor_nodes::playOn(game->woundAnimationHolder, kWoundStates[made], "the wound");
    doctor_nodes::playOn(thread, "Stiched", thread->name());
    game->threadsPatched += 1;
    if (game->CheckForLevelFinished()) game->GameCompleted();
}

}  // namespace ff
