// The asset store's two costs that must not grow with the package:
// - a cached load: BM_CachedLoad loads with 100 and with 100,000 manifest entries in one run and reports "ratio"
//   (large / small, at most 1.5);
// - the first-run copy: BM_FirstRunCopy makes it and a plain copy of the same files in turn and reports "ratio"
//   (first run / plain, at most 1.5), and BM_SecondStart reports "copied" (target 0). BM_NativeCopy is the native
//   library's transforming copy of the same files alone, the floor under the first-run copy.
#include "client/assets/Assets.h"
#include "client/assets/AssetsManifest.h"
#include "client/script_host/LuaNative.h"
#include "content/ArchiveWriter.h"
#include "content/TextAsset.h"
#include "packer/Packer.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "support/Targets.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Builds packages in scratch folders, points the engine at them and times the asset store as it
// starts and loads. A run that starts the store keeps one order: a Player is made, UsePackage sets
// the paths, and Start steps frames until the store is ready. The folders carry the process id, so
// two runs at once do not share them. Asking for a name again wipes what it held, which gives each
// timed copy an empty target; the package from PackedFiles is shared by three benchmarks, so its
// folder name must stay its own.
fs::path Folder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("velk-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Call this before Start. The paths go through static calls, not through the player, so each run
// sets them again for its own folders.
void UsePackage(const fs::path& package, const fs::path& data)
{
    Engine::Application::SetPaths(package.string(), data.string(), (package / "streaming").string(),
                                  (data / "cache").string());
    Velk::LuaNative::SetDataDirectory(data.string());
}

// Initialization advances with the player's frames, so this steps until inited() turns true; if it
// never does, the loop does not end. The 200 microsecond sleeps count in the first-run time,
// because FirstRunCopySeconds times this whole call.
void Start(Engine::Player& player)
{
    Assets::Initialize(Assets::ResourceLocation::Local);
    while (!Assets::inited())
    {
        player.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// A manifest of `entries` assets over 100 archives; only the one loaded exists.
void WriteLargeManifest(const fs::path& package, long entries)
{
    const fs::path staticAssets = package / "streaming" / "StaticAssets";
    fs::create_directories(staticAssets);
    auto manifest = Engine::MakeRef<AssetsManifest>();
    for (int b = 0; b < 100; ++b)
        manifest->bundles.push_back({"b" + std::to_string(b) + ".awb", {}, {}, {}, 0});
    // Entries are dealt out in turn, so Text/t0 lands in b0.awb, the one archive written below.
    // With 100 entries each archive lists 1 asset; with 100,000 each lists 1,000.
    for (long i = 0; i < entries; ++i)
        manifest->bundles[static_cast<std::size_t>(i % 100)].assets.push_back(
            {"Text/t" + std::to_string(i) + ".bytes", 0});
    Engine::ArchiveWriter::Write((staticAssets / "VelkAssetIndex.awb").string(),
                                 {{"VelkAssetIndex.awb", manifest->Write()}});
    Engine::ArchiveWriter::Write((staticAssets / "b0.awb").string(), {{"Text/t0.bytes", "zero"}});
    std::ofstream(staticAssets / "TkPkgAssets.dat") << "VelkAssetIndex.awb,h,0\nb0.awb,h,0\n";
}

/// Seconds of one cached load with `entries` manifest entries.
double CachedLoadSeconds(long entries)
{
    const fs::path root = Folder("cached" + std::to_string(entries));
    WriteLargeManifest(root / "package", entries);
    Engine::Player player;
    UsePackage(root / "package", root / "data");
    Start(player);
    // The first load happens before the clock, and the reference is held through the timed loop,
    // so the loop asks for an asset that is already loaded.
    auto held = Assets::LoadAsset<Engine::TextAsset>("Text/t0");
    if (!held)
        throw std::runtime_error("the asset did not load");
    constexpr int kLoads = 10'000;
    // The batch time is divided by its loads: a batch of 2 ms is 200 ns a load.
    return Targets::Fastest(20,
                            [&]
                            {
                                for (int i = 0; i < kLoads; ++i)
                                    benchmark::DoNotOptimize(Assets::LoadAsset<Engine::TextAsset>("Text/t0"));
                            }) /
           kLoads;
}

void BM_CachedLoad(benchmark::State& state)
{
    for (auto _ : state)
    {
        const double small = CachedLoadSeconds(100);
        const double large = CachedLoadSeconds(100'000);
        state.counters["small_ns"] = small * 1e9;
        state.counters["large_ns"] = large * 1e9;
        Targets::Report(state, "ratio", large / small, 1.5);
    }
}
BENCHMARK(BM_CachedLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// A package of 40 stored files of 256 KiB each.
fs::path PackedFiles()
{
    // Packed once per process, at the first call; later callers get the same path and must not
    // write into it.
    static const fs::path package = []
    {
        const fs::path root = Folder("copy");
        std::string bytes(std::size_t{256} * 1024, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 31 % 251);
        for (int i = 0; i < 40; ++i)
        {
            fs::create_directories(root / "content" / "raw" / "Data");
            std::ofstream(root / "content" / "raw" / "Data" / ("f" + std::to_string(i) + ".bin"), std::ios::binary)
                << bytes;
        }
        Packer::Pack((root / "content").string(), (root / "package").string());
        return root / "package";
    }();
    return package;
}

/// Seconds the first-run copy of the package into a fresh data folder takes; the store is set up before the clock
/// starts.
double FirstRunCopySeconds(const fs::path& package)
{
    const fs::path data = Folder("first-data");
    Engine::Player player;
    UsePackage(package, data);
    // The result is not needed here: the call and the frame after it do the setup that must stay
    // outside the clock.
    Assets::inited();
    player.Step();
    return Targets::Seconds([&] { Start(player); });
}

double PlainCopySeconds(const fs::path& package)
{
    // The folder is emptied before the clock starts, and its "assets" folder does not exist yet,
    // so the recursive copy creates it.
    const fs::path data = Folder("plain-data");
    return Targets::Seconds(
        [&] { fs::copy(package / "streaming" / "StaticAssets", data / "assets", fs::copy_options::recursive); });
}

void BM_FirstRunCopy(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    for (auto _ : state)
    {
        // The start values are larger than any real time, so the first round replaces them.
        // Fastest times of 12 ms and 10 ms would report 1.2.
        double first = 1e300, plain = 1e300;
        for (int round = 0; round < 8; ++round)
        {
            first = std::min(first, FirstRunCopySeconds(package));
            plain = std::min(plain, PlainCopySeconds(package));
        }
        state.counters["first_run_ms"] = first * 1e3;
        state.counters["plain_ms"] = plain * 1e3;
        Targets::Report(state, "ratio", first / plain, 1.5);
    }
}
BENCHMARK(BM_FirstRunCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SecondStart(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    const fs::path data = Folder("second-data");
    {
        // This untimed start fills the data folder; the block ends its player before the loop
        // makes another.
        Engine::Player player;
        UsePackage(package, data);
        Start(player);
    }
    long copied = 0;
    for (auto _ : state)
    {
        Engine::Player player;
        UsePackage(package, data);
        // Read before Start, as the start may write the index again. A file counts as copied only
        // if it is strictly newer than this time, and the index itself is left out.
        const auto before = fs::last_write_time(data / "assets" / "CacheLocalIndex");
        Start(player);
        for (const auto& entry : fs::recursive_directory_iterator(data / "assets"))
            if (entry.is_regular_file() && entry.path().filename() != "CacheLocalIndex" &&
                fs::last_write_time(entry.path()) > before)
                ++copied;
    }
    Targets::Report(state, "copied", static_cast<double>(copied), 0);
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond);

void BM_NativeCopy(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    for (auto _ : state)
    {
        // Emptying and creating the folders is kept off the clock, so only the 40 copies, 10 MiB
        // in all, are timed.
        state.PauseTiming();
        const fs::path data = Folder("native-data");
        fs::create_directories(data / "Data");
        state.ResumeTiming();
        for (int i = 0; i < 40; ++i)
        {
            const std::string name = "f" + std::to_string(i) + ".bin";
            Velk::LuaNative::CopyFile(
                (package / "streaming/StaticAssets/Assets/Resources_Bundles/Data" / name).string(),
                (data / "Data" / name).string(), 1);
        }
    }
}
BENCHMARK(BM_NativeCopy)->Unit(benchmark::kMillisecond);
} // namespace
