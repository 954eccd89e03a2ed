// The tool's set-up: the random choice of targets when it is created, its
// replay on the dependent tool at the first run, and the looks at rest.
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/target_draw.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace ff {

namespace {
void hideAll(const std::vector<NodeRef>& nodes) {
    for (Node* n : nodes)
        if (n) n->setActive(false);
}
}  // namespace

void HoldItemOverItem::findTargetParts() {
    if (!fadeoutImageName.empty() && allFadeoutImages.empty())
        for (Node* n : target_draw::partsNamed(allTargetItems, fadeoutImageName, name())) {
            Image* img = n ? n->get<Image>() : nullptr;
            if (n && !img) Log::warning(name() + ": '" + n->path() + "' shows no image");
            allFadeoutImages.push_back(img);
        }
    if (!indicatorName.empty() && allIndicatorImagesObjectHolders.empty())
        allIndicatorImagesObjectHolders =
            target_draw::partsNamed(allTargetItems, indicatorName, name());
}

void HoldItemOverItem::onCreate() {
    findTargetParts();
    finishedUsingItemMarkHolder = doctor_nodes::doneMarkOf(finishedUsingItemMarkHolder, *node());
    if (itemNeedsToBeDoneBeforeThisOne) {
        // The prerequisite sets this tool up, but only if it names this tool
        // back; otherwise the tool stays without targets and is never used.
        HoldItemOverItem* first = itemThatNeedToBeDone;
        if (!first)
            Log::warning(name() + ": no tool to finish first");
        else if (!first->itemDependsOnThisItem || first->itemThatDependsOnThisItem != this)
            Log::warning(name() + ": " + first->name() +
                         " does not name it back as its dependent; it gets no targets");
        return;
    }
    // Its draw waits for the other tool's, at the first run.
    if (!drawnAmongTargetsOf) chooseTargets();
}

void HoldItemOverItem::chooseTargets() {
    hideAll(allIndicatorImagesObjectHolders);
    progressTimeByItem.clear();
    itemsDone.clear();
    if (itemDependsOnThisItem) {
        if (itemThatDependsOnThisItem) {
            hideAll(itemThatDependsOnThisItem->allIndicatorImagesObjectHolders);
            itemThatDependsOnThisItem->progressTimeByItem.clear();
            itemThatDependsOnThisItem->itemsDone.clear();
        } else {
            Log::warning(name() + ": no dependent tool to set up");
        }
    }
    targetIndices = target_draw::draw(name(), targetItemsCountMin, targetItemsCountMax,
                                      allTargetItems.size(), [this](int j) { takeCandidate(j); });
    destroyUnchosen(true);
}

void HoldItemOverItem::takeCandidate(int j) {
    auto at = static_cast<std::size_t>(j);
    if (at >= allTargetItems.size()) {
        Log::warning(name() + ": no candidate target " + std::to_string(j));
        return;
    }
    targetItems.push_back(target_draw::takeAt(allTargetItems, at));
    if (!allIndicatorImagesObjectHolders.empty())
        target_draw::takeBeside(allIndicatorImagesObjectHolders, at, indicatorImagesObjects, name(),
                                "indicator");
    if (fadeout || scale)
        target_draw::takeBeside(allFadeoutImages, at, fadeoutImages, name(), "fade image");
    progressTimeByItem.push_back(progressTime);
    itemsDone.push_back(false);
}

void HoldItemOverItem::destroyUnchosen(bool fadeImagesToo) {
    // A dependent tool may share its spots with its prerequisite, which
    // destroyed the unchosen ones already: those read as null.
    for (Node* n : allTargetItems)
        if (n) n->destroy();
    allTargetItems.clear();
    if (!fadeImagesToo) return;
    for (Image* img : allFadeoutImages)
        if (img) img->node()->destroy();
    allFadeoutImages.clear();
}

void HoldItemOverItem::onStart() {
    if (drawnAmongTargetsOf) {
        dropCandidatesAwayFrom(*drawnAmongTargetsOf);
        chooseTargets();
    }
    if (itemDependsOnThisItem) replayChoiceOnDependent();
    if (swapItemGraphics) swapGraphics(false);
}

void HoldItemOverItem::replayChoiceOnDependent() {
    Log::info("Targets count: " + std::to_string(targetIndices.size()));
    HoldItemOverItem* dependent = itemThatDependsOnThisItem;
    if (!dependent) return;  // logged at creation
    for (int j : targetIndices) dependent->takeCandidate(j);
    // Only the spots go: the dependent's unchosen fade images stay in the scene.
    dependent->destroyUnchosen(false);
}

void HoldItemOverItem::dropCandidatesAwayFrom(const HoldItemOverItem& injury) {
    std::vector<bool> kept = target_draw::drawnPlaces(injury.targetIndices, allTargetItems.size());
    auto drop = [](auto& list, std::size_t k) {
        if (k < list.size()) target_draw::takeAt(list, k);
    };
    for (std::size_t k = kept.size(); k-- > 0;) {
        if (kept[k]) continue;
        if (allTargetItems[k]) allTargetItems[k]->destroy();
        drop(allTargetItems, k);
        drop(allIndicatorImagesObjectHolders, k);
        drop(allFadeoutImages, k);
    }
}

void HoldItemOverItem::onEnable() {
    // A finished sub-tool shows its mark at once when its panel opens again.
    if (subItem && CheckIfAllItemsAreFinished())
        if (Animator* a =
                doctor_nodes::animatorOn(finishedUsingItemMarkHolder, name() + " done mark"))
            a->jumpToEnd("ItemDoneAnimation");
}

}  // namespace ff
