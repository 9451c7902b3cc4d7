// Varints are most of the wire format's work. Reading and writing them should take at most 1.25 times as long
// as the reference library's coded streams. BM_Varints reads and writes the same values with both in turn in one
// run and reports "read_ratio" and "write_ratio" (ours / the library's, the fastest of each).
#include "client/net/ProtoReader.h"
#include "client/net/ProtoWriter.h"
#include "support/Targets.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace
{

constexpr int kCount = 2000;

// Messages of a few tens of kilobytes, as a game sends them: mostly small values, as field headers and counts
// are, with a tail of large ones.
const std::vector<std::uint64_t>& Values()
{
    static const std::vector<std::uint64_t> values = []
    {
        std::mt19937_64 random(3);
        std::vector<std::uint64_t> v(kCount);
        for (std::uint64_t& value : v)
            value = random() >> (random() % 64);
        return v;
    }();
    return values;
}

// Each value as a 64-bit varint and then its low half as a 32-bit one.
const std::string& Encoded()
{
    static const std::string encoded = []
    {
        std::string out;
        {
            google::protobuf::io::StringOutputStream stream(&out);
            google::protobuf::io::CodedOutputStream coded(&stream);
            for (std::uint64_t value : Values())
            {
                coded.WriteVarint64(value);
                coded.WriteVarint32(static_cast<std::uint32_t>(value));
            }
        }
        return out;
    }();
    return encoded;
}

std::span<const std::uint8_t> Bytes()
{
    return {reinterpret_cast<const std::uint8_t*>(Encoded().data()), Encoded().size()};
}

void ReadOurs()
{
    Velk::ProtoReader reader(Bytes());
    std::uint64_t sum = 0;
    for (int i = 0; i < kCount; ++i)
    {
        sum += reader.ReadUInt64();
        sum += reader.ReadUInt32();
    }
    benchmark::DoNotOptimize(sum);
}

void ReadTheirs()
{
    google::protobuf::io::CodedInputStream coded(Bytes().data(), static_cast<int>(Bytes().size()));
    std::uint64_t sum = 0;
    for (int i = 0; i < kCount; ++i)
    {
        std::uint64_t wide = 0;
        std::uint32_t narrow = 0;
        coded.ReadVarint64(&wide);
        coded.ReadVarint32(&narrow);
        sum += wide + narrow;
    }
    benchmark::DoNotOptimize(sum);
}

void WriteOurs()
{
    Velk::ProtoWriter writer;
    for (std::uint64_t value : Values())
    {
        writer.WriteUInt64(value);
        writer.WriteUInt32(static_cast<std::uint32_t>(value));
    }
    benchmark::DoNotOptimize(writer.position());
}

void WriteTheirs()
{
    std::string out;
    {
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        for (std::uint64_t value : Values())
        {
            coded.WriteVarint64(value);
            coded.WriteVarint32(static_cast<std::uint32_t>(value));
        }
    }
    benchmark::DoNotOptimize(out.data());
}

/// Seconds 100 calls of `work` take.
double HundredCalls(void (*work)())
{
    return Targets::Seconds(
        [work]
        {
            for (int i = 0; i < 100; ++i)
                work();
        });
}

void BM_Varints(benchmark::State& state)
{
    for (auto _ : state)
    {
        double readOurs = 1e300, readTheirs = 1e300, writeOurs = 1e300, writeTheirs = 1e300;
        for (int round = 0; round < 30; ++round)
        {
            readOurs = std::min(readOurs, HundredCalls(&ReadOurs));
            readTheirs = std::min(readTheirs, HundredCalls(&ReadTheirs));
            writeOurs = std::min(writeOurs, HundredCalls(&WriteOurs));
            writeTheirs = std::min(writeTheirs, HundredCalls(&WriteTheirs));
        }
        Targets::Report(state, "read_ratio", readOurs / readTheirs, 1.25);
        Targets::Report(state, "write_ratio", writeOurs / writeTheirs, 1.25);
    }
}
BENCHMARK(BM_Varints)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
