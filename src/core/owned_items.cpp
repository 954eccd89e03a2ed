/*
 * Turns the two owned sets into one line of JSON and back. Decoding is all or nothing: both lists
 * pass the same check, and the first failure leaves its reason in `why`.
 */
#include "core/owned_items.h"

#include <nlohmann/json.hpp>

#include "core/save_data.h"

namespace ff {
namespace {

constexpr const char* kFishKey = "fish";
constexpr const char* kDecorationsKey = "decorations";

bool readList(const nlohmann::json& doc, const char* key, int limit, std::set<int>& out,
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
        // The type test comes first because get() throws on a non-number. Comparing as long long
        // keeps a huge value from being narrowed to int before the test. With a limit of 20, 19
        // passes while 20 and -1 fail.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= limit) {
            why = std::string("\"") + key + "\" holds " + v.dump() + ", not an index below " +
                  std::to_string(limit);
            return false;
        }
        // A repeated index is accepted and collapses in the set.
        out.insert(v.get<int>());
    }
    return true;
}

}  // namespace

std::string encodeOwnedItems(const OwnedItems& items) {
    nlohmann::json doc = {{kFishKey, items.fish}, {kDecorationsKey, items.decorations}};
    return doc.dump() + "\n";
}

std::optional<OwnedItems> decodeOwnedItems(std::string_view bytes, std::string& why) {
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    OwnedItems items;
    if (!readList(doc, kFishKey, kFishKinds, items.fish, why) ||
        !readList(doc, kDecorationsKey, kDecorations, items.decorations, why))
        return std::nullopt;
    return items;
}

}  // namespace ff
