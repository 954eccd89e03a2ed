#pragma once
// A tool earned by winning a mini-game first: until then it shows its
// not-played look and neither drags nor works; once won it becomes a normal
// hold-over tool with its real look and animator. There is no way back.
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class ClickItem : public Component {
  public:
    // Fields, in declaration order.
    NodeRef actualItemGraphics;  // the real look, carrying the tool's animator
    NodeRef miniGameNotPlayedGraphics;
    bool miniGameCompleted = false;
    NodeRef miniGamePanel;  // opened by a scene binding

    static void describe(TypeInfo<ClickItem>& t);

    // Bound to the mini-game's end.
    void SwapGraphicsWhenMiniGameIsCompleted();

    void onStart() override;
    void onTouchDown() override;

  private:
    void setToolOn(bool on);
};

}  // namespace ff
