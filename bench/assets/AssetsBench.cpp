// The asset store's two costs that must not grow with the package:
// - a cached load: compare the two runs of BM_CachedLoad (100 and 100,000 manifest entries); they should cost the
//   same, within 1.5 times;
// - the first-run copy: BM_FirstRunCopy against BM_PlainCopy of the same files should stay within 1.5 times, and
//   BM_SecondStart reports copied = 0. BM_NativeCopy is the native library's transforming copy of the same files
//   alone, the floor under the first-run copy.
#include "client/assets/Assets.h"
#include "client/assets/AssetsManifest.h"
#include "client/script_host/LuaNative.h"
#include "content/ArchiveWriter.h"
#include "content/TextAsset.h"
#include "packer/Packer.h"
#include "scene/Application.h"
#include "scene/Player.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
fs::path Folder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("velk-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void UsePackage(const fs::path& package, const fs::path& data)
{
    Engine::Application::SetPaths(package.string(), data.string(), (package / "streaming").string(),
                                  (data / "cache").string());
    Velk::LuaNative::SetDataDirectory(data.string());
}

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
    for (long i = 0; i < entries; ++i)
        manifest->bundles[static_cast<std::size_t>(i % 100)].assets.push_back(
            {"Text/t" + std::to_string(i) + ".bytes", 0});
    Engine::ArchiveWriter::Write((staticAssets / "VelkAssetIndex.awb").string(),
                                 {{"VelkAssetIndex.awb", manifest->Write()}});
    Engine::ArchiveWriter::Write((staticAssets / "b0.awb").string(), {{"Text/t0.bytes", "zero"}});
    std::ofstream(staticAssets / "TkPkgAssets.dat") << "VelkAssetIndex.awb,h,0\nb0.awb,h,0\n";
}

void BM_CachedLoad(benchmark::State& state)
{
    const fs::path root = Folder("cached" + std::to_string(state.range(0)));
    WriteLargeManifest(root / "package", state.range(0));
    Engine::Player player;
    UsePackage(root / "package", root / "data");
    Start(player);
    auto held = Assets::LoadAsset<Engine::TextAsset>("Text/t0");
    if (!held)
        state.SkipWithError("the asset did not load");
    for (auto _ : state)
        benchmark::DoNotOptimize(Assets::LoadAsset<Engine::TextAsset>("Text/t0"));
}
BENCHMARK(BM_CachedLoad)->Arg(100)->Arg(100'000);

// A package of 40 stored files of 256 KiB each.
fs::path PackedFiles()
{
    static const fs::path package = []
    {
        const fs::path root = Folder("copy");
        std::string bytes(256 * 1024, '\0');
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

void BM_FirstRunCopy(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    std::optional<Engine::Player> player;
    for (auto _ : state)
    {
        state.PauseTiming();
        player.reset();
        const fs::path data = Folder("first-data");
        player.emplace();
        UsePackage(package, data);
        Assets::inited(); // sets the store up, outside the copy's time
        player->Step();
        state.ResumeTiming();
        Start(*player);
    }
}
BENCHMARK(BM_FirstRunCopy)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    for (auto _ : state)
    {
        state.PauseTiming();
        const fs::path data = Folder("plain-data");
        state.ResumeTiming();
        fs::copy(package / "streaming" / "StaticAssets", data / "assets", fs::copy_options::recursive);
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_SecondStart(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    const fs::path data = Folder("second-data");
    {
        Engine::Player player;
        UsePackage(package, data);
        Start(player);
    }
    long copied = 0;
    for (auto _ : state)
    {
        Engine::Player player;
        UsePackage(package, data);
        const auto before = fs::last_write_time(data / "assets" / "CacheLocalIndex");
        Start(player);
        for (const auto& entry : fs::recursive_directory_iterator(data / "assets"))
            if (entry.is_regular_file() && entry.path().filename() != "CacheLocalIndex" &&
                fs::last_write_time(entry.path()) > before)
                ++copied;
    }
    state.counters["copied"] = static_cast<double>(copied);
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond);

void BM_NativeCopy(benchmark::State& state)
{
    const fs::path package = PackedFiles();
    for (auto _ : state)
    {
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
