// Texts in the player's language: which language the desktop asks for,
// the shipped catalogues, what a label shows, and translations with
// mistakes in them.
#include "platform/services/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/setup/register.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "support/test_support.h"

namespace ff {
namespace {

// The catalogues come from the build directory, so they must be built before these tests run.
const std::string kLocale = std::string(FF_BINARY_DIR) + "/locale";

class Translation : public ::testing::Test {
  protected:
    // Labels reach the translation the platform installs for them.
    void SetUp() override { registerPlatformTypes(); }
    // The chosen language is shared by the whole process; without this step it would leak into
    // later tests.
    void TearDown() override { chooseLanguage(kLocale, "en"); }
};

TEST(DesktopLanguage, FollowsLanguageThenTheLocaleVariables) {
    struct Case {
        // A null pointer stands for a variable that is not set, and an empty one is passed over in
        // the same way. The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE keeps its whole
        // list, while a locale loses its charset and modifier: "pt_BR.UTF-8@x" becomes "pt_BR". C
        // and POSIX ask for no translation.
        const char *language, *lcAll, *lcMessages, *lang;
        const char* wanted;
    } cases[] = {
        {"de:fr", "it_IT.UTF-8", nullptr, "es_ES.UTF-8", "de:fr"},
        {"", "it_IT.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT"},
        {nullptr, nullptr, "pt_BR.UTF-8@x", "es_ES.UTF-8", "pt_BR"},
        {nullptr, "", "", "tr_TR.UTF-8", "tr_TR"},
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.wanted) << c.wanted;
}

TEST_F(Translation, ALabelShowsItsTextInTheChosenLanguage) {
    Label label;
    label.text = "Privacy policy";
    ASSERT_TRUE(chooseLanguage(kLocale, "de"));
    EXPECT_EQ(label.shownText(), "Datenschutz");
    EXPECT_EQ(label.text, "Privacy policy") << "the English text stays the key";

    // The same label is used on purpose: a text remembered from the German lookup would show up
    // here.
    ASSERT_TRUE(chooseLanguage(kLocale, "ru"));
    EXPECT_EQ(label.shownText(), "Приватность") << "a language change shows at once";
    label.text = "Success!";
    EXPECT_EQ(label.shownText(), "Отлично!") << "and so does a new text";

    ASSERT_TRUE(chooseLanguage(kLocale, "en"));
    EXPECT_EQ(label.shownText(), "Success!");
    // In a gettext catalogue the empty key holds the header, so looking up an empty text would
    // show that header.
    label.text = "";
    EXPECT_EQ(label.shownText(), "") << "not the catalogue's header";
}

TEST_F(Translation, TheDesktopsVariablesPickTheLanguageWithoutItsLocaleInstalled) {
    test::EnvGuard lang("LANG", "fr_FR.UTF-8");
    // The other three variables are cleared because they come before LANG and would otherwise
    // decide the result on some desktops.
    test::EnvGuard language("LANGUAGE", nullptr);
    test::EnvGuard all("LC_ALL", nullptr);
    test::EnvGuard messages("LC_MESSAGES", nullptr);
    // An empty code means asking the environment.
    ASSERT_TRUE(chooseLanguage(kLocale, ""));
    EXPECT_EQ(tr("Privacy policy"), "Confidentialité");
}

TEST_F(Translation, AnUnknownLanguageStaysEnglish) {
    EXPECT_FALSE(chooseLanguage(kLocale, "xx"));
    EXPECT_EQ(tr("Privacy policy"), "Privacy policy");
    // There is no catalogue for the region, so the part after the underscore is dropped and the
    // call still succeeds.
    EXPECT_TRUE(chooseLanguage(kLocale, "pt_BR")) << "falls back to pt";
    EXPECT_EQ(tr("Privacy policy"), "Privacidade");
}

TEST_F(Translation, ADamagedCatalogueOrACodeOutsideTheFolderStaysEnglish) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("eo/LC_MESSAGES"));
    // The 15 bytes written here are fewer than the 28 of a catalogue's header, so the file is
    // refused before any entry is looked up.
    ASSERT_TRUE(writeFileAtomic(dir.file("eo/LC_MESSAGES/fin-friends.mo"), "not a catalogue"));
    Log::clear();
    EXPECT_FALSE(chooseLanguage(dir.path(), "eo"));
    EXPECT_EQ(tr("Success!"), "Success!");
    EXPECT_TRUE(Log::contains("Translation " + dir.file("eo/LC_MESSAGES/fin-friends.mo") +
                              ": too short for a catalogue"));

    // From this folder the code leads back to the real German catalogue, so a missing file cannot
    // be the reason for the refusal.
    EXPECT_FALSE(chooseLanguage(kLocale + "/de/LC_MESSAGES", "../../de"));
    EXPECT_EQ(tr("Privacy policy"), "Privacy policy");
}

TEST_F(Translation, OfALanguageListTheFirstWithACatalogueServes) {
    // "xx" has no catalogue and is skipped; "nl" and "de" both have one, so the order of the list
    // decides.
    test::EnvGuard language("LANGUAGE", "xx:nl:de");
    ASSERT_TRUE(chooseLanguage(kLocale, ""));
    EXPECT_EQ(tr("Privacy policy"), "Privacy") << "nl, not de";
}

TEST_F(Translation, NumbersStayPlainDigitsAndABrokenPatternFallsBackToEnglish) {
    ASSERT_TRUE(chooseLanguage(kLocale, "de"));
    // German grouping would write 1.060; the numbers must go in without separators.
    EXPECT_EQ(trFormat("You have earned {0} coins. Now you have: {1} coins.", 10, 1060),
              "Du hast 10 Münzen verdient. Jetzt hast du 1060 Münzen.");

    test::TempDir dir;
    const std::string mo = dir.file("eo/LC_MESSAGES/fin-friends.mo");
    std::filesystem::create_directories(dir.file("eo/LC_MESSAGES"));
    // The fixture is compiled while the test runs, which needs msgfmt on the search path.
    ASSERT_EQ(std::system(("msgfmt -o " + mo + " " + FF_SOURCE_DIR +
                           "/tests/platform/fixtures/po/broken.po")
                              .c_str()),
              0);
    ASSERT_TRUE(chooseLanguage(dir.path(), "eo"));
    // One broken pattern does not spoil the catalogue: this entry is still translated, and the
    // fallback below concerns a single message.
    EXPECT_EQ(tr("Success!"), "Sukceso!");
    EXPECT_EQ(trFormat("You have earned {0} coins. Now you have: {1} coins.", 10, 60),
              "You have earned 10 coins. Now you have: 60 coins.");
}

}  // namespace
}  // namespace ff
