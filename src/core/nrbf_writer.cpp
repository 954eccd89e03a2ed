/*
 * Appends every record to one growing byte string: a type byte, then the record's fields, each
 * broken down to single bytes. The caller keeps the stream's order: header first, primitive member
 * values right after their class record, messageEnd last.
 */
#include "core/nrbf_writer.h"

namespace ff::nrbf {

// Shifting an unsigned copy avoids sign extension: 300 gives 2C 01 00 00 and -1 gives four FF
// bytes.
void Writer::i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(u >> (8 * i)));
}

// The length goes out seven bits at a time, lowest first, with the high bit set while more follow:
// 200 becomes C8 01. An empty string still writes one 0 byte.
void Writer::string(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t low = n & 0x7F;
        n >>= 7;
        u8(n ? low | 0x80 : low);
    } while (n);
    out_.append(s);
}

void Writer::header(std::int32_t rootId) {
    record(RecordType::SerializedStreamHeader);
    i32(rootId);
    i32(-1);
    i32(1);
    i32(0);
}

void Writer::library(std::int32_t id, std::string_view name) {
    record(RecordType::BinaryLibrary);
    i32(id);
    string(name);
}

void Writer::classWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      std::span<const MemberDecl> members, std::int32_t libraryId) {
    record(RecordType::ClassWithMembersAndTypes);
    i32(id);
    string(name);
    i32(static_cast<std::int32_t>(members.size()));
    for (const MemberDecl& m : members) string(m.name);
    for (const MemberDecl& m : members) u8(static_cast<std::uint8_t>(m.type));
    // Members of other types add no byte here.
    for (const MemberDecl& m : members)
        if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray)
            u8(static_cast<std::uint8_t>(m.primitive));
    i32(libraryId);
}

void Writer::memberReference(std::int32_t id) {
    record(RecordType::MemberReference);
    i32(id);
}

void Writer::objectNull() {
    record(RecordType::ObjectNull);
}

void Writer::arraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values) {
    record(RecordType::ArraySinglePrimitive);
    i32(id);
    i32(static_cast<std::int32_t>(values.size()));
    u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (std::int32_t v : values) i32(v);
}

void Writer::messageEnd() {
    record(RecordType::MessageEnd);
}

}  // namespace ff::nrbf
