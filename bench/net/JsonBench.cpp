// Reading the server list is the JSON reader's heaviest job: a list of about 1 MB of server records. It should
// take at most two thirds of nlohmann-json's time for the same text; compare BM_ReadServerList/velk with
// BM_ReadServerList/nlohmann. Writing is measured beside it for reference.
#include "client/net/JSON.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace
{

std::string ServerList()
{
    std::mt19937 random(7);
    std::string text = "[";
    for (int i = 0; text.size() < 1'000'000; ++i)
    {
        if (i > 0)
            text += ",";
        text += "{\"id\":" + std::to_string(10000 + i) + ",\"name\":\"Server " + std::to_string(i) +
                " \\u00e9\\u4e2d\",\"host\":\"s" + std::to_string(i) +
                ".game.example.com\",\"port\":" + std::to_string(7000 + random() % 1000) +
                ",\"load\":" + std::to_string(random() % 1000 / 1000.0) +
                ",\"online\":" + (random() % 2 ? "true" : "false") +
                ",\"tags\":[\"pvp\",\"new\"],\"opened\":" + std::to_string(1700000000000LL + random()) +
                ",\"notice\":null}";
    }
    return text + "]";
}

const std::string& Text()
{
    static const std::string text = ServerList();
    return text;
}

void BM_ReadServerList_velk(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Velk::JSON::Parse(Text()));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ReadServerList_velk)->Name("BM_ReadServerList/velk")->Unit(benchmark::kMillisecond);

void BM_ReadServerList_nlohmann(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(Text()));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ReadServerList_nlohmann)->Name("BM_ReadServerList/nlohmann")->Unit(benchmark::kMillisecond);

void BM_WriteServerList_velk(benchmark::State& state)
{
    Velk::JsonValue tree = Velk::JSON::Parse(Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(Velk::JSON::Stringify(tree));
}
BENCHMARK(BM_WriteServerList_velk)->Name("BM_WriteServerList/velk")->Unit(benchmark::kMillisecond);

void BM_WriteServerList_nlohmann(benchmark::State& state)
{
    nlohmann::json tree = nlohmann::json::parse(Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.dump());
}
BENCHMARK(BM_WriteServerList_nlohmann)->Name("BM_WriteServerList/nlohmann")->Unit(benchmark::kMillisecond);

} // namespace
