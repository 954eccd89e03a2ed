#pragma once
// The game's texts in the player's language, from the compiled catalogue
// of domain "fin-friends". English texts are the keys: a text with no
// translation is shown as it is.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace ff {

inline constexpr const char* kTextDomain = "fin-friends";

// Marks a literal for the text extraction without translating it yet (the
// label that shows it does).
constexpr const char* N_(const char* text) {
    return text;
}

// `text` in the chosen language; empty stays empty.
std::string tr(std::string_view text);

// `pattern` translated, with {0}, {1}, ... filled in (numbers in plain
// decimal digits). A translation whose placeholders do not fit the
// arguments falls back to the English pattern.
template <class... Args>
std::string trFormat(std::string_view pattern, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(tr(pattern)), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(pattern), args...);
    }
}

// Picks the language: `code` ("de", "pt_BR"; "en" for the source texts) or,
// when empty, the desktop's (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
// Catalogues are read from `localeDir`/<code>/LC_MESSAGES/fin-friends.mo
// (else from the code without its territory); of a list ("de:fr") the first
// language with a catalogue serves every text.
// Returns false when a language other than English was asked for and has
// no catalogue there (the texts then stay English).
bool chooseLanguage(const std::string& localeDir, const std::string& code);

// The language list the desktop's variables ask for ("" for English), in
// LANGUAGE's form. Pure, for tests.
std::string desktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);

// A counter that changes whenever the language does, so shown texts can be
// cached.
unsigned languageGeneration();

}  // namespace ff
