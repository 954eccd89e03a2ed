#pragma once
// Builds MS-NRBF streams record by record, in the format's standard
// encoding (all integers little-endian).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/nrbf.h"

namespace ff::nrbf {

// One member of a class record; `primitive` is the additional info that
// Primitive and PrimitiveArray members carry.
struct MemberDecl {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive;
};

class Writer {
  public:
    // --- whole records
    void header(std::int32_t rootId);  // header id -1, version 1.0
    void library(std::int32_t id, std::string_view name);
    void classWithMembersAndTypes(std::int32_t id, std::string_view name,
                                  std::span<const MemberDecl> members, std::int32_t libraryId);
    void memberReference(std::int32_t id);
    void objectNull();
    // An array of 32-bit integers.
    void arraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values);
    void messageEnd();

    // --- pieces (primitive member values follow their class record unmarked)
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void i32(std::int32_t v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void string(std::string_view s);  // LengthPrefixedString

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

}  // namespace ff::nrbf
