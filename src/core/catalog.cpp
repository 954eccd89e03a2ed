/*
 * Parses the content lists into a Catalog, checks them and keeps the result for the current asset
 * roots. Catalog::parse fills a local catalog list by list, through forEachEntry for the lists of
 * objects; the read helpers put the first fault in `why` and return false, which stops the parse.
 * Places are read before decorations because a decoration's place is looked up among them.
 * Catalog::current reads the file when the roots differ from the last ones seen, and the index
 * lookups search the lists from front to back.
 */
#include "core/catalog.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace ff {
namespace {

using nlohmann::json;

// Reads field `key` of entry `at` of a list into `out`; false with the fault in `why`.
bool readText(const json& entry, const std::string& at, const char* key, std::string& out,
              std::string& why) {
    auto it = entry.find(key);
    // An absent field, another type and an empty string all fail alike, so `out` is written only
    // with a non-empty text.
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        why = at + ": field '" + key + "' must be a name";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readPrice(const json& entry, const std::string& at, int& out, std::string& why) {
    auto it = entry.find("price");
    // A missing price is fine and leaves `out` at the caller's default, here 0.
    if (it == entry.end()) return true;
    // Compared as long long before the narrowing below, so 3000000000 is refused instead of
    // wrapping; 2.5 and 5.0 fail the integer test.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000) {
        why = at + ": field 'price' must be a whole number of coins";
        return false;
    }
    out = it->get<int>();
    return true;
}

bool readVolume(const json& entry, const std::string& at, float& out, std::string& why) {
    auto it = entry.find("volume");
    if (it == entry.end()) return true;
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1) {
        why = at + ": field 'volume' must be a number from 0 to 1";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool readFlag(const json& entry, const std::string& at, const char* key, bool& out,
              std::string& why) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_boolean()) {
        why = at + ": field '" + key + "' must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// The entries of list `key`, each an object with a name no other entry has.
bool forEachEntry(const json& doc, const char* key, std::string& why, auto&& read) {
    auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) {
        why = std::string("'") + key + "' must be a list";
        return false;
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // Faults name the entry by position until its name is known: "fish 2" first, then "fish 2
        // ('Clownfish')".
        const std::string at = std::string(key) + " " + std::to_string(i);
        if (!e.is_object()) {
            why = at + " must be an object";
            return false;
        }
        std::string name;
        if (!readText(e, at, "name", name, why)) return false;
        // insert gives false in `second` when the set already has the name. Each list has its own
        // set, so a fish and a sound may share a name.
        if (!names.insert(name).second) {
            why = at + ": the name '" + name + "' is taken";
            return false;
        }
        if (!read(e, at + " ('" + name + "')", name)) return false;
    }
    return true;
}

template <class List>
int indexByName(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::optional<Catalog> Catalog::parse(std::string_view text, std::string& why) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into nullopt.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Catalog c;
    // The && chain stops at the first list that fails, so `why` keeps that fault and later lists
    // are not read.
    const bool ok =
        forEachEntry(doc, "fish", why,
                     [&](const json& e, const std::string& at, const std::string& name) {
                         CatalogFish f{name, {}, {}, 0};
                         if (!readText(e, at, "template", f.templateName, why) ||
                             !readText(e, at, "picture", f.picture, why) ||
                             !readPrice(e, at, f.price, why))
                             return false;
                         c.fish.push_back(std::move(f));
                         return true;
                     }) &&
        [&] {
            auto list = doc.find("places");
            if (list == doc.end() || !list->is_array()) {
                why = "'places' must be a list of place holder names";
                return false;
            }
            for (const json& p : *list) {
                // placeIndex searches the places read so far, so the second "A" in ["A", "A"] is
                // found at 0 and refused.
                if (!p.is_string() || p.get<std::string>().empty() ||
                    c.placeIndex(p.get<std::string>()) >= 0) {
                    why = "places: " + p.dump() + " is no name of a place of its own";
                    return false;
                }
                c.places.push_back(p.get<std::string>());
            }
            return true;
        }() &&
        forEachEntry(doc, "decorations", why,
                     [&](const json& e, const std::string& at, const std::string& name) {
                         CatalogDecoration d{name, {}, {}, 0};
                         if (!readText(e, at, "picture", d.picture, why) ||
                             !readText(e, at, "place", d.place, why) ||
                             !readPrice(e, at, d.price, why))
                             return false;
                         if (c.placeIndex(d.place) < 0) {
                             why = at + ": its place '" + d.place + "' is not in 'places'";
                             return false;
                         }
                         c.decorations.push_back(std::move(d));
                         return true;
                     }) &&
        forEachEntry(
            doc, "sounds", why, [&](const json& e, const std::string& at, const std::string& name) {
                CatalogSound s{name};
                if (!readVolume(e, at, s.volume, why) || !readFlag(e, at, "loop", s.loop, why) ||
                    !readFlag(e, at, "music", s.music, why) ||
                    !readFlag(e, at, "tracked", s.tracked, why))
                    return false;
                c.sounds.push_back(std::move(s));
                return true;
            });
    if (!ok) return std::nullopt;
    return c;
}

const Catalog& Catalog::current() {
    static Catalog cached;
    static std::optional<std::vector<std::string>> cachedRoots;
    const std::vector<std::string>& roots = Assets::roots();
    // cachedRoots starts without a value, which equals no list of roots, so the first call reads
    // the file even if the list is empty.
    if (cachedRoots == roots) return cached;
    // Stored before the read, so a missing or broken file is tried and warned about once per
    // change of roots, not at each call.
    cachedRoots = roots;
    // Cleared first so that a failed read cannot leave the former roots' content. The object is
    // the same static one, so references into its lists do not outlast a change of roots.
    cached = Catalog{};
    std::optional<std::string> text = Assets::readText(kFile);
    std::string why = "missing";
    std::optional<Catalog> read = text ? parse(*text, why) : std::nullopt;
    if (read)
        cached = std::move(*read);
    else
        Log::warning(std::string(kFile) + ": " + why +
                     "; the game has no fish, decorations or sounds");
    return cached;
}

int Catalog::fishIndex(std::string_view name) const {
    return indexByName(fish, name);
}

int Catalog::decorationIndex(std::string_view name) const {
    return indexByName(decorations, name);
}

int Catalog::soundIndex(std::string_view name) const {
    return indexByName(sounds, name);
}

int Catalog::placeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] == name) return static_cast<int>(i);
    return -1;
}

int Catalog::placeOf(int d) const {
    // Tested before the cast to size_t, which would turn -1 into a huge position.
    if (d < 0 || d >= static_cast<int>(decorations.size())) return -1;
    return placeIndex(decorations[static_cast<std::size_t>(d)].place);
}

}  // namespace ff
