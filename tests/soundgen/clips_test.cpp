// The game's clips as the generator writes them: every name there, safe
// levels, clean edges, seamless loops, the same bytes every build.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "clips/catalog.h"
#include "core/catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/storage/storage.h"
#include "soundgen/measure.h"
#include "soundgen/ogg_reader.h"
#include "soundgen/wav_reader.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// Decides what is expected of a clip: its file format, its length, and whether it must fade out or
// run on into its own start.
enum class Use { Effect, Held, Music };

// Held sounds play while a tool is held; music plays as long as a scene.
const std::map<std::string, Use> kClips{
    {"GetWater", Use::Effect},     {"PourWater", Use::Effect},     {"DigSand", Use::Effect},
    {"SoapingGlass", Use::Held},   {"ButtonClick", Use::Effect},   {"ItemLocked", Use::Effect},
    {"Dryer", Use::Held},          {"Laser", Use::Held},           {"Thermometer", Use::Effect},
    {"Scissors", Use::Effect},     {"PoppingHook", Use::Effect},   {"Spray", Use::Held},
    {"Hammering", Use::Effect},    {"Electroshock", Use::Held},    {"WinSound", Use::Effect},
    {"Shower", Use::Held},         {"Splash", Use::Effect},        {"Sponge", Use::Held},
    {"Creme", Use::Effect},        {"Powder", Use::Effect},        {"MenuMusic", Use::Music},
    {"GameplayMusic", Use::Music}, {"BigParticle", Use::Effect},   {"PickUp", Use::Effect},
    {"Drop", Use::Effect},         {"Appear", Use::Effect},        {"FishTrash", Use::Effect},
    {"TankClear", Use::Effect},    {"TankFull", Use::Effect},      {"CoinJingle", Use::Effect},
    {"Fanfare", Use::Effect},      {"SplashOpening", Use::Effect},
};

// Samples per second of every clip, used to turn sample counts into seconds and back.
constexpr int kRate = 44100;

// Generates the clips once and shares the directory between all tests of the suite, which
// therefore only read from it.
class Clips : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        soundgen::writeClips(dir_->path());
    }
    // Lets go of the shared directory after the suite's last test, not at the end of the program
    // when statics are destroyed.
    static void TearDownTestSuite() { dir_.reset(); }

    // Music is long enough to ship compressed; the rest is PCM.
    static std::string fileName(const std::string& name) {
        // at() throws for a name that is not in the table, so a misspelt name cannot pass as an
        // effect.
        return name + (kClips.at(name) == Use::Music ? ".ogg" : ".wav");
    }
    static std::string file(const std::string& name) { return dir_->file(fileName(name)); }
    // Decodes either format to doubles through toUnit, so the measurements below need not know
    // which one it was. If a file cannot be read, the test is marked as failed and goes on with an
    // empty vector.
    static std::vector<double> samples(const std::string& name) {
        if (kClips.at(name) == Use::Music) {
            std::optional<OggSound> ogg = decodeOgg(file(name));
            if (!ogg) ADD_FAILURE() << name << " does not decode";
            return ogg ? toUnit(ogg->samples) : std::vector<double>{};
        }
        std::optional<WavFile> wav = parseWav(readBytes(file(name)));
        if (!wav) ADD_FAILURE() << name << " does not read back";
        return wav ? toUnit(wav->samples) : std::vector<double>{};
    }
    // Right only because the clips have one channel; with two, the samples would count double.
    static double seconds(const std::vector<double>& x) {
        return static_cast<double>(x.size()) / kRate;
    }

    // Static because gtest calls the suite's set-up without an object and makes a new fixture
    // object for each test.
    static std::unique_ptr<TempDir> dir_;
};

std::unique_ptr<TempDir> Clips::dir_;

