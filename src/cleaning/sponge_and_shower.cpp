/*
 * Foams and then rinses the stains on the glass, with one component serving as either tool. While
 * a tool touches a stain, each physics step shifts the opacity of the foam, the picture on the
 * stain's first child, and the shower fades the stain's own picture too. Past a threshold the
 * stain is finished, its contact is switched off and the shared CleaningManager::numOfStains drops
 * by one. At zero, leave() plays the exit and schedules SetNextScreen, which switches the tool
 * off.
 */
#include "cleaning/sponge_and_shower.h"

#include <algorithm>
#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/tool_drag.h"
#include "cleaning/tool_part.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kShower{"Shower"};
const SoundName kSoapingGlass{"SoapingGlass"};

}  // namespace

namespace {

constexpr float kFoamedAbove = 0.9f;      // foam opacity that covers a stain
constexpr float kRinsedAtOrBelow = 0.4f;  // foam opacity at which the shower finishes a stain
constexpr float kSpongeAwayDelay = 1.0f;  // seconds from the last stain to the next screen
constexpr float kShowerAwayDelay = 1.3f;
// Applied only while the foam is still at or below kFoamedAbove, and never finishes the stain by
// itself.
constexpr float kLiftOffSteps = 2;  // a lift-off foams as much as two steps of contact

// Colours add and multiply per channel, unclamped.
Color added(Color c, Color d, float times) {
    return {c.r + d.r * times, c.g + d.g * times, c.b + d.b * times, c.a + d.a * times};
}

Color multiplied(Color c, Color m) {
    return {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
}

// The foam is the picture of the stain's first child.
Image* foamOf(const Node& stain) {
    // The typed zero selects the child by index, not by name.
    Node* foam = stain.child(std::size_t{0});
    Image* image = foam ? foam->get<Image>() : nullptr;
    if (!image) Log::warning("SpongeAndShower: no foam picture under " + stain.path());
    return image;
}

void playOnFirstChild(const Node& node, const char* state) {
    Node* holder = node.child(std::size_t{0});
    if (auto* animator = holder ? holder->get<Animator>() : nullptr)
        animator->play(state);
    else
        Log::warning(std::string("SpongeAndShower: no animator for ") + state + " under " +
                     node.path());
}

void stopSoaping() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->stop(kSoapingGlass);
}

}  // namespace

void SpongeAndShower::describe(TypeInfo<SpongeAndShower>& t) {
    t.field("draggingSpeed", &SpongeAndShower::draggingSpeed)
        .field("offsetVector", &SpongeAndShower::offsetVector)
        .field("showerIntensity", &SpongeAndShower::showerIntensity)
        .field("showerParticles", &SpongeAndShower::showerParticles)
        .field("topMarker", &SpongeAndShower::topMarker)
        .method("SetNextScreen", &SpongeAndShower::SetNextScreen)
        .expectsDescendant(kToolPart)
        .expectsNode(CleaningManager::kPath)
        .expectsNode(CleaningManager::kBigBucketPath);
}

bool SpongeAndShower::isSponge() const {
    return node()->name() == "SpongeHolder";
}

bool SpongeAndShower::isShower() const {
    return node()->name() == "ShowerHolder";
}

void SpongeAndShower::onCreate() {
    // Taken once at creation, so a later change of showerIntensity has no effect. The sponge uses
    // the same step as the shower, added instead of subtracted.
    fadeAmount = {0, 0, 0, showerIntensity};
    if (!isSponge() && !isShower())
        Log::warning("SpongeAndShower: " + node()->path() + " is neither sponge nor shower");
    isHoldingItem = false;
}

// At the first run rather than at creation: nodes later in the scene are
// not active yet while the scene's creations run.
void SpongeAndShower::onStart() {
    cleaningManager = CleaningManager::ofScene();
    if (!cleaningManager) Log::warning("SpongeAndShower: no CleaningManager for " + node()->path());
}

void SpongeAndShower::onEnable() {
    // The list holds plain node pointers that are only compared, never followed.
    foamedStains.clear();  // a new screen counts every stain afresh
}

void SpongeAndShower::SetNextScreen() {
    if (cleaningManager) cleaningManager->activateNextScreen();
    // Switching the node off also runs onDisable() and so letGo(), which silences a tool still
    // held.
    node()->setActive(false);
}

void SpongeAndShower::onTouchDown() {
    isHoldingItem = true;
    if (!isShower()) return;
    if (showerParticles) showerParticles->setActive(true);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->play(kShower);
}

// Also runs on pause and on disable, so it must do no harm when the tool is not held.
void SpongeAndShower::letGo() {
    isHoldingItem = false;
    if (isShower()) {
        if (showerParticles) showerParticles->setActive(false);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->stop(kShower);
    } else if (isSponge()) {
        stopSoaping();
    }
}

void SpongeAndShower::onFrame() {
    if (!isHoldingItem) return;
    tool_drag::follow(*node(), tool_drag::touchPoint(offsetVector), topMarker,
                      draggingSpeed * Time::deltaTime());
}

