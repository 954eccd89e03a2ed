// The reader of compiled catalogues: what msgfmt writes, and files that are
// damaged, cut short or not catalogues at all.
#include "platform/services/mo_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff {
namespace {

// Compiles a fixture with the real msgfmt and gives the result to the reader, whole or with chosen
// bytes altered. The program must be on PATH. The damaged cases start from a good catalogue and
// change one thing each, so a refusal can be put down to that change.
class MoCatalogueTest : public ::testing::Test {
  protected:
    // The plural fixture compiled by msgfmt in `endianness` order.
    std::string compiled(const std::string& endianness) {
        const std::string mo = dir.file("plural-" + endianness + ".mo");
        const std::string command = "msgfmt --endianness=" + endianness + " -o " + mo + " " +
                                    FF_SOURCE_DIR + "/tests/platform/fixtures/po/plural.po";
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a
        // failure the text returned may be empty, which the callers then refuse.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(mo).value_or("");
    }
    // Overwrites four bytes in the machine's own order, so on a little-endian machine the value
    // fits the "little" file.
    static void putWord(std::string& bytes, std::size_t at, std::uint32_t v) {
        std::memcpy(bytes.data() + at, &v, 4);
    }
    test::TempDir dir;
};

TEST_F(MoCatalogueTest, ReadsWhatMsgfmtWritesInEitherByteOrder) {
    // The order is not passed to the parser, which has to tell it from the file's magic number.
    for (const char* order : {"little", "big"}) {
        std::string why;
        auto catalogue = MoCatalogue::parse(compiled(order), why);
        ASSERT_TRUE(catalogue) << order << ": " << why;
        ASSERT_TRUE(catalogue->find("Success!"));
        EXPECT_EQ(*catalogue->find("Success!"), "Brawo!");
        ASSERT_TRUE(catalogue->find("One fish")) << "a plural entry is found by its singular";
        EXPECT_EQ(*catalogue->find("One fish"), "Jedna ryba") << "with its first form";
        EXPECT_FALSE(catalogue->find("{0} fish")) << "the plural text is no key of its own";
        EXPECT_FALSE(catalogue->find("")) << "the header is no text";
        EXPECT_FALSE(catalogue->find("Not yet"));
        EXPECT_EQ(catalogue->size(), 2u);
    }
}

TEST_F(MoCatalogueTest, RefusesBytesThatAreNoWellFormedCatalogue) {
    const std::string good = compiled("little");
    // The header is seven words of four bytes, 28 in all; the reads and writes at fixed places
    // below need it whole.
    ASSERT_GT(good.size(), 28u);
    std::uint32_t originals;
    // The word at 12 holds the offset of the table of original texts, whose entries are a length
    // followed by an offset.
    std::memcpy(&originals, good.data() + 12, 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"bad magic", "\x12\x34\x56\x78" + good.substr(4)},
        {"cut inside the header", good.substr(0, 12)},
        {"cut inside the texts", good.substr(0, good.size() / 2)},
        {"no terminating NUL", good.substr(0, good.size() - 1)},
        {"unknown revision", good},
        {"tables past the end", good},
        {"huge count", good},
        {"text past the end", good},
        {"length wrapping around", good},
    };
    // The cases are picked by position, so these numbers must follow the table's order. The major
    // revision is in the upper 16 bits, which makes this one 2.
    putWord(cases[5].bytes, 4, 2u << 16);
    // The table would start just behind the last byte.
    putWord(cases[6].bytes, 12, static_cast<std::uint32_t>(good.size()));
    // At eight bytes an entry, the table's size does not fit in 32 bits.
    putWord(cases[7].bytes, 8, 0xffffffffu);
    // The second word of the first entry is its text's offset, here 100 bytes past the end.
    putWord(cases[8].bytes, originals + 4, static_cast<std::uint32_t>(good.size()) + 100);
    // The first word is the length. Added to the offset in 32 bits it wraps to offset - 1, which
    // would look as if it were inside the file.
    putWord(cases[9].bytes, originals, 0xffffffffu);
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(MoCatalogue::parse(c.bytes, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST_F(MoCatalogueTest, ReadsOnlyARegularFileOfBoundedSize) {
    std::string why;
    EXPECT_FALSE(MoCatalogue::read(dir.file("missing.mo"), why));
    EXPECT_EQ(why, MoCatalogue::kNoFile);
    EXPECT_FALSE(MoCatalogue::read(dir.path(), why)) << "a folder";
    EXPECT_EQ(why, MoCatalogue::kNoFile);

    const std::string huge = dir.file("huge.mo");
    {
        std::string bytes = compiled("little");
        ASSERT_TRUE(writeFileAtomic(huge, bytes));
        // The file still begins with a valid catalogue, so its size is the only reason to refuse
        // it; one byte over the limit is enough.
        std::filesystem::resize_file(huge, MoCatalogue::kMaxBytes + 1);
    }
    EXPECT_FALSE(MoCatalogue::read(huge, why));
    EXPECT_EQ(why, "too large for a catalogue");

    ASSERT_TRUE(writeFileAtomic(dir.file("good.mo"), compiled("little")));
    auto catalogue = MoCatalogue::read(dir.file("good.mo"), why);
    ASSERT_TRUE(catalogue) << why;
    EXPECT_EQ(*catalogue->find("Success!"), "Brawo!");
}

}  // namespace
}  // namespace ff
