// Opening a save costs nine searches of the buffer, each vectorised. These benchmarks compare
// building a SaveData from a save of a real save's size with one plain pass that reads every
// word once; the construction aims at 1.1 times that pass, compared in one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "demo_saves/save_builder.h"
#include "model/save_data.h"

namespace {

constexpr std::size_t REAL_SAVE_SIZE = 2300000;

class SilentListener : public SaveDataListener {
public:
    void on_save_data_message(const std::string&) override {}
    void on_byte_data_pattern_location_found(std::uint32_t, std::uint64_t) override {}
    void on_byte_data_pattern_value_found(std::uint32_t, std::uint32_t) override {}
};

const std::vector<std::uint8_t>& real_sized_save() {
    static const std::vector<std::uint8_t> save = [] {
        SaveSpec spec;
        spec.total_size = REAL_SAVE_SIZE;
        return SaveBuilder::build(spec);
    }();
    return save;
}

// The yardstick, kept as it is so that figures stay comparable: every aligned word decoded once,
// little-endian, byte by byte, and summed. GCC does not vectorise this loop at -O2. One such pass
// costs a little less than the nine tag searches with four words per comparison (the portable
// search), and about as much as, or more than, the nine with AVX2's eight.
void BM_ReadEveryWordOnce(benchmark::State& state) {
    const std::vector<std::uint8_t>& save = real_sized_save();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        const std::uint8_t* data = save.data();
        for (std::size_t position = 0; position + 4 <= save.size(); position += 4) {
            sum += static_cast<std::uint32_t>(data[position]) |
                   static_cast<std::uint32_t>(data[position + 1]) << 8 |
                   static_cast<std::uint32_t>(data[position + 2]) << 16 |
                   static_cast<std::uint32_t>(data[position + 3]) << 24;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * save.size()));
}
BENCHMARK(BM_ReadEveryWordOnce)->Unit(benchmark::kMicrosecond);

// All nine lookups. The buffer is copied, and the SaveData destroyed, outside the timing.
void BM_ConstructSaveData(benchmark::State& state) {
    const std::vector<std::uint8_t>& save = real_sized_save();
    SilentListener listener;
    std::optional<SaveData> data;
    for (auto _ : state) {
        state.PauseTiming();
        data.reset();
        std::vector<std::uint8_t> copy = save;
        state.ResumeTiming();
        data.emplace(std::move(copy), listener);
        benchmark::DoNotOptimize(data->are_all_addresses_set());
    }
    if (!data || !data->are_all_addresses_set()) {
        state.SkipWithError("the save was not recognised");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * save.size()));
}
BENCHMARK(BM_ConstructSaveData)->Unit(benchmark::kMicrosecond);

// What the copy left out above would cost, for reference.
void BM_CopyBuffer(benchmark::State& state) {
    const std::vector<std::uint8_t>& save = real_sized_save();
    for (auto _ : state) {
        std::vector<std::uint8_t> copy = save;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * save.size()));
}
BENCHMARK(BM_CopyBuffer)->Unit(benchmark::kMicrosecond);

} // namespace
