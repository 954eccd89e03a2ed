// The save codec: the fixtures from the common writer, byte-exact output,
// other valid encodings of the same graph, and hostile streams.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "core/nrbf_writer.h"
#include "core/save_data.h"

namespace ff::test {
namespace {

using nrbf::BinaryType;
using nrbf::MemberDecl;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using Ints = std::vector<std::int32_t>;

// A missing file yields an empty string rather than an error, which is why the first test asserts
// that the bytes are not empty.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(FF_SOURCE_DIR) + "/tests/core/fixtures/save/" + name,
                     std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The library name the fixtures' writer gave.
constexpr std::string_view kFixtureLibrary =
    "SaveFixtures, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// ---------------------------------------------------------------- fixtures

struct FixtureCase {
    const char* file;
    std::optional<SaveData> expected;  // nullopt: refused
};

// The arrays stand as the files hold them, so short-arrays.dat gives three and two entries here;
// the codec neither pads nor cuts, and null arrays stay nullopt.
const FixtureCase kFixtures[] = {
    {"typical.dat", SaveData{Ints{1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                             Ints{-1, 5, -1, -1, 17}, 123, true}},
    {"zero-coins.dat", SaveData{Ints(20, 0), Ints(5, -1), 0, false}},
    {"null-arrays.dat", SaveData{std::nullopt, std::nullopt, 77, true}},
    {"short-arrays.dat", SaveData{Ints{4, 0, 1}, Ints{2, -1}, 9, false}},
    {"other-root.dat", std::nullopt},
    {"truncated.dat", std::nullopt},
};

TEST(SaveCodec, FixturesLoadOrAreRefusedAsTheirReadmeSays) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        std::string why;
        std::optional<SaveData> got = decodeSaveData(bytes, why);
        EXPECT_EQ(got, c.expected) << why;
        if (!c.expected) {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(SaveCodec, WritesWhatTheCommonWriterWrites) {
    // The library name is part of the stream, so the bytes can only match when the encoder is
    // given the one the fixtures carry. Refused fixtures have no values to encode and are skipped.
    for (const FixtureCase& c : kFixtures) {
        if (!c.expected) continue;
        SCOPED_TRACE(c.file);
        EXPECT_EQ(encodeSaveData(*c.expected, kFixtureLibrary), fixture(c.file));
    }
}

TEST(SaveCodec, RoundTripsEdgeValues) {
    // Takes in both ends of the 32-bit range, an array far longer than the game's, and an empty
    // array as well as null ones: Ints{} and nullopt are different values and must stay so.
    const SaveData cases[] = {
        {Ints(20, 0), Ints(5, -1), INT_MIN, false},
        {Ints{INT_MAX, INT_MIN, -1}, Ints{}, INT_MAX, true},
        {std::nullopt, Ints{3, 3, 3, 3, 3}, 50, false},
        {Ints(1000, 7), std::nullopt, 1, true},
    };
    for (const SaveData& data : cases) {
        std::string why;
        EXPECT_EQ(decodeSaveData(encodeSaveData(data), why), data) << why;
    }
}

TEST(SaveCodec, EveryCutOfATypicalFileIsRefused) {
    const std::string full = fixture("typical.dat");
    // Tries each proper prefix, from the empty string to the file short of its final byte. That
    // last one lacks only the end record, so a complete graph alone is not enough to be accepted.
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::string why;
        EXPECT_FALSE(decodeSaveData(full.substr(0, n), why)) << "cut at " << n;
    }
}

// ---------------------------------------------------------------- other encodings

constexpr MemberDecl kFish{"fishIndexes", BinaryType::PrimitiveArray, PrimitiveType::Int32};
constexpr MemberDecl kDeco{"decoIndexes", BinaryType::PrimitiveArray, PrimitiveType::Int32};
constexpr MemberDecl kCoins{"coins", BinaryType::Primitive, PrimitiveType::Int32};
constexpr MemberDecl kTutorial{"decoTutorialShown", BinaryType::Primitive, PrimitiveType::Boolean};
// The order of this list is the order in which the member values must follow the class record:
// both references, then coins, then the tutorial flag.
const std::vector<MemberDecl> kStandardMembers{kFish, kDeco, kCoins, kTutorial};

const Ints kFishValues{4, 0, 1};
const Ints kDecoValues{2, -1};
const SaveData kExpected{kFishValues, kDecoValues, 9, true};

// A stream put together piece by piece, so each case shows what it changes.
class Stream {
  public:
    Stream& header(std::int32_t root = 1) {
        w_.header(root);
        return *this;
    }
    Stream& library(std::int32_t id = 2, std::string_view name = "Lib") {
        w_.library(id, name);
        return *this;
    }
    // Writes the declaration only; the caller adds one value per member next, in the order of
    // members. A case that alters the list has to alter the values with it.
    Stream& saveClass(const std::vector<MemberDecl>& members = kStandardMembers,
                      std::int32_t id = 1, std::int32_t library = 2,
                      std::string_view name = "SaveData") {
        w_.classWithMembersAndTypes(id, name, members, library);
        return *this;
    }
    Stream& ref(std::int32_t id) {
        w_.memberReference(id);
        return *this;
    }
    // The default ids 3 and 4 are the ones arrays() uses, so the two calls pair up unless a case
    // passes its own.
    Stream& refs(std::int32_t fish = 3, std::int32_t deco = 4) { return ref(fish).ref(deco); }
    // Plain values without type marks, as the class record has declared them: 9 and true become
    // four bytes of integer and the single byte 1.
    Stream& values(std::int32_t coins = 9, bool tutorial = true) { return i32(coins).u8(tutorial); }
    Stream& array(std::int32_t id, const Ints& values) {
        w_.arraySinglePrimitive(id, values);
        return *this;
    }
    Stream& arrays(std::int32_t fish = 3, std::int32_t deco = 4) {
        return array(fish, kFishValues).array(deco, kDecoValues);
    }
    // A single-dimension BinaryArray of 32-bit integers.
    Stream& binaryArray(std::int32_t id, const Ints& values) {
        // The fields after the id are the array kind (0 for single), the number of dimensions and
        // the length, so the three values of kFishValues give 0, 1, 3. The element type follows
        // the length, and no lower bound is written for this kind.
        record(RecordType::BinaryArray)
            .i32(id)
            .u8(0)
            .i32(1)
            .i32(static_cast<std::int32_t>(values.size()));
        type(BinaryType::Primitive).type(PrimitiveType::Int32);
        for (std::int32_t v : values) i32(v);
        return *this;
    }
    Stream& record(RecordType t) {
        w_.record(t);
        return *this;
    }
    template <class Enum>
    Stream& type(Enum t) {
        return u8(static_cast<std::uint8_t>(t));
    }
    // For a member whose class record gives no type: the mark and the type go first, and the
    // caller writes the value right after.
    Stream& typed(PrimitiveType t) { return record(RecordType::MemberPrimitiveTyped).type(t); }
    Stream& u8(std::uint8_t v) {
        w_.u8(v);
        return *this;
    }
    Stream& i32(std::int32_t v) {
        w_.i32(v);
        return *this;
    }
    Stream& string(std::string_view s) {
        w_.string(s);
        return *this;
    }
    Stream& end() {
        w_.messageEnd();
        return *this;
    }
    // Adds the end record to the stream itself, so it is called once, as the last step.
    std::string done() {
        end();
        return w_.bytes();
    }
    std::string bytes() const { return w_.bytes(); }

  private:
    nrbf::Writer w_;
};

// Header and library, as every case starts.
Stream begin(std::int32_t root = 1) {
    // The chain returns a reference to a temporary that dies with the statement, so its contents
    // are moved into the returned Stream rather than handed out by reference.
    return std::move(Stream().header(root).library());
}

std::string standard() {
    return begin().saveClass().refs().values().arrays().done();
}

struct EncodingCase {
    const char* name;
    std::string bytes;
};

std::vector<EncodingCase> acceptedEncodings() {
    Stream untyped = begin();  // no member types, so the values carry theirs
    // Here the record holds id, class name, member count and the bare names, with the library id 2
    // after them. References are records in their own right and need no type, while 9 and true
    // each carry a mark.
    untyped.record(RecordType::ClassWithMembers).i32(1).string("SaveData").i32(4);
    for (const MemberDecl& m : kStandardMembers) untyped.string(m.name);
    untyped.i32(2).refs().typed(PrimitiveType::Int32).i32(9).typed(PrimitiveType::Boolean).u8(1);

    // Each stream must decode to kExpected. With root id 5 the class comes after its arrays and is
    // found by id, not by place. In the last case the eight added bytes begin with a second end
    // record and then 0x42, a byte refused as record type 66 when it stands before the end; behind
    // the first end record it is ignored.
    return {
        {"the standard encoding", standard()},
        {"arrays inline in member position",
         begin().saveClass().array(3, kFishValues).array(4, kDecoValues).values().done()},
        {"inline arrays with negative ids",
         begin().saveClass().array(-3, kFishValues).array(-4, kDecoValues).values().done()},
        {"BinaryArray records", begin()
                                    .saveClass()
                                    .refs()
                                    .values()
                                    .binaryArray(3, kFishValues)
                                    .binaryArray(4, kDecoValues)
                                    .done()},
        {"arrays before the root, found by the header's root id",
         begin(5).arrays().saveClass(kStandardMembers, 5).refs().values().done()},
        {"members in another order", begin()
                                         .saveClass({kTutorial, kDeco, kCoins, kFish})
                                         .u8(1)
                                         .ref(4)
                                         .i32(9)
                                         .ref(3)
                                         .arrays()
                                         .done()},
        {"an untyped class record", untyped.arrays().done()},
        {"any library name, among others", Stream()
                                               .header()
                                               .library(7, "")
                                               .library(2, "Somebody Else, Version=9.9")
                                               .saveClass(kStandardMembers, 1, 7)
                                               .refs()
                                               .values()
                                               .arrays()
                                               .done()},
        {"old bytes after the end record", standard() + std::string("\x0B\x42 stale", 8)},
    };
}

TEST(SaveCodec, ReadsOtherValidEncodingsOfTheGraph) {
    for (const EncodingCase& c : acceptedEncodings()) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(decodeSaveData(c.bytes, why), kExpected) << why;
    }
}

// ---------------------------------------------------------------- hostile streams

struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* why;  // part of the reason given
};

std::vector<RefusedCase> refusedStreams() {
    // A complete graph whose end record is still to come.
    auto body = [] { return std::move(begin().saveClass().refs().values().arrays()); };
    Stream deep = body();  // object arrays nested in one another, far beyond any save
    // Each array has one element, which is the next array, with ids from 100 to 299. The null
    // after the loop fills the innermost one, so the nesting is complete and depth is the only
    // ground for refusal.
    for (int i = 0; i < 200; ++i) deep.record(RecordType::ArraySingleObject).i32(100 + i).i32(1);
    deep.record(RecordType::ObjectNull);
    const MemberDecl extra{"more", BinaryType::Primitive, PrimitiveType::Int32};
    // The case using this writes i32(9) and then values(), which is 9, 9 and the flag: the two
    // integers fill the eight bytes of coins, so the stream stays in step and only the type is
    // wrong.
    const MemberDecl coins64{"coins", BinaryType::Primitive, PrimitiveType::Int64};
    // Breaks off where the library name's length is due. That length comes in groups of seven
    // bits, lowest first, the top bit of a byte saying that another follows. F0 FF FF FF 07 gives
    // 2147483632, far more than the bytes left; five FF bytes call for a sixth, one more than a
    // 32-bit length can take.
    Stream library = Stream().header().record(RecordType::BinaryLibrary).i32(2);

    // Where a case alters one thing, the rest is kept well formed so that the expected reason is
    // the one met. The two 16-bit elements are written as one i32(0), four bytes in all. 65536
    // times 65536 is 2^32, which would wrap to 0 in 32-bit arithmetic and look like an empty
    // array. The run of 5 nulls is too long for an array of 2.
    return {
        {"no header", Stream().library().saveClass().refs().values().arrays().done(),
         "no serialization header"},
        {"version 2.0", Stream().u8(0).i32(1).i32(-1).i32(2).i32(0).done(),
         "unsupported version 2.0"},
        {"only a header and the end", Stream().header().done(), "root object 1 is missing"},
        {"a class name with a namespace",
         begin().saveClass(kStandardMembers, 1, 2, "Game.SaveData").refs().values().arrays().done(),
         "of class Game.SaveData"},
        {"an array as the root", begin(3).arrays().done(), "not a class"},
        {"a missing member",
         begin().saveClass({kFish, kDeco, kCoins}).refs().i32(9).arrays().done(),
         "3 members, not 4"},
        {"an extra member",
         begin()
             .saveClass({kFish, kDeco, kCoins, kTutorial, extra})
             .refs()
             .values()
             .i32(0)
             .arrays()
             .done(),
         "5 members, not 4"},
        {"a member twice",
         begin().saveClass({kFish, kFish, kCoins, kTutorial}).refs().values().arrays().done(),
         "fishIndexes twice"},
        {"coins as a 64-bit integer",
         begin()
             .saveClass({kFish, kDeco, coins64, kTutorial})
             .refs()
             .i32(9)
             .values()
             .arrays()
             .done(),
         "coins is not a 32-bit integer"},
        {"an array of 16-bit integers",
         begin()
             .saveClass()
             .refs()
             .values()
             .record(RecordType::ArraySinglePrimitive)
             .i32(3)
             .i32(2)
             .type(PrimitiveType::Int16)
             .i32(0)
             .array(4, kDecoValues)
             .done(),
         "fishIndexes is not an array"},
        {"a string where an array belongs",
         begin()
             .saveClass()
             .refs()
             .values()
             .record(RecordType::BinaryObjectString)
             .i32(3)
             .string("x")
             .array(4, kDecoValues)
             .done(),
         "fishIndexes is not an array"},
        {"a reference to a missing object", begin().saveClass().refs(3, 9).values().arrays().done(),
         "missing object 9"},
        {"an object id given twice", begin().saveClass().refs(3, 3).values().arrays(3, 3).done(),
         "id 3 given twice"},
        {"a class naming an unknown library",
         begin().saveClass(kStandardMembers, 1, 5).refs().values().arrays().done(),
         "unknown library 5"},
        {"a boolean of 2", begin().saveClass().refs().i32(9).u8(2).arrays().done(), "bad boolean"},
        {"a stray byte before the end record", body().u8(0x42).done(), "unknown record type 66"},
        {"an array longer than the file",
         body()
             .record(RecordType::ArraySinglePrimitive)
             .i32(7)
             .i32(INT_MAX)
             .type(PrimitiveType::Int32)
             .done(),
         "truncated"},
        {"a negative array length",
         body()
             .record(RecordType::ArraySinglePrimitive)
             .i32(7)
             .i32(-1)
             .type(PrimitiveType::Int32)
             .done(),
         "negative array length"},
        {"a string longer than the file",
         Stream(library).u8(0xF0).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).done(), "truncated"},
        {"a string length of six bytes",
         Stream(library).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0).done(),
         "bad string length"},
        {"more members than the file could name",
         begin()
             .record(RecordType::ClassWithMembersAndTypes)
             .i32(1)
             .string("SaveData")
             .i32(INT_MAX)
             .done(),
         "truncated"},
        {"an array of 2^32 elements",
         body()
             .record(RecordType::BinaryArray)
             .i32(7)
             .u8(2)
             .i32(2)
             .i32(65536)
             .i32(65536)
             .u8(0)
             .u8(8)
             .done(),
         "array too large"},
        {"more nulls than elements",
         body()
             .record(RecordType::ArraySingleObject)
             .i32(7)
             .i32(2)
             .record(RecordType::ObjectNullMultiple256)
             .u8(5)
             .done(),
         "bad null count"},
        {"nesting without end", deep.done(), "nested too deeply"},
    };
}

TEST(SaveCodec, RefusesHostileStreamsAndSaysWhy) {
    for (const RefusedCase& c : refusedStreams()) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(decodeSaveData(c.bytes, why));
        // Matching part of the reason ties each refusal to its intended check; a stream turned
        // away for some other mistake would fail here.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace ff::test
