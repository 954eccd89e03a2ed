/*
 * Decodes the byte stream in one forward pass into a graph of objects keyed by id. run reads the
 * header, then hands each record from nextRecord to object, which picks the class, array or string
 * reader; members and elements come back to object through valueRecord, so nested records recurse.
 * The cursor pos_ moves only in take, after need has checked the bytes left. References are
 * collected on the way and checked at the end, since they may name objects that come later. An
 * error throws FormatError and abandons the half-built graph.
 */
#include "core/nrbf_reader.h"

#include <limits>

namespace ff::nrbf {
namespace {

// A save file nests two levels; this bound keeps hostile nesting off the stack.
constexpr int kMaxDepth = 64;
// The runtime's own limits for arrays.
constexpr std::int32_t kMaxRank = 32;
constexpr std::int64_t kMaxElements = std::numeric_limits<std::int32_t>::max();

// What a class record says about one member.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
};

// Member names and (when the record carries them) types, kept for ClassWithId.
struct ClassMeta {
    std::string name;
    std::int32_t libraryId = 0;
    std::vector<std::string> memberNames;
    // When false, types stays empty and each member value arrives as a record with its own type
    // byte.
    bool typed = false;
    std::vector<MemberType> types;
};

// Bytes of one value, or 0 for the variable-length Char and Decimal.
std::size_t fixedSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

bool isOffsetShape(BinaryArrayType s) {
    return s == BinaryArrayType::SingleOffset || s == BinaryArrayType::JaggedOffset ||
           s == BinaryArrayType::RectangularOffset;
}

bool isRectangular(BinaryArrayType s) {
    return s == BinaryArrayType::Rectangular || s == BinaryArrayType::RectangularOffset;
}

// Good for one run only, because run moves the graph out. in_ is a view, so the caller's bytes
// must outlive the reader, while the results hold copies.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}

    Graph run() {
        header();
        for (;;) {
            RecordType rt = nextRecord();
            if (rt == RecordType::MessageEnd) break;
            object(rt);
        }
        for (const auto& [id, at] : references_)
            if (!graph_.find(id)) fail("reference to missing object " + std::to_string(id), at);
        if (!graph_.find(graph_.rootId))
            fail("the root object " + std::to_string(graph_.rootId) + " is missing", 0);
        return std::move(graph_);
    }

  private:
    [[noreturn]] void fail(const std::string& what, std::size_t at) const {
        throw FormatError(what + " at byte " + std::to_string(at));
    }
    [[noreturn]] void fail(const std::string& what) const { fail(what, recordStart_); }

    void need(std::uint64_t n) const {
        // pos_ never exceeds the size, so the subtraction cannot wrap; adding n to pos_ could
        // overflow for a huge n.
        if (n > in_.size() - pos_)
            throw FormatError("truncated at byte " + std::to_string(in_.size()));
    }
    std::string_view take(std::size_t n) {
        need(n);
        std::string_view s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    std::int32_t i32() { return int32At(take(4), 0); }
    std::int32_t count(const char* what) {
        std::int32_t n = i32();
        if (n < 0) fail(std::string("negative ") + what);
        return n;
    }
    // LengthPrefixedString: 7 bits a byte, low group first, at most 5 bytes.
    std::string string() {
        // 300 is stored as 0xAC 0x02: the low seven bits of the first byte give 44, and 2 shifted
        // by 7 adds 256. The fifth byte is shifted by 28, so just its low three bits may be set;
        // that keeps the length within 2147483647 and rules out a sixth byte.
        std::uint32_t length = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint8_t b = u8();
            if (i == 4 && (b & 0xF8)) break;
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return std::string(take(length));
        }
        fail("bad string length");
    }

