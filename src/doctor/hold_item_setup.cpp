// The tool's set-up: the random choice of targets when it is created, its
// replay on the dependent tool at the first run, and the looks at rest.
#include <string>

#include "doctor/hold_item_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/random.h"

namespace ff {

namespace {
template <class T>
T takeAt(std::vector<T>& list, std::size_t j) {
    T item = list[j];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
    return item;
}

void hideAll(const std::vector<Node*>& nodes) {
    for (Node* n : nodes)
        if (n) n->setActive(false);
}
}  // namespace

void HoldItemOverItem::onCreate() {
    candidateLives_.clear();
    for (Node* n : allTargetItems)
        candidateLives_.push_back(n ? n->lifeToken() : std::weak_ptr<const void>{});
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
    chooseTargets();
}

void HoldItemOverItem::chooseTargets() {
    targetIndices.clear();
    int count = targetItemsCountMin;
    if (targetItemsCountMin != targetItemsCountMax)
        count = Random::range(targetItemsCountMin, targetItemsCountMax);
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
    for (int n = 0; n < count; ++n) {
        if (allTargetItems.empty()) {
            Log::warning(name() + ": fewer candidate targets than " + std::to_string(count));
            break;
        }
        int j = Random::range(0, static_cast<int>(allTargetItems.size()));
        takeCandidate(j);
        targetIndices.push_back(j);
    }
    destroyUnchosen(true);
}

void HoldItemOverItem::takeCandidate(int j) {
    auto at = static_cast<std::size_t>(j);
    if (at >= allTargetItems.size()) {
        Log::warning(name() + ": no candidate target " + std::to_string(j));
        return;
    }
    targetItems.push_back(takeAt(allTargetItems, at));
    if (at < candidateLives_.size()) takeAt(candidateLives_, at);
    if (!allIndicatorImagesObjectHolders.empty()) {
        if (at < allIndicatorImagesObjectHolders.size())
            indicatorImagesObjects.push_back(takeAt(allIndicatorImagesObjectHolders, at));
        else
            Log::warning(name() + ": no candidate indicator " + std::to_string(j));
    }
    if (fadeout || scale) {
        if (at < allFadeoutImages.size())
            fadeoutImages.push_back(takeAt(allFadeoutImages, at));
        else
            Log::warning(name() + ": no candidate fade image " + std::to_string(j));
    }
    progressTimeByItem.push_back(progressTime);
    itemsDone.push_back(false);
}

void HoldItemOverItem::destroyUnchosen(bool fadeImagesToo) {
    // Destroyed nodes go away at the end of the frame: drop them from the
    // lists so nothing holds them after that.
    for (std::size_t k = 0; k < allTargetItems.size(); ++k) {
        bool gone = k < candidateLives_.size() && candidateLives_[k].expired();
        if (allTargetItems[k] && !gone) allTargetItems[k]->destroy();
    }
    allTargetItems.clear();
    candidateLives_.clear();
    if (!fadeImagesToo) return;
    for (Image* img : allFadeoutImages)
        if (img) img->node()->destroy();
    allFadeoutImages.clear();
}

void HoldItemOverItem::onStart() {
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

void HoldItemOverItem::onEnable() {
    // A finished sub-tool shows its mark at once when its panel opens again.
    if (subItem && CheckIfAllItemsAreFinished())
        if (Animator* a = hold_item::animatorOn(finishedUsingItemMarkHolder, name() + " done mark"))
            a->jumpToEnd("ItemDoneAnimation");
}

}  // namespace ff
