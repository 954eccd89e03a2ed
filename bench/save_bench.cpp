// The save file: one save and one load of a typical file (encode, write,
// read, decode). The game's writes also fsync; that is the disk's cost, not
// ours, so it is left out here.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "core/save_data.h"
#include "platform/storage/storage.h"

namespace {

void BM_SaveLoad(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "fin-friends-bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "SavkeFile.dat").string();
    ff::SaveData typical = ff::firstRunSaveData();
    typical.fishIndexes = {{1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0}};
    typical.decoIndexes = {{-1, 5, -1, -1, 17}};
    typical.coins = 123;
    typical.decoTutorialShown = true;
    std::string why;
    for (auto _ : state) {
        std::filesystem::remove(path);  // a fresh file: replacing one may make the disk flush
        std::ofstream(path, std::ios::binary) << ff::encodeSaveData(typical);
        std::optional<std::string> bytes = ff::readFile(path);
        std::optional<ff::SaveData> loaded = ff::decodeSaveData(bytes.value_or(""), why);
        if (!loaded || loaded->coins != typical.coins)
            state.SkipWithError("the save did not load back");
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveLoad);

}  // namespace
