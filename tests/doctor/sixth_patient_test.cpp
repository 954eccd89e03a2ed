// CONTRIBUTING.md's recipe for a sixth patient, followed in a copy of the
// assets with no change to the code: its template and picture, its own
// injury, a new tool of the rub kind (a brush: its picture and done mark,
// no animation state of its own) beside two tools another patient uses, the
// patient node, its card, face and badge. The checker passes, the round has six patients, and the
// new one is treated, paid and marked on the carousel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "doctor/patient_round.h"
#include "doctor_scene.h"
#include "platform/ui/image.h"

namespace ff::test {
namespace {

using nlohmann::json;

const std::string kSource = std::string(FF_SOURCE_DIR) + "/assets/";
const std::string kTools = DoctorScene::kTools;
const char* const kKoiTools[] = {"Brush", "Spray", "Dryer"};
const char* const kKoiScrapes[] = {"Scrape0", "Scrape1", "Scrape2", "Scrape3"};

// The first object below `j` whose `key` is `value`.
json* find(json& j, const std::string& key, const std::string& value) {
    if (j.is_object() && j.value(key, "") == value) return &j;
    if (j.is_object() || j.is_array())
        for (auto& v : j)
            if (json* found = find(v, key, value)) return found;
    return nullptr;
}

void writeJson(const std::string& path, const json& j) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << j.dump(2);
}

json& childrenOf(json& scene, const std::string& name) {
    return (*find(scene, "name", name))["children"];
}

class SixthPatient : public ::testing::Test {
  protected:
    SixthPatient() {
        const std::string copy = assets.path() + "/";
        // 1. The pictures: the new tool and the patient's body.
        std::filesystem::create_directories(copy + "art/doctor");
        std::filesystem::copy_file(kSource + "art/doctor/sponge.svg",
                                   copy + "art/doctor/brush.svg");
        std::filesystem::copy_file(kSource + "art/doctor/patient_goldfish.svg",
                                   copy + "art/doctor/patient_koi.svg");
        // 2. The patient's template, built on the base patient: its body
        // and where its face goes.
        json koi = {
            {"template", "PatientBase"},
            {"name", "Koi"},
            {"rect", {{"size", {900, 600}}}},
            {"params", {{"eye", {-285, 5}}, {"mouth", {-362, -92}}}},
            {"patch",
             {{"Character/Body",
               {{"components", {{{"type", "Image"}, {"sprite", "doctor/patient_koi"}}}}}}}}};
        json scene = json::parse(std::ifstream(kSource + "scenes/AquariumDoctor.json"));
        // 3. Its own injury: a holder of scrapes, each a place a tool is drawn to.
        json scrapes = {
            {"name", "KoiScrapes"}, {"rect", {{"size", {10, 10}}}}, {"children", json::array()}};
        for (std::size_t k = 0; k < std::size(kKoiScrapes); ++k)
            scrapes["children"].push_back(
                {{"template", "DoctorScrape"},
                 {"name", kKoiScrapes[k]},
                 {"rect", {{"pos", {-150 + 100 * static_cast<int>(k), 60}}}}});
        childrenOf(scene, "Injuries").push_back(scrapes);
        // 4. The tool, a rub tool like the sponge that no other tool waits
        // for: its kind's template gives it its resting and held states, its
        // targets' dirt and marks are found by name. And its done mark.
        json& tools = childrenOf(scene, "InnerItems");
        json brush = {
            {"template", "DoctorRubTool"},
            {"name", "Brush"},
            {"rect", {{"pos", {-700, -390}}, {"size", {220, 170}}}},
            {"patch",
             {{"Look", {{"components", {{{"type", "Image"}, {"sprite", "doctor/brush"}}}}}}}}};
        json settings = {{"type", "HoldItemOverItem"},
                         {"allTargetItems", json::array()},
                         {"fadeoutImageName", "Dirt"},
                         {"targetItemsCountMin", 2},
                         {"targetItemsCountMax", 4}};
        for (const char* scrape : kKoiScrapes)
            settings["allTargetItems"].push_back(std::string("Canvas/Injuries/KoiScrapes/") +
                                                 scrape + "/Scrape");
        brush["components"] = {settings};
        tools.push_back(brush);
        json& marks = childrenOf(scene, "DoneMarks");
        json mark = *find(marks, "name", "SpongeDone");
        mark["name"] = "BrushDone";
        marks.push_back(mark);
        // 5. The patient: in its template the injuries its tools work on and
        // the tools (with two the other patients use); its place in the scene.
        json parts = {{"type", "Patient"}, {"tools", json::array()}, {"injuries", json::array()}};
        for (const char* name : kKoiTools) {
            parts["tools"].push_back(std::string("/Canvas/InnerItems/") + name);
            json& tool = *find(tools, "name", name);
            for (const json& target : (*find(tool, "type", "HoldItemOverItem"))["allTargetItems"]) {
                // "Canvas/Injuries/<holder>/...": the holder is the injury.
                std::string path = target;
                std::string injury =
                    "/" + path.substr(0, path.find('/', std::string("Canvas/Injuries/").size()));
                if (std::find(parts["injuries"].begin(), parts["injuries"].end(), injury) ==
                    parts["injuries"].end())
                    parts["injuries"].push_back(injury);
            }
        }
        koi["components"] = {parts};
        writeJson(copy + "templates/PatientKoi.json", koi);
        childrenOf(scene, "Patients").push_back({{"template", "PatientKoi"}});
        // 6. Its card at the end of the carousel, choosing patient 6.
        json carousel =
            json::parse(std::ifstream(kSource + "templates/DoctorCharacterSelect.json"));
        json& cards = childrenOf(carousel, "Content");
        json card = *find(cards, "name", "Clownfish");
        card["name"] = "Koi";
        card["params"]["patient"] = 6;
        cards.push_back(card);
        writeJson(copy + "templates/DoctorCharacterSelect.json", carousel);
        // 7. Its face on the way on and its badge.
        json& manager = *find(scene, "type", "LevelManager");
        manager["patientFaces"].push_back("fish/fish04_goldfish");
        manager["treatedBadges"].push_back("Canvas/CharacterSelect/List/Content/Koi/Treated");

        writeJson(copy + "scenes/AquariumDoctor.json", scene);
        roots.insert(roots.begin(), assets.path());
    }

