/*
 * Streams vertices and indices into GL buffers whose vertex layout is recorded once per context.
 * Upload compares the stored context serial with the current one and calls Create when they
 * differ, so construction itself needs no context.
 */
#include "render/StreamBuffers.h"

#include "render/GL.h"
#include "render/Graphics.h"

namespace Engine
{

StreamBuffers::StreamBuffers(std::size_t stride, std::initializer_list<Attribute> attributes)
    : m_Stride(stride), m_Attributes(attributes)
{
}

StreamBuffers::~StreamBuffers()
{
    // Object names mean something only in their own context; in another, the same numbers could
    // belong to other objects.
    if (m_Serial && m_Serial == Graphics::contextSerial())
    {
        glDeleteVertexArrays(1, &m_Array);
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteBuffers(1, &m_IndexBuffer);
    }
}

void StreamBuffers::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    if (m_Serial != Graphics::contextSerial())
        Create();
    // The index buffer binding is stored in the vertex array, so the array has to be bound first.
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void StreamBuffers::Create()
{
    m_Serial = Graphics::contextSerial();
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    for (const Attribute& attribute : m_Attributes)
    {
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, which
        // later refills keep.
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, attribute.type,
                              attribute.normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(m_Stride),
                              reinterpret_cast<const void*>(attribute.offset)); // NOLINT: GL takes offsets as pointers
    }
}

} // namespace Engine
