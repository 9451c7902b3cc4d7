#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine
{

/// A vertex array with one vertex and one index buffer, refilled for every draw. The GL objects are made on the
/// first upload in a context and made again after the context changes; they are deleted with the owner only while
/// their own context is current. Main thread only.
class StreamBuffers
{
public:
    /// One vertex attribute: its shader location, component count and GL component type, whether integers are
    /// normalised to 0..1, and its byte offset in a vertex.
    struct Attribute
    {
        unsigned location;
        int size;
        unsigned type;
        bool normalized;
        std::size_t offset;
    };

    StreamBuffers(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~StreamBuffers();
    StreamBuffers(const StreamBuffers&) = delete;
    StreamBuffers& operator=(const StreamBuffers&) = delete;

    /// Binds the vertex array and fills both buffers; draw with element indices of unsigned 32-bit integers.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

private:
    void Create();

    std::size_t m_Stride;
    std::vector<Attribute> m_Attributes;
    unsigned m_Array = 0, m_VertexBuffer = 0, m_IndexBuffer = 0, m_Serial = 0;
};

} // namespace Engine