    TempDir assets;
    std::vector<std::string> roots = assetRoots();
};

TEST_F(SixthPatient, TheCopyPassesTheCheck) {
    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    EXPECT_EQ(commandOutput(tool + " --assets '" + assets.path() + "' 2>&1; echo \"exit $?\""),
              "Assets OK: every scene and template loads and has the nodes its code looks up\n"
              "exit 0\n");
}

TEST_F(SixthPatient, IsTreatedWithTheNewToolAndMarkedOnTheCarousel) {
    DoctorScene s{1, roots};
    EXPECT_EQ(patient_round::patients(), 6);

    s.choosePatient(6);
    EXPECT_EQ(s.at(kTools + "Brush/Look").get<Image>()->sprite.name, "doctor/brush");
    EXPECT_EQ(s.driver().node(kTools + "Sponge"), nullptr) << "the brush takes its place";
    for (const char* tool : {"Brush", "Dryer"})
        for (Node* target : s.targetsOf(tool)) s.rubOn(kTools + tool, *target, 1.6f);
    for (Node* target : s.targetsOf("Spray")) s.holdOn(kTools + "Spray", *target, 1.6f);
    s.expectPatientDone();

    s.tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    s.driver().seconds(1);
    EXPECT_EQ(s.at("Canvas/CharSelectButton/Fish").get<Image>()->sprite.name,
              "fish/fish01_clownfish")
        << "after the last card, round to the first";
    s.tap("Canvas/CharSelectButton");
    s.driver().seconds(4);
    EXPECT_NE(s.driver().node("Canvas/CharacterSelect/List/Content/Koi/Treated"), nullptr)
        << "the new patient is marked treated";
}

}  // namespace
}  // namespace ff::test
