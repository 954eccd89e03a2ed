/*
 * Translates a SaveData record into an MS-NRBF stream and back. Encoding writes the class record
 * with its values and puts the arrays after it, linked by object id. Decoding lets the reader
 * build the object graph, then checks the class, the member names and the types before copying
 * values out. The helpers report a mismatch by throwing FormatError, which decodeSaveData turns
 * into nullopt and a reason.
 */
#include "core/save_data.h"

#include <array>

#include "core/nrbf_reader.h"
#include "core/nrbf_writer.h"

namespace ff {
namespace {

using nrbf::BinaryType;
using nrbf::FormatError;
using nrbf::PrimitiveType;

constexpr std::string_view kClassName = "SaveData";
// The order matters in both directions: encodeSaveData writes the values in it, and fromGraph
// picks them by index. Moving an entry means changing both.
constexpr std::array<nrbf::MemberDecl, 4> kMembers{{
    {"fishIndexes", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"decoIndexes", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"coins", BinaryType::Primitive, PrimitiveType::Int32},
    {"decoTutorialShown", BinaryType::Primitive, PrimitiveType::Boolean},
}};

// A null member is valid and gives nullopt, which stays distinct from an array of length 0.
// Otherwise the value must refer to a single-dimension array of Int32, or FormatError is thrown.
std::optional<std::vector<std::int32_t>> arrayMember(const nrbf::Graph& graph, const nrbf::Value& v,
                                                     std::string_view name) {
    if (std::holds_alternative<nrbf::Null>(v)) return std::nullopt;
    const auto* ref = std::get_if<nrbf::Reference>(&v);
    const nrbf::Object* object = ref ? graph.find(ref->id) : nullptr;
    const auto* array = object ? std::get_if<nrbf::ArrayObject>(object) : nullptr;
    if (!array || array->shape != nrbf::BinaryArrayType::Single ||
        array->elementType != BinaryType::Primitive || array->primitive != PrimitiveType::Int32)
        throw FormatError(std::string(name) + " is not an array of 32-bit integers");
    return nrbf::int32Values(*array);
}

// The exact type is required because fromGraph takes four bytes, or the first one, without looking
// at the length. The result refers into the graph, which must outlive it.
const std::string& primitiveMember(const nrbf::Value& v, PrimitiveType type,
                                   std::string_view name) {
    const auto* p = std::get_if<nrbf::Primitive>(&v);
    if (!p || p->type != type)
        throw FormatError(std::string(name) + " is not " +
                          (type == PrimitiveType::Int32 ? "a 32-bit integer" : "a boolean"));
    return p->bytes;
}

SaveData fromGraph(const nrbf::Graph& graph) {
    const auto* root = std::get_if<nrbf::ClassObject>(graph.find(graph.rootId));
    if (!root) throw FormatError("the root object is not a class");
    if (root->name != kClassName)
        throw FormatError("the root object is of class " + root->name + ", not SaveData");
    if (root->memberNames.size() != kMembers.size())
        throw FormatError("SaveData has " + std::to_string(root->memberNames.size()) +
                          " members, not 4");
    // Members may come in any order; with four distinct known names all are there.
    std::array<const nrbf::Value*, kMembers.size()> values{};
    // Sorts the values into kMembers order: if the stream lists coins first, root->values[0] lands
    // in values[2].
    for (std::size_t i = 0; i < root->memberNames.size(); ++i) {
        const std::string& name = root->memberNames[i];
        std::size_t k = 0;
        while (k < kMembers.size() && kMembers[k].name != name) ++k;
        if (k == kMembers.size()) throw FormatError("SaveData has an unknown member " + name);
        if (values[k]) throw FormatError("SaveData has the member " + name + " twice");
        values[k] = &root->values[i];
    }
    SaveData data;
    data.fishIndexes = arrayMember(graph, *values[0], kMembers[0].name);
    data.decoIndexes = arrayMember(graph, *values[1], kMembers[1].name);
    data.coins =
        nrbf::int32At(primitiveMember(*values[2], PrimitiveType::Int32, kMembers[2].name), 0);
    data.decoTutorialShown =
        primitiveMember(*values[3], PrimitiveType::Boolean, kMembers[3].name)[0] != 0;
    return data;
}

}  // namespace

SaveData firstRunSaveData() {
    return {std::vector<std::int32_t>(kSavedFishSlots, 0),
            std::vector<std::int32_t>(kSavedPlaces, kEmptyPlace), kStartingCoins, false};
}

std::string encodeSaveData(const SaveData& data, std::string_view libraryName) {
    // Ids as the common writer numbers them: root, library, then the arrays
    // present (a null member takes no id).
    constexpr std::int32_t kRootId = 1, kLibraryId = 2;
    std::int32_t nextId = 3;
    // With both arrays present they get the ids 3 and 4; with fishIndexes null, decoIndexes gets
    // 3. The 0 stands for an absent array and is written as a null record below.
    const std::int32_t fishId = data.fishIndexes ? nextId++ : 0;
    const std::int32_t decoId = data.decoIndexes ? nextId++ : 0;

    nrbf::Writer w;
    w.header(kRootId);
    w.library(kLibraryId, libraryName);
    w.classWithMembersAndTypes(kRootId, kClassName, kMembers, kLibraryId);
    // The values must follow the class record directly, in kMembers order. The array members hold
    // references here, and the arrays themselves come after the last value under the same ids.
    for (std::int32_t id : {fishId, decoId}) id ? w.memberReference(id) : w.objectNull();
    w.i32(data.coins);
    w.boolean(data.decoTutorialShown);
    if (data.fishIndexes) w.arraySinglePrimitive(fishId, *data.fishIndexes);
    if (data.decoIndexes) w.arraySinglePrimitive(decoId, *data.decoIndexes);
    w.messageEnd();
    return w.take();
}

// Only FormatError becomes a reason in `why`; another exception, such as a failed allocation,
// passes through to the caller.
std::optional<SaveData> decodeSaveData(std::string_view bytes, std::string& why) {
    try {
        return fromGraph(nrbf::read(bytes));
    } catch (const FormatError& e) {
        why = e.what();
        return std::nullopt;
    }
}

}  // namespace ff
