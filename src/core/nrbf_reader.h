#pragma once
// Reads an MS-NRBF stream into its object graph. The stream is untrusted:
// every length is checked against the bytes left before anything is
// allocated, nesting is bounded, and anything that is not a well-formed
// stream is refused with a FormatError that says what and at which byte.
// Reading stops at the message-end record; bytes after it are ignored.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/nrbf.h"

namespace ff::nrbf {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A primitive value exactly as stored: little-endian bytes, or UTF-8 text
// for Char and Decimal.
struct Primitive {
    PrimitiveType type;
    std::string bytes;
};

struct Null {};
// An object by id; objects written in place are referred to by their own id.
struct Reference {
    std::int32_t id;
};
using Value = std::variant<Null, Primitive, Reference>;

struct ClassObject {
    std::string name;
    std::int32_t libraryId = 0;  // 0: a system class
    std::vector<std::string> memberNames;
    std::vector<Value> values;  // in member-name order
};

struct ArrayObject {
    BinaryArrayType shape = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per rank
    std::vector<std::int32_t> lowerBounds;  // one per rank, 0 unless an offset shape
    BinaryType elementType = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive elements
    std::string primitiveBytes;                     // Primitive elements, as stored
    // Other elements that are not null, by flat index (null runs take no room).
    std::vector<std::pair<std::int64_t, Value>> items;
};

struct StringObject {
    std::string value;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;
    std::map<std::int32_t, std::string> libraries;

    // nullptr when no object has that id.
    const Object* find(std::int32_t id) const;
};

// Throws FormatError. Every reference in the result resolves, and so does
// the root.
Graph read(std::string_view bytes);

// The little-endian 32-bit integer at `offset` (4 bytes must be there).
std::int32_t int32At(std::string_view bytes, std::size_t offset);
// The values of an array of 32-bit integers (empty for other arrays).
std::vector<std::int32_t> int32Values(const ArrayObject& array);

}  // namespace ff::nrbf