// Comparing whole sets finds a missing file as well as one too many. Each file is then read in two
// ways, by the game's loader and by a full decoder.
TEST_F(Clips, EveryNameHasAReadableMonoFileAndNothingElseIsWritten) {
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir_->path()))
        written.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const auto& [name, use] : kClips) expected.insert(fileName(name));
    EXPECT_EQ(written, expected);

    for (const auto& [name, use] : kClips) {
        SCOPED_TRACE(name);
        AudioClipRef clip = AudioClip::loadFile(file(name), name);
        ASSERT_NE(clip, nullptr) << "the game reads its header";
        // The length that the game's loader reports must match the number of samples really
        // decoded, for both formats.
        EXPECT_EQ(clip->frames, samples(name).size());
        if (use == Use::Music) {
            std::optional<OggSound> ogg = decodeOgg(file(name));
            ASSERT_TRUE(ogg);
            EXPECT_EQ(ogg->channels, 1);
            EXPECT_EQ(ogg->sampleRate, kRate);
            continue;
        }
        std::optional<WavFile> wav = parseWav(readBytes(file(name)));
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->sampleRate, static_cast<std::uint32_t>(kRate));
    }
}

// The game plays the sounds its catalog lists: each needs a recipe, and a
// recipe with no entry would be a clip nothing can ask for.
TEST_F(Clips, TheGeneratorMakesTheSoundsTheCatalogListsAndNoOthers) {
    // Uses the catalog from the source tree, so a sound added there without a recipe fails here,
    // as does a recipe that has no entry.
    std::optional<std::string> text = readFile(std::string(FF_SOURCE_DIR) + "/assets/catalog.json");
    ASSERT_TRUE(text);
    std::string why;
    std::optional<Catalog> catalog = Catalog::parse(*text, why);
    ASSERT_TRUE(catalog) << why;
    std::set<std::string> listed;
    for (const CatalogSound& s : catalog->sounds) listed.insert(s.name);
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir_->path()))
        made.insert(entry.path().stem().string());
    EXPECT_EQ(made, listed);
}

TEST_F(Clips, LevelsStayClearOfClippingWithNoOffset) {
    // One decibel below full scale: 10 to the power of -0.05 is about 0.891, so no sample may come
    // closer to 1 than that.
    const double ceiling = std::pow(10.0, -1.0 / 20.0);
    for (const auto& [name, use] : kClips) {
        SCOPED_TRACE(name);
        std::vector<double> x = samples(name);
        EXPECT_LT(peak(x), ceiling);
        // Loud enough to be heard at all.
        EXPECT_GT(rms(x), 0.02);
        // A mean away from zero would be a constant offset, which is heard as a click when the
        // sound starts or stops.
        EXPECT_LT(std::abs(mean(x)), 1e-3);
    }
}

// Music must last between 45 seconds and two minutes. Everything else, the held loops included,
// stays between 0.15 and 1.5 seconds.
TEST_F(Clips, LengthsSuitHowTheyArePlayed) {
    for (const auto& [name, use] : kClips) {
        SCOPED_TRACE(name);
        double s = seconds(samples(name));
        if (use == Use::Music) {
            // Long enough not to wear thin over a whole game.
            EXPECT_GE(s, 45.0);
            EXPECT_LE(s, 120.0);
        } else {
            EXPECT_GE(s, 0.15);
            EXPECT_LE(s, 1.5);
        }
    }
}

TEST_F(Clips, EffectsRiseFromSilenceAndDieAwayToIt) {
    for (const auto& [name, use] : kClips) {
        if (use != Use::Effect) continue;
        SCOPED_TRACE(name);
        std::vector<double> x = samples(name);
        // 441 samples are 10 ms. The check also protects the span below, as taking the last 220 of
        // a shorter clip would be undefined.
        ASSERT_GT(x.size(), 441u);
        EXPECT_EQ(x.front(), 0.0);
        // Two steps of a 16-bit sample, about 0.00006, so the last value may miss zero by rounding
        // but not by more.
        EXPECT_LE(std::abs(x.back()), 2.0 / 32768.0);
        // The last 5 ms have faded right down: no cut-off note.
        EXPECT_LT(rms(std::span(x).last(220)), 0.01 * peak(x));
    }
}

