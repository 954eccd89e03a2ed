#pragma once
// Moments of animation timelines that call back into the game (animation
// hooks): the scene transition, sounds, the thermometer, sorting order and
// the cleaning tools' glide and drag lock.
// It sits beside the animator it serves; on a tool, on the tool's first
// child, so that its parent is the tool.
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class Label;

class AnimEvents : public Component {
  public:
    double thermometerValue = 35.5;
    Ref<Label> thermometerText;

    void LoadScene();
    void PlayButtonClickSound(bool playButtonSound);
    // Kept for the scenes that have not moved to the shell's SoundCue yet
    // (the doctor's); new scenes play sounds through SoundCue.
    void PlaySound(std::string soundName);
    // Ends a looping sound that an earlier event of the clip started.
    void StopSound(std::string soundName);
    void AddValueToThemometer();
    void SetOrderInLayer();
    void OrderInLayer(int i);
    // The tool's glide and drag lock, for the bucket tools (glide) and the
    // net (lock only); on any other parent they do nothing.
    void MoveTowards();
    void MoveBack();
    void IsAnimating();
    void NotAnimating();

    // The reading as shown: value rounded to one decimal, shortest form.
    static std::string thermometerLabel(double value);

    static void describe(TypeInfo<AnimEvents>& t);
    void onStart() override;

  private:
    void setAnimating(bool on);

    NodeRef cleaningItem;  // the tool: this hook object's parent
};

}  // namespace ff
