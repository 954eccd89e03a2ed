#include "platform/services/translation.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// glibc's counter of loaded catalogues; raising it drops gettext's cache of
// looked-up texts, as a language change needs.
extern "C" int _nl_msg_cat_cntr;

namespace ff {
namespace {

std::atomic<unsigned> generation{0};

bool isSet(const char* v) {
    return v && *v;
}

// "de_DE.UTF-8@euro" -> "de_DE", "C" and "POSIX" -> "" (the source texts).
std::string languageOfLocale(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

bool hasCatalogue(const std::string& localeDir, const std::string& code) {
    std::error_code ec;
    const std::string file = std::string("/LC_MESSAGES/") + kTextDomain + ".mo";
    std::string language = code.substr(0, code.find('_'));
    return std::filesystem::is_regular_file(localeDir + "/" + code + file, ec) ||
           std::filesystem::is_regular_file(localeDir + "/" + language + file, ec);
}

}  // namespace

std::string tr(std::string_view text) {
    if (text.empty()) return {};
    std::string key(text);
    return dgettext(kTextDomain, key.c_str());
}

std::string desktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
    if (isSet(language)) return language;
    for (const char* v : {lcAll, lcMessages, lang})
        if (isSet(v)) return languageOfLocale(v);
    return {};
}

bool chooseLanguage(const std::string& localeDir, const std::string& code) {
    std::string wanted = code.empty()
                             ? desktopLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG"))
                             : code;
    if (wanted == "en") wanted.clear();
    // gettext ignores LANGUAGE under the C locale, and the desktop's own
    // locale may not be generated on this machine; C.UTF-8 always is.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || !std::strcmp(messages, "C") || !std::strcmp(messages, "POSIX"))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    // An empty list would let gettext fall back to the locale's language.
    setenv("LANGUAGE", wanted.empty() ? "en" : wanted.c_str(), 1);
    bindtextdomain(kTextDomain, localeDir.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    ++_nl_msg_cat_cntr;
    ++generation;
    return !code.empty() && code != "en" ? hasCatalogue(localeDir, code) : true;
}

unsigned languageGeneration() {
    return generation.load();
}

}  // namespace ff
