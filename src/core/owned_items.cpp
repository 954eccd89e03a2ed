/*
 * Turns the owned fish and decorations into one line of JSON and back. Encoding writes positions
 * before names in both lists. Decoding parses the text first, then checks the fish and the
 * decorations against their own limits, and one bad entry refuses the whole text with a reason.
 */
#include "core/owned_items.h"

#include <nlohmann/json.hpp>

#include "core/save_data.h"

namespace ff {
namespace {

constexpr const char* kFishKey = "fish";
constexpr const char* kDecorationsKey = "decorations";

bool readList(const nlohmann::json& doc, const char* key, int limit, OwnedList& out,
              std::string& why) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        why = std::string("no \"") + key + "\" list";
        return false;
    }
    if (!it->is_array()) {
        why = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const auto& v : *it) {
        // An empty string is not taken as a name; it falls through to the number check and is
        // refused there.
        if (v.is_string() && !v.get<std::string>().empty()) {
            out.names.insert(v.get<std::string>());
            continue;
        }
        // The range is checked on the wide type before narrowing to int: with a limit of 20, 19
        // passes and 20 is refused. A repeated entry is harmless, since the sets keep one copy.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= limit) {
            why = std::string("\"") + key + "\" holds " + v.dump() + ", not an index below " +
                  std::to_string(limit) + " or a name";
            return false;
        }
        out.indexes.insert(v.get<int>());
    }
    return true;
}

}  // namespace

nlohmann::json ownedListJson(const OwnedList& list) {
    nlohmann::json out = nlohmann::json::array();
    for (int i : list.indexes) out.push_back(i);
    for (const std::string& n : list.names) out.push_back(n);
    return out;
}

std::string encodeOwnedItems(const OwnedItems& items) {
    nlohmann::json doc = {{kFishKey, ownedListJson(items.fish)},
                          {kDecorationsKey, ownedListJson(items.decorations)}};
    return doc.dump() + "\n";
}

std::optional<OwnedItems> decodeOwnedItems(std::string_view bytes, std::string& why) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    OwnedItems items;
    if (!readList(doc, kFishKey, kSavedFishSlots, items.fish, why) ||
        !readList(doc, kDecorationsKey, kSavedDecorations, items.decorations, why))
        return std::nullopt;
    return items;
}

}  // namespace ff
