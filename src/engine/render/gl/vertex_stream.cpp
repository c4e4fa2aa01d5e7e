/*
 * Sets up the vertex array that tells OpenGL how to read `PackedVertex`, and fills its two
 * buffers. The constructor records the layout once, so drawing needs only `bind`.
 */
#include "engine/render/gl/vertex_stream.hpp"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {

VertexStream::VertexStream() {
    bind();
    // Each pointer captures the buffer bound to GL_ARRAY_BUFFER at the call, hence the `bind`
    // first. Types other than float are normalised: a colour byte of 255 reads as 1.
    const auto attribute = [](VertexAttribute index, int count, GLenum type, std::size_t at) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex), bufferOffset(at));
    };
    attribute(positionAttribute, 3, GL_FLOAT, offsetof(PackedVertex, position));
    attribute(uvAttribute, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    attribute(normalAttribute, 4, GL_BYTE, offsetof(PackedVertex, normalAndGlow));
    attribute(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    glEnableVertexAttribArray(memberAttribute);
    glVertexAttribIPointer(memberAttribute, 1, GL_UNSIGNED_INT, sizeof(PackedVertex),
                           bufferOffset(offsetof(PackedVertex, member)));
}

std::size_t placementsPerBlock() {
    // A block as large as common drivers allow holds this many; a larger one would only cost room in every batch.
    static constexpr std::size_t most = 1024;
    static const std::size_t count = [] {
        GLint bytes = 0;
        glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &bytes);
        // A `Placement` takes 64 bytes, so a limit of 16384 gives 256 and one of 65536 gives 1024.
        return std::clamp<std::size_t>(static_cast<std::size_t>(bytes) / sizeof(Placement), 1, most);
    }();
    return count;
}

void VertexStream::bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // This binding is part of the bound vertex array, so the layout has to be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void VertexStream::fill(std::span<const PackedVertex> vertexList, std::span<const std::uint32_t> indexList,
                        GLenum usage) {
    bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertexList)), vertexList.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indexList)), indexList.data(), usage);
}

}  // namespace engine