    PrimitiveType primitiveType() {
        std::uint8_t b = u8();
        // Null and String, 17 and 18 in the format, are refused too, since neither is stored as a
        // raw value; Char and Decimal are then the types left without a fixed size.
        if (b < 1 || b > 16 || b == 4) fail("unknown primitive type " + std::to_string(b));
        return static_cast<PrimitiveType>(b);
    }
    BinaryType binaryType() {
        std::uint8_t b = u8();
        if (b > 7) fail("unknown member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }

    Primitive primitive(PrimitiveType t) {
        // The branches below only check and step over the value; the bytes between start and pos_
        // are then copied unconverted.
        std::size_t start = pos_;
        if (std::size_t n = fixedSize(t)) {
            take(n);
            if (t == PrimitiveType::Boolean && static_cast<std::uint8_t>(in_[start]) > 1)
                fail("bad boolean", start);
        } else if (t == PrimitiveType::Char) {
            utf8Char();
        } else {
            string();  // Decimal, as text
        }
        return {t, std::string(in_.substr(start, pos_ - start))};
    }
    // One UTF-8 encoded character: a lead byte and its continuation bytes.
    void utf8Char() {
        std::uint8_t lead = u8();
        // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and
        // leads above 0xF4 lie beyond Unicode, so more stays -1 for them. With 0xC3 0xA9 the lead
        // asks for one more byte, and 0xA9 & 0xC0 gives the required 0x80.
        int more = -1;
        if (lead < 0x80)
            more = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            more = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            more = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            more = 3;
        if (more < 0) fail("bad character");
        for (int i = 0; i < more; ++i)
            if ((u8() & 0xC0) != 0x80) fail("bad character");
    }

    void header() {
        recordStart_ = pos_;
        if (u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            fail("no serialization header");
        graph_.rootId = i32();
        i32();  // header id: unused
        std::int32_t major = i32(), minor = i32();
        if (major != 1 || minor != 0)
            fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
    }

    void library() {
        std::int32_t id = i32();
        std::string name = string();
        // Zero is refused because ClassObject uses library id 0 to mark a system class.
        if (id <= 0) fail("bad library id " + std::to_string(id));
        if (!graph_.libraries.emplace(id, std::move(name)).second)
            fail("library id " + std::to_string(id) + " given twice");
    }

    // The next record's type; libraries on the way are taken in.
    RecordType nextRecord() {
        for (;;) {
            recordStart_ = pos_;
            std::uint8_t b = u8();
            if (b != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                if (b > static_cast<std::uint8_t>(RecordType::ArraySingleString))
                    fail("unknown record type " + std::to_string(b));
                return static_cast<RecordType>(b);
            }
            library();
        }
    }

    void add(std::int32_t id, Object object) {
        // Ids are unique across classes, arrays and strings. Containers are added after their
        // contents, so nested objects enter the graph first.
        if (!graph_.objects.emplace(id, std::move(object)).second)
            fail("object id " + std::to_string(id) + " given twice");
    }

    // A value written as a record: in member position or as an array element.
    Value valueRecord(RecordType rt) {
        switch (rt) {
            case RecordType::MemberPrimitiveTyped:
                return primitive(primitiveType());
            case RecordType::MemberReference: {
                std::size_t at = recordStart_;
                std::int32_t id = i32();
                references_.emplace_back(id, at);
                return Reference{id};
            }
            case RecordType::ObjectNull:
                return Null{};
            default:
                return Reference{object(rt)};
        }
    }
    Value memberValue(const MemberType& t) {
        // A typed primitive member is stored bare, with no record byte in front, so nextRecord
        // must not be called for it.
        if (t.type == BinaryType::Primitive) return primitive(t.primitive);
        return valueRecord(nextRecord());
    }

    // A class, array or string record; returns its object id.
    std::int32_t object(RecordType rt) {
        // The count drops again only on a normal return, which is enough because a failure ends
        // the whole read. The 64th level is accepted and the 65th refused.
        if (++depth_ > kMaxDepth) fail("nested too deeply");
        std::int32_t id = 0;
        switch (rt) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                id = classRecord(rt);
                break;
            case RecordType::BinaryObjectString: {
                id = i32();
                std::string value = string();
                add(id, StringObject{std::move(value)});
                break;
            }
            case RecordType::BinaryArray:
                id = binaryArray();
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                id = singleArray(rt);
                break;
            default:
                // Reached when a known record stands where an object is needed, such as a message
                // end inside a class or a run of nulls in member position.
                fail("unexpected record type " + std::to_string(static_cast<int>(rt)));
        }
        --depth_;
        return id;
    }

    std::int32_t classRecord(RecordType rt) {
        std::int32_t id = i32();
        ClassMeta meta;
        if (rt == RecordType::ClassWithId) {
            // Only records that carry member names enter metas_, so metadataId must name one of
            // those and not another ClassWithId.
            std::int32_t metadataId = i32();
            auto it = metas_.find(metadataId);
            if (it == metas_.end())
                fail("no class record " + std::to_string(metadataId) + " to reuse");
            meta = it->second;
        } else {
            meta.name = string();
            std::int32_t members = count("member count");
            need(static_cast<std::uint64_t>(members));  // every name takes a byte at least
            meta.memberNames.reserve(static_cast<std::size_t>(members));
            for (std::int32_t i = 0; i < members; ++i) meta.memberNames.push_back(string());
            meta.typed = rt == RecordType::SystemClassWithMembersAndTypes ||
                         rt == RecordType::ClassWithMembersAndTypes;
            if (meta.typed) memberTypes(meta);
            if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithMembers) {
                meta.libraryId = i32();
                if (!graph_.libraries.count(meta.libraryId))
                    fail("class " + meta.name + " names unknown library " +
                         std::to_string(meta.libraryId));
            }
            // Stored before the values are read, because a member may hold another object of this
            // class that reuses the record, as with a list node whose next node is written in
            // place.
            metas_[id] = meta;
        }
        ClassObject object{meta.name, meta.libraryId, meta.memberNames, {}};
        object.values.reserve(meta.memberNames.size());
        for (std::size_t i = 0; i < meta.memberNames.size(); ++i)
            object.values.push_back(meta.typed ? memberValue(meta.types[i])
                                               : valueRecord(nextRecord()));
        add(id, std::move(object));
        return id;
    }

    void memberTypes(ClassMeta& meta) {
        meta.types.resize(meta.memberNames.size());
        // All the type bytes come first and the extra infos follow in the same order, hence two
        // loops. For a primitive and a class member that is two type bytes, then the primitive
        // type, then the class name and library id.
        for (MemberType& t : meta.types) t.type = binaryType();
        for (MemberType& t : meta.types) t.primitive = additionalInfo(t.type);
    }
    // Reads the extra info of a member or element type; returns its primitive
    // type for Primitive and PrimitiveArray (Null for the others).
    PrimitiveType additionalInfo(BinaryType t) {
        switch (t) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return primitiveType();
            case BinaryType::SystemClass:
                // The name is dropped, but it must be read to bring the cursor to the next entry.
                string();
                break;
            case BinaryType::Class:
                string();
                i32();  // library id
                break;
            default:
                break;
        }
        return PrimitiveType::Null;
    }

