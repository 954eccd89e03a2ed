#pragma once
// A tool that shows an in-use look while it is handled and its resting look
// otherwise (the hold-over and the tapping tools). The drag component puts
// the resting look back once the item has glided home.
#include "platform/scene/node.h"

namespace ff {

class RestorableLook {
  public:
    // When one item carries both kinds, the hold-over tool's look is restored.
    enum class Kind { HoldOverTool, TappingTool };
    struct Holders {
        bool swapItemGraphics = false;
        Node* activeItemGraphicsHolder = nullptr;   // the in-use look
        Node* inactiveItemGraphicsHoler = nullptr;  // the resting look
    };

    explicit RestorableLook(Kind kind) : kind_(kind) {}
    virtual ~RestorableLook() = default;
    Kind lookKind() const { return kind_; }
    // The tool's swap flag and its two look holders, as set now.
    virtual Holders lookHolders() const = 0;

  private:
    Kind kind_;
};

// Hides the in-use look and shows the resting one of the first hold-over
// tool on `item` whose swapItemGraphics is set, else of the first tapping
// tool whose flag is set; does nothing for other items. A missing holder is
// logged and skipped.
void restoreRestingLook(const Node& item);

}  // namespace ff
