// The browser's texts until the compiled catalogues have a reader of their
// own: English, whatever language is asked for.
#include "platform/services/translation.h"

namespace ff {

std::string tr(std::string_view text) {
    return std::string(text);
}

std::string desktopLanguage(const char*, const char*, const char*, const char*) {
    return {};
}

bool chooseLanguage(const std::string&, const std::string& code) {
    return code.empty() || code == "en";
}

unsigned languageGeneration() {
    return 0;
}

}  // namespace ff
