#include "platform/services/translation.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/base/log.h"
#include "platform/services/mo_catalogue.h"

namespace ff {
namespace {

std::atomic<unsigned> generation{0};
std::mutex catalogueMutex;
std::optional<MoCatalogue> catalogue;

bool isSet(const char* v) {
    return v && *v;
}

// "de_DE.UTF-8@euro" -> "de_DE", "C" and "POSIX" -> "" (the source texts).
std::string languageOfLocale(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

// A language code names a folder: letters, digits and '_', nothing that
// could climb out of the locale folder.
bool isLanguageCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The catalogue of `code` ("pt_BR", else "pt"); a damaged one is said once
// and skipped.
std::optional<MoCatalogue> catalogueOf(const std::string& localeDir, const std::string& code) {
    if (!isLanguageCode(code)) return std::nullopt;
    for (const std::string& name : {code, code.substr(0, code.find('_'))}) {
        const std::string path = localeDir + "/" + name + "/LC_MESSAGES/" + kTextDomain + ".mo";
        std::string why;
        if (auto found = MoCatalogue::read(path, why)) return found;
        if (why != MoCatalogue::kNoFile) Log::warningOnce("Translation " + path + ": " + why);
    }
    return std::nullopt;
}

// The first language of a list ("de:fr") that has a catalogue; English, or
// none found, leaves the source texts.
std::optional<MoCatalogue> firstCatalogue(const std::string& localeDir, const std::string& list) {
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = std::min(list.find(':', start), list.size());
        const std::string code = list.substr(start, end - start);
        if (code == "en" || code.rfind("en_", 0) == 0) return std::nullopt;
        if (auto found = catalogueOf(localeDir, code)) return found;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string tr(std::string_view text) {
    if (text.empty()) return {};
    std::lock_guard lock(catalogueMutex);
    const std::string* translated = catalogue ? catalogue->find(text) : nullptr;
    return translated ? *translated : std::string(text);
}

std::string desktopLanguage(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
    if (isSet(language)) return language;
    for (const char* v : {lcAll, lcMessages, lang})
        if (isSet(v)) return languageOfLocale(v);
    return {};
}

bool chooseLanguage(const std::string& localeDir, const std::string& code) {
    const std::string wanted =
        code.empty() ? desktopLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                       std::getenv("LC_MESSAGES"), std::getenv("LANG"))
                     : code;
    std::optional<MoCatalogue> chosen = firstCatalogue(localeDir, wanted);
    const bool found = chosen.has_value();
    {
        std::lock_guard lock(catalogueMutex);
        catalogue = std::move(chosen);
    }
    ++generation;
    return found || code.empty() || code == "en";
}

unsigned languageGeneration() {
    return generation.load();
}

}  // namespace ff