void SpongeAndShower::onContactStay(TriggerArea& other) {
    Node& stain = *other.node();
    if (!stain.compareTag("Stain") || (!isSponge() && !isShower())) return;
    Image* foam = foamOf(stain);
    if (!foam) return;
    if (isSponge()) {
        scrub(other, *foam);
        return;
    }
    if (auto* dirt = stain.get<Image>())
        rinse(other, *dirt, *foam);
    else
        Log::warning("SpongeAndShower: no picture on " + stain.path());
}

void SpongeAndShower::onContactEnd(TriggerArea& other) {
    if (!isSponge() || !other.node()->compareTag("Stain")) return;
    Image* foam = foamOf(*other.node());
    if (!foam) return;
    // Lifting off early adds two steps: with a step of 0.25, foam at 0.5 goes to 1.0. The stain is
    // not finished then but at the next contact, when scrub() finds it above 0.9.
    if (foam->color.a <= kFoamedAbove) {
        foam->color = added(foam->color, fadeAmount, kLiftOffSteps);
        return;
    }
    // finishFoam() switches the contact off, which itself reports an end; a stain already counted
    // must stop here.
    if (counted(other)) return;
    finishFoam(other, *foam);
}

// With a step of 0.25 and foam starting at 0, four steps bring it to 1.0 and the fifth finds it
// above 0.9 and finishes the stain.
void SpongeAndShower::scrub(TriggerArea& stain, Image& foam) {
    if (foam.color.a > kFoamedAbove) {
        if (counted(stain)) return;
        stopSoaping();
        finishFoam(stain, foam);
        return;
    }
    SoundManager* sounds = SoundManager::Instance();
    // This runs at every physics step of contact, so the sound is started only when it is not
    // already playing.
    if (sounds && !sounds->playing(kSoapingGlass)) sounds->play(kSoapingGlass);
    foam.color = added(foam.color, fadeAmount, 1);
}

void SpongeAndShower::finishFoam(TriggerArea& stain, Image& foam) {
    Log::info("Foam animation");
    foam.color = {1, 1, 1, 1};
    if (auto* animator = stain.node()->get<Animator>())
        animator->play("ShowFoam");
    else
        Log::warning("SpongeAndShower: no animator on " + stain.node()->path());
    stain.setEnabled(false);
    // Must be noted before ResetCounters() below, which switches the contacts on again while the
    // end report of this stain is still to come.
    foamedStains.push_back(stain.node());
    CleaningManager::numOfStains -= 1;
    // Tested for exactly zero, so a stain counted twice would end the screen too early or carry
    // the count past zero without ending it.
    if (CleaningManager::numOfStains != 0) return;
    // The sponge's own area goes off before the counters are reset, so that it does not work on
    // the stains while it leaves.
    Node* part = toolPart(*node());
    if (auto* area = part ? part->get<TriggerArea>() : nullptr)
        area->setEnabled(false);
    else
        Log::warning("SpongeAndShower: no trigger area three levels under " + node()->path());
    if (cleaningManager) cleaningManager->ResetCounters();
    leave("SpongeAway", kSpongeAwayDelay);
}

bool SpongeAndShower::counted(const TriggerArea& stain) const {
    return std::find(foamedStains.begin(), foamedStains.end(), stain.node()) != foamedStains.end();
}

void SpongeAndShower::rinse(TriggerArea& stain, Image& dirt, Image& foam) {
    if (foam.color.a > kRinsedAtOrBelow) {
        dirt.color = added(dirt.color, fadeAmount, -1);
        foam.color = added(foam.color, fadeAmount, -1);
        return;
    }
    // Multiplying by this keeps the colour and sets the opacity to exactly 0, whatever was left of
    // it.
    const Color transparent{1, 1, 1, 0};
    dirt.color = multiplied(dirt.color, transparent);
    foam.color = multiplied(foam.color, transparent);
    // The contact may have come from another area of the stain than its first, so both are
    // switched off. Nothing else keeps the shower from counting the stain again, as it has no list
    // like the sponge's.
    if (auto* first = stain.node()->get<TriggerArea>()) first->setEnabled(false);
    stain.setEnabled(false);
    CleaningManager::numOfStains -= 1;
    if (CleaningManager::numOfStains != 0) return;
    Node* bucket = Engine::current().find(CleaningManager::kBigBucketPath);
    if (auto* animator = bucket ? bucket->get<Animator>() : nullptr)
        animator->setBool("BucketStayAway", false);
    else
        Log::warning("SpongeAndShower: no animator on Canvas/PlayerObjects/Bucket");
    leave("ShowerAway", kShowerAwayDelay);
}

void SpongeAndShower::leave(const char* awayState, float delay) {
    // Stops the following at once, so the finger no longer moves the tool during its exit. The
    // shower's sound and particles end in letGo(), on release or when the node is switched off.
    isHoldingItem = false;
    playOnFirstChild(*node(), awayState);
    schedule(&SpongeAndShower::SetNextScreen, delay);
}

}  // namespace ff
