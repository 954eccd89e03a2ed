#pragma once
// The doctor scene's hub: it hides every patient, injury and patient tool
// at start, shows the chosen patient with its injuries and tools, counts
// the finished treatment items and holds what the tools share (the
// patient's animator, the other tools, the menu manager, the success
// effect). Tools reach it through `levelManager`.
#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class Animator;
class MenuManager;

class LevelManager : public Component {
  public:
    // The scene's manager; a later one replaces it.
    static inline LevelManager* levelManager = nullptr;

    // Fields, in declaration order; all but the first two are set in the scene.
    Ref<Animator> characterAnimator;  // the current patient's, set by PatientSetUp
    int itemsUsedCounter = 0;         // treatment items finished so far
    int itemsRequired = 0;            // finished items that complete a patient
    NodeRef successParticleHolder;    // its particle effect plays when a patient is done
    NodeRef charSelectButton;         // hidden until a patient is well: the way on
    std::vector<NodeRef> outerItems;  // the general tools, each with an ItemDragScript
    Ref<MenuManager> menuManager;
    NodeRef innerItemsHolder;  // the patients' tools, and "DoneMark" markers
    NodeRef injuriesHolder;    // the patients' injuries
    NodeRef patientHolder;     // the patients, in carousel order; child 0 of
                               // each has its animator
    // The mode's pop-ups and panels: the back key closes the top one before
    // it leaves the mode.
    std::vector<NodeRef> panels;
    // The way on: the patient-choice button (charSelectButton) shows the
    // next untreated patient's face on its child "Fish"; the carousel's
    // badges mark the treated; the celebration plays when all are well.
    std::vector<Sprite> patientFaces;
    std::vector<NodeRef> treatedBadges;
    NodeRef roundCelebration;

    static void describe(TypeInfo<LevelManager>& t);

    // Shows patient 1 to N (the child of patientHolder, with its Patient
    // component) with its injuries and tools; starts the doctor tutorial
    // first, whatever the number.
    void PatientSetUp(int index);
    // Hides every patient, injury and tool (markers named "DoneMark" keep
    // their state).
    void DeactivateAll();
    void ActivateInnerItemsDragging();
    void DeactivateInnerItemsDragging();
    bool CheckIfAllItemsUsed() const;
    void PlayClockAnimation();
    // Plays `state` on the current patient, for scene bindings (the
    // goldfish says "aah" while its throat is looked at); nothing before a
    // patient is chosen.
    void PlayCharacterState(std::string state);
    // The current patient is well (at its award): marked treated, and any
    // panel still open closes.
    void PatientTreated();
    // After "Success!": the patient-choice button appears with the next
    // untreated patient; after the last, the celebration and a new round.
    void ShowWayOn();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    void showTreatedBadges();
    int patient_ = 0;  // 1 to N once chosen
};

}  // namespace ff