    std::int32_t singleArray(RecordType rt) {
        std::int32_t id = i32();
        ArrayObject array;
        array.lengths = {count("array length")};
        array.lowerBounds = {0};
        if (rt == RecordType::ArraySinglePrimitive) {
            array.elementType = BinaryType::Primitive;
            array.primitive = primitiveType();
        } else {
            array.elementType =
                rt == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
        }
        elements(array, array.lengths[0]);
        add(id, std::move(array));
        return id;
    }

    std::int32_t binaryArray() {
        std::int32_t id = i32();
        ArrayObject array;
        std::uint8_t shape = u8();
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
            fail("unknown array shape " + std::to_string(shape));
        array.shape = static_cast<BinaryArrayType>(shape);
        std::int32_t rank = i32();
        // Only rectangular shapes may have several dimensions; a jagged array is a single row
        // whose elements are arrays.
        if (rank < 1 || rank > kMaxRank || (!isRectangular(array.shape) && rank != 1))
            fail("bad array rank " + std::to_string(rank));
        std::int64_t total = 1;
        for (std::int32_t r = 0; r < rank; ++r) {
            array.lengths.push_back(count("array length"));
            // Both factors are at most 2147483647, so the product fits 64 bits before the check.
            // Lengths 3 and 4 give 12; once a length is 0 the total stays 0, but the remaining
            // lengths are still read.
            total = total == 0 ? 0 : total * array.lengths.back();
            if (total > kMaxElements) fail("array too large");
        }
        // Lower bounds stand in the stream for offset shapes alone; reading them for others would
        // eat the element type.
        for (std::int32_t r = 0; r < rank; ++r)
            array.lowerBounds.push_back(isOffsetShape(array.shape) ? i32() : 0);
        array.elementType = binaryType();
        array.primitive = additionalInfo(array.elementType);
        elements(array, total);
        add(id, std::move(array));
        return id;
    }

