// The sector flash file system on an image file. Every search reads the
// table one 32-byte record at a time, so the cost of opening grows with the
// records before the file: the first benchmark opens and closes the last of
// 200 files (goal: under 5 ms), the second reads a committed file of
// 0x12000 bytes in two fragments from start to end (goal: under 2 ms), the
// third creates and deletes a 100-byte file on that table. Counter:
// within_goal (1 when the mean time meets the goal).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/storage/flashfs/VZOSFlash.h"
#include "runtime/DeviceServices.h"

namespace {

std::vector<uint16_t> Path(const std::string& s) {
    std::vector<uint16_t> v(s.begin(), s.end());
    v.push_back(0);
    return v;
}

// A formatted medium with 200 small files and one large one.
void Prepare() {
    static const bool ready = [] {
        char path[] = "/tmp/flashfs-bench-XXXXXX";
        flash_handle = mkstemp(path);
        unlink(path);
        std::vector<uint8_t> blank(0x400000, 0xFF);
        (void)!write(flash_handle, blank.data(), blank.size());
        VZOSFlash fs;
        fs.BfileFLS_HandleInitialize();
        fs.flsFormat(2);
        fs.BfileFLS_CreateEntry(Path("\\\\fls0\\BIG.dat").data(), 1, 0x12000);
        for (int i = 0; i < 200; ++i)
            fs.BfileFLS_CreateEntry(Path("\\\\fls0\\F" + std::to_string(i) + ".txt").data(), 1, 100);
        for (const char* name : {"\\\\fls0\\BIG.dat", "\\\\fls0\\F199.txt"})
            fs.BfileFLS_CloseFile(fs.BfileFLS_OpenFile(Path(name).data()));
        return true;
    }();
    (void)ready;
}

template <typename Body> void Timed(benchmark::State& state, double goalMs, Body body) {
    Prepare();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["within_goal"] = total / double(state.iterations()) < goalMs ? 1 : 0;
}

void BM_OpenLastOf200(benchmark::State& state) {
    const auto path = Path("\\\\fls0\\F199.txt");
    VZOSFlash fs;
    Timed(state, 5.0, [&] {
        const int h = fs.BfileFLS_OpenFile(path.data());
        benchmark::DoNotOptimize(h);
        fs.BfileFLS_CloseFile(h);
    });
}
BENCHMARK(BM_OpenLastOf200)->Unit(benchmark::kMillisecond);

void BM_ReadTwoFragments(benchmark::State& state) {
    const auto path = Path("\\\\fls0\\BIG.dat");
    VZOSFlash fs;
    std::vector<uint8_t> buffer(0x12000);
    Prepare();
    const int h = fs.BfileFLS_OpenFile(path.data());
    Timed(state, 2.0, [&] { benchmark::DoNotOptimize(fs.BfileFLS_ReadFile(h, buffer.data(), 0x12000, 0)); });
    fs.BfileFLS_CloseFile(h);
}
BENCHMARK(BM_ReadTwoFragments)->Unit(benchmark::kMillisecond);

void BM_CreateAndDelete(benchmark::State& state) {
    const auto path = Path("\\\\fls0\\NEW.txt");
    VZOSFlash fs;
    Timed(state, 20.0, [&] {
        fs.BfileFLS_CreateEntry(path.data(), 1, 100);
        fs.BfileFLS_DeleteEntry(path.data(), 1);
    });
}
BENCHMARK(BM_CreateAndDelete)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
