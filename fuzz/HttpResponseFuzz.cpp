// Any bytes as the response to a push stream, cut into blocks where the input says: the head and chunk readers
// either wait, give messages that lie within what they were given, or fail once and then take nothing more.
#include "client/net/HttpBodyReader.h"
#include "client/net/HttpHeadReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

struct Response
{
    Velk::HttpHeadReader head;
    Velk::HttpBodyReader body;
    bool headDone = false;
    bool failed = false;
    std::size_t fed = 0;
    std::size_t delivered = 0;

    void Feed(std::span<const std::uint8_t> block)
    {
        fed += block.size();
        if (failed)
            return;
        std::vector<std::uint8_t> rest(block.begin(), block.end());
        if (!headDone)
        {
            rest.clear();
            Velk::HttpHeadReader::Result result = head.Feed(block, rest);
            if (result == Velk::HttpHeadReader::Result::Failed)
                failed = true;
            if (result != Velk::HttpHeadReader::Result::Done)
                return;
            headDone = true;
            if (!body.Start(head.headers()))
            {
                failed = true;
                return;
            }
        }
        body.Append(rest);
        std::vector<std::uint8_t> message;
        Velk::HttpBodyReader::Result result;
        while ((result = body.Next(message)) == Velk::HttpBodyReader::Result::Message)
            delivered += message.size();
        failed = result == Velk::HttpBodyReader::Result::Failed;
        if (delivered > fed)
            __builtin_trap();
    }
};

} // namespace

// The first byte chooses the block size, so that the same response is tried whole and cut anywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t block = 1 + data[0] % 64;
    Response response;
    for (std::size_t at = 1; at < size; at += block)
        response.Feed({data + at, std::min(block, size - at)});
    return 0;
}
