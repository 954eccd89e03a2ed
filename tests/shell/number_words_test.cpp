// The gate's numbers in words, as a grown-up of each language writes them.
#include <gtest/gtest.h>

#include "shell/number_words.h"

namespace ff::test {
namespace {

// Checks numberInWords against a table of languages and irregular numbers, then just past both
// ends of its range. It calls the function directly, with no scene or fixture.
TEST(NumberWords, EachLanguageWritesItsNumbersItsOwnWay) {
    // Cases sit where the rules bend: German and Dutch put ones before tens, French builds 71 as
    // sixty and eleven, and drops the s of quatre-vingts in 81. A region suffix as in de_AT is
    // accepted, and the unknown xx gets English words.
    struct Case {
        const char* language;
        int n;
        const char* words;
    } cases[] = {
        {"en", 21, "twenty-one"},
        {"en", 99, "ninety-nine"},
        {"en", 40, "forty"},
        {"en_GB", 57, "fifty-seven"},
        {"xx", 13, "thirteen"},
        {"de", 21, "einundzwanzig"},
        {"de", 37, "siebenunddreißig"},
        {"de_AT", 90, "neunzig"},
        {"fr", 21, "vingt et un"},
        {"fr", 71, "soixante et onze"},
        {"fr", 77, "soixante-dix-sept"},
        {"fr", 80, "quatre-vingts"},
        {"fr", 81, "quatre-vingt-un"},
        {"fr", 91, "quatre-vingt-onze"},
        {"es", 21, "veintiuno"},
        {"es", 23, "veintitrés"},
        {"es", 46, "cuarenta y seis"},
        {"it", 21, "ventuno"},
        {"it", 28, "ventotto"},
        {"it", 33, "trentatré"},
        {"it", 64, "sessantaquattro"},
        {"pt", 21, "vinte e um"},
        {"pt_BR", 83, "oitenta e três"},
        {"nl", 21, "eenentwintig"},
        {"nl", 22, "tweeëntwintig"},
        {"nl", 85, "vijfentachtig"},
        {"pl", 25, "dwadzieścia pięć"},
        {"pl", 96, "dziewięćdziesiąt sześć"},
        {"tr", 57, "elli yedi"},
        {"tr", 64, "altmış dört"},
        {"ru", 42, "сорок два"},
        {"ru", 99, "девяносто девять"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberInWords(c.n, c.language), c.words) << c.language;
}

TEST(NumberWords, OutsideOneToNinetyNineItGivesTheDigits) {
    // 0 and 100 are the nearest values outside 1 to 99; the digits come back as text even for a
    // known language.
    EXPECT_EQ(numberInWords(0, "de"), "0");
    EXPECT_EQ(numberInWords(100, "de"), "100");
}

}  // namespace
}  // namespace ff::test
