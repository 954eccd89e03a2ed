/*
 * Finds the first gesture a panel still waits for by walking its parallel lists in order and
 * asking the mark node and the tool.
 */
#include "doctor/panel_hint.h"

#include "doctor/hold_item_over_item.h"

namespace ff {

void PanelHint::describe(TypeInfo<PanelHint>& t) {
    t.field("from", &PanelHint::from)
        .field("to", &PanelHint::to)
        .field("doneWhen", &PanelHint::doneWhen)
        .field("tap", &PanelHint::tap);
}

int PanelHint::nextGesture() const {
    for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
        // A gesture with either end missing is passed over, so it never holds up the later ones.
        if (!from[k] || !to[k]) continue;
        const Node* mark = k < doneWhen.size() ? doneWhen[k] : nullptr;
        const auto* tool = from[k]->get<HoldItemOverItem>();
        bool done =
            (mark && mark->activeInHierarchy()) || (tool && tool->CheckIfAllItemsAreFinished());
        if (!done) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace ff
