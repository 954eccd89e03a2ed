#include "clips/catalog.h"

#include <array>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "clips/recipes.h"
#include "synth/master.h"
#include "synth/ogg.h"
#include "synth/wav.h"

namespace ff::soundgen {

namespace {

struct ClipRecipe {
    // Becomes the file name before ".wav", so it must be unique: two entries with one name would
    // have two jobs writing the same file.
    std::string_view name;
    ClipKind kind;
    double peakDb;
    Signal (*make)();
};

using enum ClipKind;

// Held sounds sit lower than one-off effects: they go on for a while.
constexpr std::array kRecipes{
    ClipRecipe{"GetWater", Effect, -3.0, getWater},
    ClipRecipe{"PourWater", Effect, -3.0, pourWater},
    ClipRecipe{"DigSand", Effect, -3.0, digSand},
    ClipRecipe{"SoapingGlass", HeldLoop, -6.0, soapingGlass},
    ClipRecipe{"ButtonClick", Effect, -4.0, buttonClick},
    ClipRecipe{"ItemLocked", Effect, -3.0, itemLocked},
    ClipRecipe{"Dryer", HeldLoop, -7.0, dryer},
    ClipRecipe{"Laser", HeldLoop, -7.0, laser},
    ClipRecipe{"Thermometer", Effect, -12.0, thermometer},
    ClipRecipe{"Scissors", Effect, -4.0, scissors},
    ClipRecipe{"PoppingHook", Effect, -3.0, poppingHook},
    ClipRecipe{"Spray", HeldLoop, -9.0, spray},
    ClipRecipe{"Hammering", Effect, -3.0, hammering},
    ClipRecipe{"Electroshock", HeldLoop, -7.0, electroshock},
    ClipRecipe{"WinSound", Effect, -3.0, winSound},
    ClipRecipe{"Shower", HeldLoop, -7.0, shower},
    ClipRecipe{"Splash", Effect, -3.0, splash},
    ClipRecipe{"Sponge", HeldLoop, -6.0, sponge},
    ClipRecipe{"Creme", Effect, -3.0, creme},
    ClipRecipe{"Powder", Effect, -4.0, powder},
    ClipRecipe{"MenuMusic", Music, -6.0, menuMusic},
    ClipRecipe{"GameplayMusic", Music, -6.0, gameplayMusic},
    ClipRecipe{"BigParticle", Effect, -3.0, bigParticle},
    ClipRecipe{"PickUp", Effect, -5.0, pickUp},
    ClipRecipe{"Drop", Effect, -5.0, drop},
    ClipRecipe{"Appear", Effect, -5.0, appear},
    ClipRecipe{"FishTrash", Effect, -4.0, fishTrash},
    ClipRecipe{"TankClear", Effect, -4.0, tankClear},
    ClipRecipe{"TankFull", Effect, -4.0, tankFull},
    ClipRecipe{"CoinJingle", Effect, -4.0, coinJingle},
    ClipRecipe{"Fanfare", Effect, -4.0, fanfare},
    ClipRecipe{"SplashOpening", Effect, -5.0, splashOpening},
};

// Longer clips are shipped compressed: the music alone would otherwise be
// most of a first visit to the browser build.
constexpr double kLongSeconds = 2.0;

Signal render(const ClipRecipe& recipe) {
    Signal s = recipe.make();
    master(s, recipe.kind, recipe.peakDb);
    return s;
}

}  // namespace

void writeClips(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    // Each clip has its own seed, so making them side by side changes nothing.
    std::vector<std::future<void>> jobs;
    for (const ClipRecipe& recipe : kRecipes) {
        jobs.push_back(std::async(std::launch::async, [&dir, &recipe] {
            const Signal s = render(recipe);
            const bool isLong = durationOf(s) > kLongSeconds;
            const std::string name(recipe.name);
            // A clip that changed format leaves no old file to be found first.
            std::filesystem::remove(dir / (name + (isLong ? ".wav" : ".ogg")));
            if (isLong)
                writeBytes(dir / (name + ".ogg"), encodeOgg(s));
            else
                writeBytes(dir / (name + ".wav"), encodeWav(s));
        }));
    }
    for (auto& job : jobs) job.get();
}

}  // namespace ff::soundgen
