#pragma once
// Moments of animation timelines that call back into the game (animation
// hooks): the scene transition, sounds, sorting order and the cleaning
// tools' glide and drag lock.
// It sits beside the animator it serves; on a tool, on the tool's first
// child, so that its parent is the tool.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class AnimEvents : public Component {
  public:
    void LoadScene();
    void PlayButtonClickSound(bool playButtonSound);
    // A hook for timelines; the game's scenes play their sounds through the
    // shell's SoundCue.
    void PlaySound(std::string soundName);
    // Ends a looping sound that an earlier event of the clip started.
    void StopSound(std::string soundName);
    void SetOrderInLayer();
    void OrderInLayer(int i);
    // The tool's glide and drag lock, for the bucket tools (glide) and the
    // net (lock only); on any other parent they do nothing.
    void MoveTowards();
    void MoveBack();
    void IsAnimating();
    void NotAnimating();

    static void describe(TypeInfo<AnimEvents>& t);
    void onStart() override;

  private:
    void setAnimating(bool on);

    NodeRef cleaningItem;  // the tool: this hook object's parent
};

}  // namespace ff
