// Reading the server list is the JSON reader's heaviest job: a list of about 1 MB of server records. It should
// take at most two thirds of nlohmann-json's time for the same text. BM_ReadServerList reads it with both in
// turn in one run and reports "ratio" (ours / nlohmann's, the fastest of each). Writing is measured beside it for
// reference.
#include "client/net/JSON.h"
#include "support/Targets.h"

#include <algorithm>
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
        text += "{\"id\":" + std::to_string(10000 + i) + R"(,"name":"Server )" + std::to_string(i) +
                R"( \u00e9\u4e2d","host":"s)" + std::to_string(i) + R"(.game.example.com","port":)" +
                std::to_string(7000 + random() % 1000) +
                ",\"load\":" + std::to_string(static_cast<double>(random() % 1000) / 1000.0) +
                ",\"online\":" + (random() % 2 ? "true" : "false") + R"(,"tags":["pvp","new"],"opened":)" +
                std::to_string(1700000000000LL + random()) + ",\"notice\":null}";
    }
    return text + "]";
}

const std::string& Text()
{
    static const std::string text = ServerList();
    return text;
}

void BM_ReadServerList(benchmark::State& state)
{
    for (auto _ : state)
    {
        double ours = 1e300, theirs = 1e300;
        for (int round = 0; round < 12; ++round)
        {
            ours = std::min(ours, Targets::Seconds([] { benchmark::DoNotOptimize(Velk::JSON::Parse(Text())); }));
            theirs =
                std::min(theirs, Targets::Seconds([] { benchmark::DoNotOptimize(nlohmann::json::parse(Text())); }));
        }
        state.counters["velk_ms"] = ours * 1e3;
        state.counters["nlohmann_ms"] = theirs * 1e3;
        Targets::Report(state, "ratio", ours / theirs, 2.0 / 3.0);
    }
}
BENCHMARK(BM_ReadServerList)->Iterations(1)->Unit(benchmark::kMillisecond);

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
