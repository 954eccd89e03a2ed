/*
 * Splits the tank between the save file's fixed arrays and a JSON text keyed by catalog names, and
 * joins the two again. storeTank keeps in the arrays what fits there and moves the other items the
 * catalog knows into TankExtras. restoreTank lays those entries over arrays already filled from
 * the save, so it must run after they are read. Names still find their item when catalog positions
 * shift.
 */
#include "core/stored_tank.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/catalog.h"
#include "core/save_data.h"
#include "platform/base/log.h"

namespace ff {

std::string encodeTankExtras(const TankExtras& extras) {
    nlohmann::json doc = {{"fish", extras.fish}, {"places", extras.places}};
    return doc.dump() + "\n";
}

std::optional<TankExtras> decodeTankExtras(std::string_view bytes, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    auto fish = doc.is_object() ? doc.find("fish") : doc.end();
    auto places = doc.is_object() ? doc.find("places") : doc.end();
    // The type is tested before the iterators are used, since both are just end() when the text is
    // not an object.
    if (doc.is_discarded() || !doc.is_object() || fish == doc.end() || !fish->is_object() ||
        places == doc.end() || !places->is_object()) {
        why = "not an object of \"fish\" counts and \"places\"";
        return std::nullopt;
    }
    TankExtras out;
    for (const auto& [name, count] : fish->items()) {
        // One kind alone may not exceed the limit for the whole tank: 30 passes, while 31 refuses
        // the entire text.
        if (!count.is_number_integer() || count.get<long long>() < 0 ||
            count.get<long long>() > kMaxTankFish) {
            why = "the count of \"" + name + "\" is " + count.dump();
            return std::nullopt;
        }
        out.fish[name] = count.get<int>();
    }
    for (const auto& [place, deco] : places->items()) {
        if (!deco.is_string()) {
            why = "the place \"" + place + "\" holds " + deco.dump() + ", not a name";
            return std::nullopt;
        }
        out.places[place] = deco.get<std::string>();
    }
    return out;
}

StoredTank storeTank(const Catalog& catalog, const std::vector<int>& fishIndexes,
                     const std::vector<int>& decoIndexes) {
    // The slots start at their defaults, so shorter input leaves the remaining ones at 0 or
    // kEmptyPlace.
    StoredTank out{
        std::vector<int>(kSavedFishSlots, 0), std::vector<int>(kSavedPlaces, kEmptyPlace), {}};
    // Kind 19 goes into the last slot, and kind 21 goes under its name. A count of 0 past the
    // slots is left out, so a tank without such fish adds nothing to the extras.
    for (std::size_t p = 0; p < fishIndexes.size(); ++p) {
        if (p < out.fishIndexes.size())
            out.fishIndexes[p] = fishIndexes[p];
        else if (fishIndexes[p] > 0 && p < catalog.fish.size())
            out.extras.fish[catalog.fish[p].name] = fishIndexes[p];
    }
    for (std::size_t h = 0; h < decoIndexes.size(); ++h) {
        const int d = decoIndexes[h];
        // A value the catalog does not know stays as it was read.
        const bool byName = d >= kSavedDecorations || h >= out.decoIndexes.size();
        const bool known =
            d >= 0 && d < static_cast<int>(catalog.decorations.size()) && h < catalog.places.size();
        // Decoration 3 in place 1 goes into the slot. Decoration 22 in place 1 goes by name and
        // the slot stays kEmptyPlace; decoration 3 in place 6 goes by name because it has no slot.
        if (byName && known)
            out.extras.places[catalog.places[h]] =
                catalog.decorations[static_cast<std::size_t>(d)].name;
        else if (h < out.decoIndexes.size())
            out.decoIndexes[h] = d;
    }
    return out;
}

void restoreTank(const Catalog& catalog, const TankExtras& extras, std::vector<int>& fishIndexes,
                 std::vector<int>& decoIndexes) {
    for (const auto& [name, count] : extras.fish) {
        const int p = catalog.fishIndex(name);
        if (p < 0 || p >= static_cast<int>(fishIndexes.size())) {
            Log::warning(std::string(TankExtras::kFileName) + ": no fish kind \"" + name + "\"");
            continue;
        }
        // The count replaces the one in the array instead of adding to it, so applying the same
        // extras twice gives the same tank.
        fishIndexes[static_cast<std::size_t>(p)] = count;
    }
    for (const auto& [place, deco] : extras.places) {
        const int h = catalog.placeIndex(place);
        const int d = catalog.decorationIndex(deco);
        if (h < 0 || d < 0 || h >= static_cast<int>(decoIndexes.size())) {
            Log::warning(std::string(TankExtras::kFileName) + ": no place \"" + place +
                         "\" with a decoration \"" + deco + "\"");
            continue;
        }
        // This overwrites the kEmptyPlace that storeTank left in a saved slot whose decoration
        // went by name.
        decoIndexes[static_cast<std::size_t>(h)] = d;
    }
}

}  // namespace ff
