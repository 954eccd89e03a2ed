/*
 * Packs the save file and the list of bought items into one JSON object and takes them back from
 * such an object. Import decodes both parts before it writes either, then calls reload so that the
 * state in memory follows the files. Starting over uses the same reload, after storing an export
 * and removing both files.
 */
#include "shell/progress_file.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/collection.h"
#include "core/global_variables.h"
#include "core/owned_items.h"
#include "core/save_data.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/storage.h"
#include "shell/menu_manager.h"

namespace ff {
namespace {

constexpr const char* kTag = "Fin Friends progress";
constexpr int kVersion = 1;

GlobalVariables* game() {
    Node* n = Engine::current().find(GlobalVariables::kPath);
    return n ? n->get<GlobalVariables>() : nullptr;
}

// Export, import and start over all take the name from here, so they act on the same file.
std::string saveFileName() {
    GlobalVariables* g = game();
    return (g ? g->saveFileName : std::string("SavkeFile")) + ".dat";
}

void removeFile(const std::string& name) {
    // With an error code passed in, remove does not throw, and a file that is not there is no
    // error.
    std::error_code ec;
    std::filesystem::remove(Storage::path(name), ec);
}

// The statics as a first run has them, then whatever the files now hold,
// and the coin label showing them.
void reload() {
    GlobalVariables::startFresh();
    GlobalVariables::decoTutorialShown = false;
    if (GlobalVariables* g = game()) g->Load();
    Collection::load();
    MenuManager::showCoins();
}

}  // namespace

std::string ProgressFile::exportProgress() {
    GlobalVariables::saveNow();
    nlohmann::json j = {{"game", kTag}, {"version", kVersion}};
    const std::optional<std::string> save = Storage::read(saveFileName());
    // The bytes go out as an array of numbers, since JSON text cannot hold arbitrary bytes. They
    // pass through unsigned char so that a byte of 0xFF becomes 255 and not -1, which the import
    // refuses. With no save file the entry is null.
    j["save"] = save ? nlohmann::json(std::vector<unsigned char>(save->begin(), save->end()))
                     : nlohmann::json();
    j["owned"] = nlohmann::json::parse(encodeOwnedItems(Collection::items()));
    return j.dump() + "\n";
}

bool ProgressFile::importProgress(std::string_view bytes, std::string& why) {
    if (bytes.size() > kMaxBytes) return why = "the file is too large", false;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    if (!j.is_object() || j.value("game", "") != kTag)
        return why = "this is not a Fin Friends progress file", false;
    if (j.value("version", 0) != kVersion) return why = "the file is from another version", false;

    // Stays empty for a null or absent entry, which later means that the present save file is
    // removed, not that it is left alone.
    std::optional<std::string> save;
    if (const auto s = j.find("save"); s != j.end() && !s->is_null()) {
        if (!s->is_array() || s->size() > GlobalVariables::kMaxSaveFileBytes)
            return why = "its save is damaged", false;
        save.emplace();
        for (const auto& b : *s) {
            // Checked before the narrowing to char: -1 and 1.5 fail the type test, 256 fails the
            // range test.
            if (!b.is_number_unsigned() || b.get<unsigned>() > 255)
                return why = "its save is damaged", false;
            save->push_back(char(b.get<unsigned>()));
        }
        if (!decodeSaveData(*save, why)) return why = "its save is damaged: " + why, false;
    }
    const auto owned = j.find("owned");
    if (owned == j.end() || !decodeOwnedItems(owned->dump(), why))
        return why = "its list of bought items is damaged", false;

    // The comma expression makes a removal count as success. If the save cannot be written, &&
    // stops there and the items file stays as it was.
    const bool written = (save ? writeFileAtomic(Storage::path(saveFileName()), *save)
                               : (removeFile(saveFileName()), true)) &&
                         writeFileAtomic(Storage::path(Collection::kFileName), owned->dump());
    if (!written) return why = "it could not be written to the data folder", false;
    reload();
    Log::info("Progress loaded");
    return true;
}

bool ProgressFile::startOver() {
    // The copy has to be written before either file is removed; when that fails, both are still in
    // place. It has the form of an export, which importProgress reads.
    if (!writeFileAtomic(Storage::path(kStartOverCopy), exportProgress())) return false;
    removeFile(saveFileName());
    removeFile(Collection::kFileName);
    reload();
    Log::info(std::string("Started over; the old progress is kept as ") + kStartOverCopy);
    return true;
}

std::string ProgressFile::desktopPath(const char* documentsDir, const char* home) {
    // An empty documentsDir counts as an unset one. With neither given and a home of /home/user,
    // the directory is /home/user/Documents.
    std::string dir =
        documentsDir && *documentsDir ? documentsDir : std::string(home ? home : "") + "/Documents";
    return dir + "/" + kFileName;
}

}  // namespace ff
