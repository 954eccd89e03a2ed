#pragma once
// A tool earned by winning a mini-game first: until then it shows its
// not-played look and neither drags nor works; once won it becomes a normal
// hold-over tool with its real look and animator. There is no way back.
#include "platform/scene/registry.h"

namespace ff {

class ClickItem : public Component {
  public:
    // Fields, in declaration order.
    Node* actualItemGraphics = nullptr;  // the real look, carrying the tool's animator
    Node* miniGameNotPlayedGraphics = nullptr;
    bool miniGameCompleted = false;
    Node* miniGamePanel = nullptr;  // opened by a scene binding

    static void describe(TypeInfo<ClickItem>& t);

    // Bound to the mini-game's end.
    void SwapGraphicsWhenMiniGameIsCompleted();

    void onStart() override;
    void onTouchDown() override;

  private:
    void setToolOn(bool on);
};

}  // namespace ff
