/*
 * Spells a number from 1 to 99 in one of ten languages. numberInWords picks a language's tables by
 * its code, reads numbers below twenty and round tens straight from them, and hands the rest to
 * that language's join function. The join functions therefore get a tens digit of 2 to 9 and a
 * ones digit of 1 to 9, and index the tables without checks of their own. Nothing here keeps
 * state: the tables are constants, and each call builds a new string.
 */
#include "shell/number_words.h"

#include <array>

namespace ff {
namespace {

using Words = std::array<const char*, 20>;  // 0..19
using Tens = std::array<const char*, 10>;   // 0, 10, 20, .., 90

// The tables and the joining rule of one language. The join function is handed the Language it
// belongs to, so one function can serve several: spaced is shared by Polish, Turkish and Russian.
struct Language {
    Words small;
    Tens tens;
    // How a ten and a one join into one number (21..99, not a round ten).
    std::string (*join)(const Language&, int tens, int ones);
};

// Joins in the order ten, glue, one: with "-" the digits 5 and 7 give "fifty-seven". The languages
// that put the one first, or change the words where they meet, don't come through here.
std::string tensFirst(const Language& l, int t, int o, const char* glue) {
    return std::string(l.tens[t]) + glue + l.small[o];
}

std::string english(const Language& l, int t, int o) {
    return tensFirst(l, t, o, "-");
}
std::string spaced(const Language& l, int t, int o) {
    return tensFirst(l, t, o, " ");
}
std::string spanish(const Language& l, int t, int o) {
    // 21..29 are one word, with the accents the stress needs.
    static constexpr std::array<const char*, 10> twenties = {
        "",           "veintiuno",   "veintidós",  "veintitrés", "veinticuatro", "veinticinco",
        "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    // The ones digit picks the whole word in the twenties: 26 gives "veintiséis". The empty entry
    // at 0 only keeps the index equal to the digit, as a plain 20 comes from the tens table. From
    // 31 on there are three words: 45 is "cuarenta y cinco".
    return t == 2 ? twenties[o] : tensFirst(l, t, o, " y ");
}
std::string portuguese(const Language& l, int t, int o) {
    return tensFirst(l, t, o, " e ");
}
std::string italian(const Language& l, int t, int o) {
    // Works on a copy, because the ten loses its last vowel before uno and otto. pop_back removes
    // one byte, which is enough while each Italian ten ends in an unaccented letter.
    std::string ten = l.tens[t];
    if (o == 1 || o == 8) ten.pop_back();  // ventuno, ventotto
    // The table holds "tre" for a plain 3, but at the end of a longer word it takes an accent: 23
    // is "ventitré".
    return ten + (o == 3 ? "tré" : l.small[o]);
}
// The one comes before the ten, and "eins" loses its s inside the word: 21 is "einundzwanzig", 57
// "siebenundfünfzig".
std::string german(const Language& l, int t, int o) {
    return std::string(o == 1 ? "ein" : l.small[o]) + "und" + l.tens[t];
}
std::string dutch(const Language& l, int t, int o) {
    const std::string one = l.small[o];
    // After a word ending in e (twee, drie) the joining "en" needs the diaeresis, or the vowels
    // would run together. Others take it plain: 21 is "eenentwintig".
    return one + (one.back() == 'e' ? "ën" : "en") + l.tens[t];  // tweeëntwintig
}
std::string french(const Language& l, int t, int o) {
    // Seventy and ninety count on from sixty and eighty: 71 soixante et onze.
    const int base = (t == 7 || t == 9) ? t - 1 : t;
    // From 11 to 19 the rest is read from the small table, so 75 becomes base 6 and rest 15,
    // "soixante-quinze", and 92 becomes base 8 and rest 12, "quatre-vingt-douze".
    const int rest = (t == 7 || t == 9) ? o + 10 : o;
    // The table's "quatre-vingts" is right only for a round 80; the s goes when a number follows.
    std::string ten = base == 8 ? "quatre-vingt" : l.tens[base];
    // Eighty takes a hyphen where the other tens take "et": 21 is "vingt et un", but 81 is
    // "quatre-vingt-un" and 91 "quatre-vingt-onze".
    if (rest == 1 && base != 8) return ten + " et un";
    if (rest == 11 && base == 6) return ten + " et onze";
    return ten + "-" + l.small[rest];
}

// Also the fallback for codes that languageFor doesn't list, "en" among them. As in the other
// tables, the empty first ten keeps the index equal to the tens digit.
const Language kEnglish{
    {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
    {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    english};
const Language kGerman{
    {"null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
     "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
     "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"},
    {"", "zehn", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig",
     "neunzig"},
    german};
// The entries for 70, 80 and 90 serve the round numbers only; french builds the numbers between
// them from 60 and the s-less eighty.
const Language kFrench{{"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                        "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                        "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"},
                       {"", "dix", "vingt", "trente", "quarante", "cinquante", "soixante",
                        "soixante-dix", "quatre-vingts", "quatre-vingt-dix"},
                       french};
const Language kSpanish{
    {"cero",    "uno",    "dos",       "tres",       "cuatro",    "cinco",     "seis",
     "siete",   "ocho",   "nueve",     "diez",       "once",      "doce",      "trece",
     "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"},
    {"", "diez", "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta",
     "noventa"},
    spanish};
const Language kItalian{
    {"zero",        "uno",      "due",    "tre",         "quattro",  "cinque",    "sei",
     "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",    "tredici",
     "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove"},
    {"", "dieci", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta",
     "novanta"},
    italian};
// The teens are in the European spelling, and a regional code such as "pt_BR" is given them too.
const Language kPortuguese{
    {"zero",    "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
     "sete",    "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
     "catorze", "quinze", "dezasseis", "dezassete", "dezoito", "dezanove"},
    {"", "dez", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta",
     "noventa"},
    portuguese};
const Language kDutch{
    {"nul",      "een",      "twee",    "drie",      "vier",     "vijf",     "zes",
     "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",   "dertien",
     "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"},
    {"", "tien", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig",
     "negentig"},
    dutch};
const Language kPolish{
    {"zero",       "jeden",      "dwa",          "trzy",        "cztery",
     "pięć",       "sześć",      "siedem",       "osiem",       "dziewięć",
     "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
     "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"},
    {"", "dziesięć", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
     "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
    spaced};
const Language kTurkish{
    {"sıfır",   "bir",    "iki",     "üç",      "dört",     "beş",     "altı",
     "yedi",    "sekiz",  "dokuz",   "on",      "on bir",   "on iki",  "on üç",
     "on dört", "on beş", "on altı", "on yedi", "on sekiz", "on dokuz"},
    {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"},
    spaced};
const Language kRussian{{"ноль",       "один",        "два",        "три",          "четыре",
                         "пять",       "шесть",       "семь",       "восемь",       "девять",
                         "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                         "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"},
                        {"", "десять", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят",
                         "семьдесят", "восемьдесят", "девяносто"},
                        spaced};

// Only the part before the first "_" or "-" counts, so "de_AT" finds German. Without a separator
// the search gives npos and substr keeps the whole code. The comparison is case-sensitive.
const Language& languageFor(std::string_view code) {
    const std::string_view base = code.substr(0, code.find_first_of("_-"));
    struct Entry {
        std::string_view code;
        const Language* language;
    };
    static constexpr Entry table[] = {
        {"de", &kGerman},  {"fr", &kFrench},     {"es", &kSpanish},
        {"it", &kItalian}, {"pt", &kPortuguese}, {"nl", &kDutch},
        {"pl", &kPolish},  {"tr", &kTurkish},    {"ru", &kRussian},
    };
    for (const Entry& e : table)
        if (e.code == base) return *e.language;
    return kEnglish;
}

}  // namespace

std::string numberInWords(int n, std::string_view language) {
    // This check keeps the table look-ups below in range; 0 and 100 come back as "0" and "100".
    if (n < 1 || n > 99) return std::to_string(n);
    const Language& l = languageFor(language);
    if (n < 20) return l.small[n];
    const int t = n / 10, o = n % 10;
    // Round tens must be answered before join, which would otherwise add the word for zero.
    if (o == 0) return l.tens[t];
    return l.join(l, t, o);
}

}  // namespace ff
