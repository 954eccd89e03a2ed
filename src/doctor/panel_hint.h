#pragma once
// The hint of a doctor panel (sewing, kit, throat), on the panel's node: the
// gestures the panel asks for, each from one node to another, in order. The
// doctor hint shows the first one not yet done while the panel is open.
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class PanelHint : public Component {
  public:
    // Parallel lists: gesture k starts on from[k] and ends on to[k]; it is
    // done once doneWhen[k] is active, or once from[k] is a finished tool.
    std::vector<NodeRef> from;
    std::vector<NodeRef> to;
    std::vector<NodeRef> doneWhen;  // may be shorter, or hold empty entries
    bool tap = false;               // the gestures are taps on from[k]

    static void describe(TypeInfo<PanelHint>& t);

    // The first gesture not done, as its index; -1 when all are.
    int nextGesture() const;
};

}  // namespace ff
