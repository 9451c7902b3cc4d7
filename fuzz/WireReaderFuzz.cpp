// Any bytes read as a message of fields: every read either succeeds within the data or fails with a
// FormatFailure; nothing reads or allocates past the end.
#include "base/Failure.h"
#include "client/net/ProtoReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::ProtoReader reader({data, size});
    std::uint32_t header = 0;
    try
    {
        while (reader.TryReadFieldHeader(header))
        {
            auto type = static_cast<Velk::WireType>(header & 7);
            switch (header % 5)
            {
            case 0:
                reader.Skip(type);
                break;
            case 1:
                reader.ReadInt32();
                break;
            case 2:
                reader.ReadSInt64();
                break;
            case 3:
                reader.ReadString();
                break;
            default:
                reader.ReadBytes();
                break;
            }
        }
    }
    catch (const Engine::FormatFailure&)
    {
    }
    return 0;
}
