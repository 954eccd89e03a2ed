// Prints the texts that scene and template files show (label texts and the
// texts their buttons give to the pop-ups) as a gettext template, so the
// translations pick up new scene texts like the code's.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Pop-up operations whose string argument ends up on a label.
const std::set<std::string> kTextMethods = {
    "ShowPopUpMessageTitleText",
    "ShowPopUpMessageCustomMessageText",
    "ShowPopUpDialogTitleText",
    "ShowPopUpDialogCustomMessageText",
};

// Numbers and signs ("50", "+100") are not translated.
bool hasLetter(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || std::isalpha(c)) return true;
    return false;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

void collect(const json& j, const std::string& file,
             std::map<std::string, std::set<std::string>>& out) {
    if (j.is_array()) {
        for (const json& e : j) collect(e, file, out);
        return;
    }
    if (!j.is_object()) return;
    auto text = [&](const char* key) -> const std::string* {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* type = text("type");
    const std::string* method = text("method");
    const std::string* shown = nullptr;
    if (type && *type == "Label") shown = text("text");
    if (method && kTextMethods.count(*method)) shown = text("arg");
    if (shown && hasLetter(*shown)) out[*shown].insert(file);
    for (const auto& [key, value] : j.items()) collect(value, file, out);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::set<std::string>> texts;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            std::fprintf(stderr, "fin-friends-scene-texts: %s is not JSON\n", argv[i]);
            return 1;
        }
        collect(doc, argv[i], texts);
    }
    std::printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n");
    for (const auto& [text, files] : texts) {
        std::printf("\n");
        for (const std::string& f : files) std::printf("#: %s\n", f.c_str());
        std::printf("msgid %s\nmsgstr \"\"\n", quoted(text).c_str());
    }
    return 0;
}