// Covers held sounds and music, which start again as soon as they end. A jump in the wave there
// would click, and a fade would be heard as a gap.
TEST_F(Clips, LoopsRunIntoTheirOwnStartWithoutAClickOrAGap) {
    // Whole-number division gives 88 samples for the edge and 882 for the window.
    const std::size_t edge = kRate / 500, window = kRate / 50;  // 2 ms, 20 ms
    for (const auto& [name, use] : kClips) {
        if (use == Use::Effect) continue;
        SCOPED_TRACE(name);
        std::vector<double> x = samples(name);
        // More than two windows, so the one at the head and the one at the end never overlap.
        ASSERT_GT(x.size(), 2 * window);
        EXPECT_LT(seamJump(x), 4.0);
        // No fade into or out of the seam: the very edges carry the level around them.
        std::span<const double> all(x);
        double head = rms(all.first(window)), end = rms(all.last(window));
        // The level of both windows taken as one piece: 0.3 and 0.4 give the root of 0.125, about
        // 0.354. Each 2 ms edge must then be above 0.106.
        double around = std::sqrt((head * head + end * end) / 2.0);
        EXPECT_GT(rms(all.first(edge)), 0.3 * around);
        EXPECT_GT(rms(all.last(edge)), 0.3 * around);
        // A held sound is a steady texture: no step in level across the seam.
        if (use == Use::Held) {
            // Larger over smaller, so it does not matter which side is louder: 0.1 and 0.2 give 2,
            // which passes. Music is left out, as a piece may well begin and end at different
            // levels.
            EXPECT_LT(std::max(head, end) / std::min(head, end), 2.5);
        }
    }
}

// Compares the first third of a piece with the second, sample by sample, to catch a phrase that is
// simply played again.
TEST_F(Clips, MusicChangesAsItGoesOnInsteadOfRepeatingOnePhrase) {
    for (const auto& [name, use] : kClips) {
        if (use != Use::Music) continue;
        SCOPED_TRACE(name);
        std::vector<double> x = samples(name);
        // Rounded down, so up to two samples at the end belong to no third.
        const std::size_t third = x.size() / 3;
        std::span<const double> first = std::span(x).first(third);
        std::span<const double> second = std::span(x).subspan(third, third);
        double both = 0;
        // Divided by both levels and the length, this sum becomes a correlation between -1 and 1.
        // For two equal thirds the sum is the length times the squared level, which gives exactly
        // 1.
        for (std::size_t i = 0; i < third; ++i) both += first[i] * second[i];
        // A third played again would line up with the one before (near 1).
        const double alike = both / (rms(first) * rms(second) * static_cast<double>(third));
        // The sign is dropped because a repeat with the wave turned upside down would come out
        // near -1.
        EXPECT_LT(std::abs(alike), 0.5);
    }
}

// Counts the separate starts found in the clip, so two snips that run together, or a beep that is
// lost, change the number.
TEST_F(Clips, CountedSoundsHaveTheirCount) {
    struct Case {
        const char* name;
        std::size_t events;
    } cases[] = {{"Scissors", 2}, {"Hammering", 2}, {"Thermometer", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(onsets(samples(c.name), kRate).size(), c.events);
    }
}

TEST_F(Clips, ThermometerBeepsClimb) {
    std::vector<double> x = samples("Thermometer");
    std::vector<double> starts = onsets(x, kRate);
    // With fewer than two beeps the loop would have no pair to compare and would pass without
    // showing a climb.
    ASSERT_GE(starts.size(), 2u);
    // Starting at 0 asks of the first beep only that a pitch is found; each later one must be
    // higher than the one before.
    double previous = 0.0;
    for (double start : starts) {
        // Measured from 10 ms after the start, when the beep's onset is over and its tone has
        // settled.
        double hz = pitchAt(x, kRate, start + 0.01, 0.05);
        EXPECT_GT(hz, previous) << "beep at " << start << " s";
        previous = hz;
    }
}

// Generates everything a second time into a fresh directory. A recipe that used the clock or an
// unseeded random source would give different bytes.
TEST_F(Clips, EveryBuildWritesTheSameBytes) {
    TempDir again;
    soundgen::writeClips(again.path());
    for (const auto& [name, use] : kClips) {
        SCOPED_TRACE(name);
        // Compared inside EXPECT_TRUE, so a difference reports only the clip's name; EXPECT_EQ
        // would try to print the contents of both files.
        EXPECT_TRUE(readBytes(file(name)) == readBytes(again.file(fileName(name))));
    }
}

}  // namespace
}  // namespace ff::test
