/*
 * Checks how command line words become an Options value, without starting the game. The cases go
 * through parse(), which hands the words to parseOptions and keeps its message for those that ask.
 * Accepted words are compared field by field, refused ones by the shape of their message, and the
 * help text is searched for its headings and options.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

// An empty result means the words were refused. The message is copied out on success too, so a
// caller's string never keeps an older text.
std::optional<Options> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = parseOptions(args, e);
    if (error) *error = e;
    return o;
}

// Options with and without a value are mixed in one call, so one that took a word too many or too
// few would upset its neighbours: --headless must leave --frames alone, and --frames must take the
// 2.
TEST(Options, EveryOptionSetsItsValue) {
    auto o = parse({"--headless",
                    "--frames",
                    "2",
                    "--screenshot",
                    "out.png",
                    "--seed",
                    "42",
                    "--scene",
                    "Tank",
                    "--data-dir",
                    "d",
                    "--assets",
                    "a",
                    "--log",
                    "l.txt",
                    "--script",
                    "s.txt",
                    "--mute",
                    "--window",
                    "1280x720",
                    "--hide-cursor",
                    "--switch",
                    "--lang",
                    "pt_BR",
                    "--renderer",
                    "software"});
    // Ends the test on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 2);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->scene, "Tank");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->assets, "a");
    EXPECT_EQ(o->logFile, "l.txt");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_TRUE(o->mute);
    EXPECT_EQ(o->windowWidth, 1280);
    EXPECT_EQ(o->windowHeight, 720);
    EXPECT_TRUE(o->hideCursor);
    EXPECT_TRUE(o->switchScanning);
    EXPECT_EQ(o->language, "pt_BR");
    EXPECT_EQ(o->renderer, "software");

    // No words at all is a valid command line and gives the defaults.
    auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->frames, -1) << "runs until quit";
    EXPECT_EQ(defaults->windowWidth, 0) << "fullscreen";
    EXPECT_EQ(defaults->renderer, "auto");
}

// Several cases begin like a valid value: "1.5" starts with the number 1, and "1280x720x3" with a
// full window size. The parser therefore has to use up the whole word, not just read a number from
// its front.
TEST(Options, MistakesAreOneLinePointingToHelp) {
    struct Case {
        std::vector<std::string> args;
        // For a bad value this is the option it belongs to, not the value itself.
        const char* names;  // what the message must mention
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--window", "1280"}, "--window"},
        {{"--window", "0x720"}, "--window"},
        {{"--window", "1280x720x3"}, "--window"},
        {{"--screenshot"}, "--screenshot"},
        // The code becomes part of a path and of LANGUAGE.
        {{"--lang", "../../etc"}, "--lang"},
        {{"--lang", "de:fr"}, "--lang"},
        {{"--lang", "DE"}, "--lang"},
        {{"--lang", "pt_br"}, "--lang"},
        {{"--lang", "d"}, "--lang"},
        {{"--data-dir", ""}, "--data-dir"},  // not the home folder
        {{"--script", ""}, "--script"},
        {{"--renderer", "fast"}, "--renderer"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The first word labels a failure, so a case needs at least one.
        EXPECT_FALSE(parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_NE(error.find("--help"), std::string::npos) << error;
        // Not even a line break at the end is allowed.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Options, HelpGroupsTheOptionsAndNamesEachOne) {
    const std::string help = helpText();
    // Searched with the colon, so the same word inside a sentence does not count.
    for (const char* heading : {"General:", "Display and sound:", "Testing and automation:"})
        EXPECT_NE(help.find(heading), std::string::npos) << heading;
    // Kept by hand: an option is looked for in the help only once it is listed here.
    for (const char* option : {"--help", "--version", "--data-dir", "--assets", "--window",
                               "--hide-cursor", "--mute", "--renderer", "--headless", "--frames",
                               "--scene", "--seed", "--screenshot", "--log", "--script", "--lang"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace ff
