/*
 * Carries one patient after another through treatment, with the scene's manager published in a
 * static pointer for the tools. At the start it hides patients, injuries and tools and puts its
 * panels at the front of the menu manager's list; PatientSetUp then brings up one patient and
 * remembers its number and animator. Finished treatment items raise a shared counter, which
 * CheckIfAllItemsUsed compares with the required total. PatientTreated has to come before
 * ShowWayOn, since the way on is chosen from the patients marked so far.
 */
#include "doctor/level_manager.h"

#include <string>
#include <vector>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/patient.h"
#include "doctor/patient_round.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "shell/menu_manager.h"
#include "shell/sound_manager.h"

namespace ff {

namespace {

// Works on direct children only. With keepDoneMarks, a name that contains "DoneMark" anywhere is
// passed over, so a child called "LeftDoneMark" keeps its state.
void hideChildren(Node* holder, bool keepDoneMarks) {
    if (!holder) return;
    for (const auto& child : holder->children())
        if (!keepDoneMarks || child->name().find("DoneMark") == std::string::npos)
            child->setActive(false);
}

void setInnerItemsDragging(Node* holder, bool on) {
    if (!holder) return;
    for (const auto& child : holder->children())
        if (auto* drag = child->get<ItemDragScript>()) drag->setEnabled(on);
}

// Each patient has its face on the way on and its badge on the carousel, in
// the patients' order; the checker reports a list that falls short.
std::vector<std::string> problemsOf(const LevelManager& m) {
    std::vector<std::string> problems;
    if (!m.patientHolder) return problems;
    const std::size_t patients = m.patientHolder->children().size();
    auto onePerPatient = [&](std::size_t count, const char* field) {
        // A list that is too long is reported as well: entry i of each belongs to child i of
        // patientHolder, so with 4 patients both 3 and 5 faces are a problem.
        if (count != patients)
            problems.push_back("has " + std::to_string(patients) + " patients but " +
                               std::to_string(count) + " in '" + field + "'");
    };
    onePerPatient(m.patientFaces.size(), "patientFaces");
    onePerPatient(m.treatedBadges.size(), "treatedBadges");
    return problems;
}

}  // namespace

void LevelManager::describe(TypeInfo<LevelManager>& t) {
    t.field("characterAnimator", &LevelManager::characterAnimator)
        .field("itemsUsedCounter", &LevelManager::itemsUsedCounter)
        .field("itemsRequired", &LevelManager::itemsRequired)
        .field("successParticleHolder", &LevelManager::successParticleHolder)
        .field("charSelectButton", &LevelManager::charSelectButton)
        .field("outerItems", &LevelManager::outerItems)
        .field("menuManager", &LevelManager::menuManager)
        .field("innerItemsHolder", &LevelManager::innerItemsHolder)
        .field("injuriesHolder", &LevelManager::injuriesHolder)
        .field("patientHolder", &LevelManager::patientHolder)
        .field("panels", &LevelManager::panels)
        .field("patientFaces", &LevelManager::patientFaces)
        .field("treatedBadges", &LevelManager::treatedBadges)
        .field("roundCelebration", &LevelManager::roundCelebration)
        .method("PatientSetUp", &LevelManager::PatientSetUp)
        .method("DeactivateAll", &LevelManager::DeactivateAll)
        .method("ActivateInnerItemsDragging", &LevelManager::ActivateInnerItemsDragging)
        .method("DeactivateInnerItemsDragging", &LevelManager::DeactivateInnerItemsDragging)
        .method("PlayClockAnimation", &LevelManager::PlayClockAnimation)
        .method("PlayCharacterState", &LevelManager::PlayCharacterState)
        .method("ShowWayOn", &LevelManager::ShowWayOn)
        .expectsNode(DoctorTutorial::kPath)
        .checks(problemsOf);
}

void LevelManager::onCreate() {
    levelManager = this;
}

void LevelManager::onStart() {
    // The round is as long as the scene's list of patients.
    if (patientHolder)
        patient_round::setPatients(static_cast<int>(patientHolder->children().size()));
    DeactivateAll();
    // Shown once a patient is well: mid-treatment it would end the treatment.
    if (charSelectButton) charSelectButton->setActive(false);
    showTreatedBadges();
    // Below the shell's own pop-ups, which open over them.
    if (menuManager)
        menuManager->disabledObjects.insert(menuManager->disabledObjects.begin(), panels.begin(),
                                            panels.end());
}

void LevelManager::onDestroy() {
    // A later manager may have taken over the pointer already; clearing it without this test would
    // cut the tools off from that one.
    if (levelManager == this) levelManager = nullptr;
}

void LevelManager::DeactivateAll() {
    hideChildren(innerItemsHolder, true);
    hideChildren(injuriesHolder, false);
    hideChildren(patientHolder, false);
}

void LevelManager::PatientSetUp(int index) {
    Node* tutorialNode = Engine::current().find(DoctorTutorial::kPath);
    if (auto* tutorial = tutorialNode ? tutorialNode->get<DoctorTutorial>() : nullptr)
        tutorial->StartTutorial();
    else
        Log::warning("LevelManager: no DoctorTutorial at Canvas/DoctorTutorial");

    // Patients are numbered from 1, so number 3 is child 2. The test for index >= 1 matters
    // because 0 would turn into a huge unsigned child number after the subtraction and cast.
    Node* patient = patientHolder && index >= 1
                        ? patientHolder->child(static_cast<std::size_t>(index - 1))
                        : nullptr;
    auto* parts = patient ? patient->get<Patient>() : nullptr;
    if (!parts) {
        Log::info("Patient with index: " + std::to_string(index) + " does not exist!");
        return;
    }
    // Recorded only after the patient was found: a bad number returns above and leaves the
    // previous patient and its animator in place.
    patient_ = index;
    parts->show();
    Node* body = patient->child(Patient::kBodyChild);
    characterAnimator = body ? body->get<Animator>() : nullptr;
    if (!characterAnimator)
        Log::warning("LevelManager: no animator on child 0 of " + patient->path());
}

void LevelManager::ActivateInnerItemsDragging() {
    setInnerItemsDragging(innerItemsHolder, true);
}

void LevelManager::DeactivateInnerItemsDragging() {
    setInnerItemsDragging(innerItemsHolder, false);
}

bool LevelManager::CheckIfAllItemsUsed() const {
    // Equality, not "at least": with itemsRequired at 3 this holds at 3 and fails again at 4.
    // Whoever raises the counter must do so once per item and ask right afterwards, as ItemGame
    // does.
    return itemsUsedCounter == itemsRequired;
}

void LevelManager::PlayClockAnimation() {
    Log::info("The clock is ticking...");
}

void LevelManager::PlayCharacterState(std::string state) {
    if (characterAnimator) characterAnimator->play(state);
}

void LevelManager::showTreatedBadges() {
    // Entry 0 is the badge of patient 1, hence the + 1 in the lookup.
    for (std::size_t i = 0; i < treatedBadges.size(); ++i)
        if (treatedBadges[i])
            treatedBadges[i]->setActive(patient_round::treated(static_cast<int>(i) + 1));
}

void LevelManager::PatientTreated() {
    patient_round::markTreated(patient_);
    showTreatedBadges();
    // The last tool's panel (the sewing board) would stay over the way on.
    if (menuManager)
        for (Node* panel : panels)
            if (panel && panel->activeSelf()) menuManager->ClosePopUpMenu(panel);
}

void LevelManager::ShowWayOn() {
    bool roundOver = patient_round::allTreated();
    if (roundOver) {
        doctor_nodes::particlesOn(roundCelebration, true, "round celebration");
        SoundManager::PlaySound("BigParticle");
        // The badges are redrawn after this call, because they show what patient_round holds at
        // that moment.
        patient_round::startAfresh();
        showTreatedBadges();
    }
    // By now a finished round has been celebrated and begun again, so a missing button costs only
    // the face and the button.
    if (!charSelectButton) {
        Log::warning("LevelManager: no patient-choice button");
        return;
    }
    int next = patient_round::nextUntreated(roundOver ? 0 : patient_);
    if (Node* face = charSelectButton->child("Fish")) {
        // Number 2 shows patientFaces[1]. If next were 0, the cast would give a huge value that
        // the size test below rejects, leaving the old picture.
        auto at = static_cast<std::size_t>(next - 1);
        if (auto* image = face->get<Image>(); image && at < patientFaces.size())
            image->sprite = patientFaces[at];
    }
    charSelectButton->setActive(true);
}

}  // namespace ff