    void elements(ArrayObject& array, std::int64_t total) {
        if (array.elementType == BinaryType::Primitive) {
            std::size_t start = pos_;
            if (std::size_t size = fixedSize(array.primitive)) {
                take(static_cast<std::size_t>(total) *
                     size);  // checked against the bytes left first
                if (array.primitive == PrimitiveType::Boolean)
                    for (std::size_t i = start; i < pos_; ++i)
                        if (static_cast<std::uint8_t>(in_[i]) > 1) fail("bad boolean", i);
            } else {
                need(static_cast<std::uint64_t>(total));  // a byte each at least
                for (std::int64_t i = 0; i < total; ++i) primitive(array.primitive);
            }
            array.primitiveBytes = std::string(in_.substr(start, pos_ - start));
            return;
        }
        // i is the flat index and moves by one per value or by a whole run of nulls. With a total
        // of 5, a string, a run of 3 nulls and a string give items at 0 and 4. Items grow as
        // records are read, so a huge stated length reserves no memory.
        for (std::int64_t i = 0; i < total;) {
            RecordType rt = nextRecord();
            std::int64_t nulls = 0;
            if (rt == RecordType::ObjectNull) {
                nulls = 1;
            } else if (rt == RecordType::ObjectNullMultiple256) {
                nulls = u8();
            } else if (rt == RecordType::ObjectNullMultiple) {
                nulls = count("null count");
            } else {
                array.items.emplace_back(i, valueRecord(rt));
                ++i;
                continue;
            }
            // A run of 0 would not advance i, and a run longer than total - i would pass the end
            // of the array.
            if (nulls < 1 || nulls > total - i) fail("bad null count");
            i += nulls;
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::size_t recordStart_ = 0;
    int depth_ = 0;
    Graph graph_;
    std::map<std::int32_t, ClassMeta> metas_;
    std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, where
};

}  // namespace

// The pointer leads into the map and stays valid as long as the graph keeps that object.
const Object* Graph::find(std::int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

Graph read(std::string_view bytes) {
    return Reader(bytes).run();
}

std::int32_t int32At(std::string_view bytes, std::size_t offset) {
    std::uint32_t v = 0;
    // Runs from the highest byte down, so 2C 01 00 00 gives 0x0000012C, which is 300. The shifts
    // are done unsigned; the final cast turns FF FF FF FF into -1.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return static_cast<std::int32_t>(v);
}

std::vector<std::int32_t> int32Values(const ArrayObject& array) {
    std::vector<std::int32_t> out;
    if (array.elementType != BinaryType::Primitive || array.primitive != PrimitiveType::Int32)
        return out;
    // The values come out flat, whatever the rank; the lengths in array give the shape.
    const std::string& b = array.primitiveBytes;
    out.reserve(b.size() / 4);
    for (std::size_t i = 0; i + 4 <= b.size(); i += 4) out.push_back(int32At(b, i));
    return out;
}

}  // namespace ff::nrbf
