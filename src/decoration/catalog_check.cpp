/*
 * Collects every mismatch between the catalog, the assets and the scenes as text in the caller's
 * problem list. With an empty file name it parses the catalog file and looks for the assets its
 * entries name. With a scene's file name it walks the node trees under the given roots and
 * compares each DecorationManager's button lists and place holders with Catalog::current(). The
 * scene checks go on after a mismatch, so one run can report several.
 */
#include "decoration/catalog_check.h"

#include <set>

#include "core/catalog.h"
#include "decoration/decoration_manager.h"
#include "decoration/shop_item.h"
#include "platform/scene/node.h"
#include "platform/storage/assets.h"

namespace ff {
namespace {

const std::string kCatalog = Catalog::kFile;

void checkFile(std::vector<std::string>& problems) {
    std::optional<std::string> text = Assets::readText(kCatalog);
    std::string why = "missing";
    // `why` starts as "missing" because parse, which is handed it for its own reason, is not
    // called when there is no text to read.
    std::optional<Catalog> catalog = text ? Catalog::parse(*text, why) : std::nullopt;
    if (!catalog) {
        problems.push_back(kCatalog + ": " + why);
        return;
    }
    auto exists = [&](const std::string& entry, const char* what, const std::string& name,
                      const std::string& asset) {
        if (!Assets::exists(asset))
            problems.push_back(kCatalog + ": " + entry + ": " + what + " '" + name +
                               "' does not exist");
    };
    for (const CatalogFish& f : catalog->fish) {
        exists("fish '" + f.name + "'", "template", f.templateName,
               "templates/" + f.templateName + ".json");
        exists("fish '" + f.name + "'", "picture", f.picture, Sprite{f.picture}.assetPath());
    }
    for (const CatalogDecoration& d : catalog->decorations)
        exists("decoration '" + d.name + "'", "picture", d.picture, Sprite{d.picture}.assetPath());
}

// One list of buttons against its list of the catalog.
template <class Entries>
void checkButtons(const std::string& file, const Node* holder, bool decorations,
                  const Entries& entries, std::vector<std::string>& problems) {
    if (!holder) return;
    const char* kind = decorations ? "decoration" : "fish";
    auto at = [&](const Node& n) { return file + ": node '" + n.path() + "': "; };
    // Filled by the first loop and read by the second, so the comparison runs both ways: buttons
    // without an entry, then entries without a button.
    std::set<std::string> named;
    for (const auto& button : holder->children()) {
        const ShopItem* item = button->get<ShopItem>();
        if (!item || item->decoration != decorations) {
            problems.push_back(at(*button) + "a " + kind +
                               " button needs a ShopItem naming its entry in " + kCatalog);
            // The rejected button adds nothing to `named`, so the entry it was meant for is also
            // reported below unless another button names it.
            continue;
        }
        named.insert(item->item);
        bool listed = false;
        for (const auto& e : entries) listed |= e.name == item->item;
        if (!listed)
            problems.push_back(at(*button) + "ShopItem names " + kind + " '" + item->item +
                               "', which " + kCatalog + " does not list");
    }
    // With entries A and B and two buttons that both name A, only B is reported here: a name
    // counts once in the set.
    for (const auto& e : entries)
        if (!named.count(e.name))
            problems.push_back(at(*holder) + kCatalog + " lists " + kind + " '" + e.name +
                               "', which has no button here");
}

void checkManager(const std::string& file, const DecorationManager& m,
                  std::vector<std::string>& problems) {
    const Catalog& catalog = Catalog::current();
    checkButtons(file, m.fishButtonsHolder, false, catalog.fish, problems);
    checkButtons(file, m.decosButtonsHolder, true, catalog.decorations, problems);
    // Takes the same path as DecorationManager::onCreate, so a place reported here is one whose
    // slot in decoPlaceHolders would be null.
    const Node* holders =
        m.fishParent ? m.fishParent->child(DecorationManager::kPlaceHoldersChild) : nullptr;
    if (!holders) return;  // reported with the manager's own lookups
    for (const std::string& place : catalog.places)
        if (!holders->child(place))
            problems.push_back(file + ": node '" + holders->path() + "': " + kCatalog +
                               "'s place '" + place + "' has no place holder here");
}

// Depth first, a node before its children; the walk goes on below a manager, so nested ones are
// checked too.
void visit(const Node& n, const std::string& file, std::vector<std::string>& problems) {
    if (const auto* m = n.get<DecorationManager>()) checkManager(file, *m, problems);
    for (const auto& c : n.children()) visit(*c, file, problems);
}

}  // namespace

void checkCatalog(const std::string& file, const std::vector<const Node*>& roots,
                  std::vector<std::string>& problems) {
    if (file.empty()) {
        checkFile(problems);
        return;
    }
    for (const Node* r : roots) visit(*r, file, problems);
}

}  // namespace ff
