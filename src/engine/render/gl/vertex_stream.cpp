#include "engine/render/gl/vertex_stream.hpp"

namespace engine {

VertexStream::VertexStream() {
    bind();
    const auto attribute = [](VertexAttribute index, int count, GLenum type, std::size_t at) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex), bufferOffset(at));
    };
    attribute(positionAttribute, 3, GL_FLOAT, offsetof(PackedVertex, position));
    attribute(uvAttribute, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    attribute(normalAttribute, 4, GL_BYTE, offsetof(PackedVertex, normalAndGlow));
    attribute(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

void placeByInstances(GLuint divisor) {
    for (int row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(firstPlacementRow + row);
        glVertexAttribPointer(firstPlacementRow + row, 4, GL_FLOAT, false, sizeof(Instance),
                              bufferOffset(offsetof(Instance, placement) + row * sizeof(glm::vec4)));
        glVertexAttribDivisor(firstPlacementRow + row, divisor);
    }
    glEnableVertexAttribArray(lightAttribute);
    glVertexAttribPointer(lightAttribute, 4, GL_UNSIGNED_BYTE, true, sizeof(Instance),
                          bufferOffset(offsetof(Instance, light)));
    glVertexAttribDivisor(lightAttribute, divisor);
}

void VertexStream::bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void VertexStream::fill(std::span<const PackedVertex> vertexList, std::span<const std::uint32_t> indexList,
                        GLenum usage) {
    bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertexList)), vertexList.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indexList)), indexList.data(), usage);
}

}  // namespace engine
