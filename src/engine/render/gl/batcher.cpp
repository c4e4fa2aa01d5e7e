#include "engine/render/gl/batcher.hpp"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/simplify.hpp"

namespace engine {
namespace {

/// With fewer vertices than this, transforming them here costs less than a call of their own.
constexpr std::size_t fewestInstancedVertices = 2000;
/// OpenGL may hold back what it is given until a flush. A renderer in software sets triangles up on this thread and
/// fills them in on threads of its own, which would stand idle until the end of the frame without one.
constexpr int mostUnflushedTriangles = 10000;

constexpr float largestSilhouetteCell = 7.f, fewestSilhouetteCells = 7.f;

// As in vertex.glsl.
enum Attribute {
    positionAttribute,
    uvAttribute,
    normalAttribute,
    colorAttribute,
    firstPlacementRow,
    lightAttribute = firstPlacementRow + 3
};

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(clamp01(value) * 255.f + 0.5f);
}

std::array<std::uint8_t, 4> packLight(Vec3 light) {
    return {toByte(light.r), toByte(light.g), toByte(light.b), 0};
}

std::array<std::int8_t, 4> packNormal(Vec3 normal, std::int8_t glow) {
    const Vec3 scaled = normal * 127.f;
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            glow};
}

template <class T>
T itemOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

struct Batcher::Geometry {
    GlVertexArray layout;
    GlBuffer vertices, indices;

    Geometry() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        const auto attribute = [](Attribute index, int count, GLenum type, std::size_t at) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex), offset(at));
        };
        attribute(positionAttribute, 3, GL_FLOAT, offsetof(PackedVertex, position));
        attribute(uvAttribute, 2, GL_FLOAT, offsetof(PackedVertex, uv));
        attribute(normalAttribute, 4, GL_BYTE, offsetof(PackedVertex, normalAndGlow));
        attribute(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
        attribute(lightAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, light));
    }

    void fill(std::span<const PackedVertex> vertexList, std::span<const std::uint32_t> indexList, GLenum usage) {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertexList)), vertexList.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indexList)), indexList.data(), usage);
    }
};

/// A mesh in the form in which it is drawn. Changing the mesh drops it.
struct GpuMesh {
    std::vector<PackedVertex> vertices;
    /// Whole triangles whose vertices all exist.
    std::size_t indexCount = 0;
    std::unique_ptr<Batcher::Geometry> geometry;
    std::unique_ptr<Mesh> silhouette;

    static GpuMesh& of(const Mesh& mesh) {
        if (mesh._gpu) return mesh._indicesChanged ? mesh._gpu->takeFront(mesh) : *mesh._gpu;
        GpuMesh& gpu = *(mesh._gpu = std::make_shared<GpuMesh>());
        gpu.vertices.resize(mesh._vertices.size());
        gpu.pack(mesh, mesh._vertices.size());
        return gpu;
    }

private:
    void pack(const Mesh& mesh, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const Color c = itemOr(mesh._colors, i, colors::white);
            const auto glow = static_cast<std::int8_t>(clamp01(itemOr(mesh._glow, i, 0.f)) * 127.f);
            vertices[i] = {mesh._vertices[i],
                           itemOr(mesh._uvs, i, Vec2(0.f)),
                           packNormal(itemOr(mesh._normals, i, axis::up), glow),
                           {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)},
                           {}};
        }
        const auto stray = std::ranges::find_if(mesh._indices, [&](std::uint32_t i) { return i >= vertices.size(); });
        indexCount = (stray - mesh._indices.begin()) / 3 * 3;
        mesh._changedFront = 0;
        mesh._indicesChanged = false;
    }

    /// Repacks and uploads only the front that changed, and the indices.
    GpuMesh& takeFront(const Mesh& mesh) {
        const std::size_t count = std::min(mesh._changedFront, vertices.size());
        pack(mesh, count);
        silhouette.reset();
        if (geometry && geometry->layout.isCurrent()) {
            glBindVertexArray(geometry->layout);
            glBindBuffer(GL_ARRAY_BUFFER, geometry->vertices);
            glBufferSubData(GL_ARRAY_BUFFER, 0, std::ssize(std::as_bytes(std::span(vertices).first(count))),
                            vertices.data());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh._indices))),
                         mesh._indices.data(), GL_DYNAMIC_DRAW);
        }
        return *this;
    }
};

const Mesh& Batcher::silhouetteOf(const Mesh& mesh) {
    GpuMesh& gpu = GpuMesh::of(mesh);
    if (gpu.indexCount != mesh.indices().size()) return mesh;
    const float cell = std::clamp(length(mesh.bounds().size()) / fewestSilhouetteCells, 1e-3f, largestSilhouetteCell);
    if (!gpu.silhouette) gpu.silhouette = std::make_unique<Mesh>(simplify(mesh, cell));
    return *gpu.silhouette;
}

Batcher::Batcher() : _stream(std::make_unique<Geometry>()) {}
Batcher::~Batcher() = default;

void Batcher::draw(std::span<const Drawable* const> drawables) {
    while (!drawables.empty()) {
        const Mesh* mesh = drawables.front()->mesh;
        const auto end = std::ranges::find_if(
            drawables, [mesh](const Drawable* d) { return d->mesh != mesh || mirrors(*d->placement); });
        const auto copies = static_cast<std::size_t>(end - drawables.begin());
        if (copies * mesh->vertices().size() >= fewestInstancedVertices) {
            drawMerged();
            drawInstanced(drawables.first(copies));
        } else {
            for (const Drawable* drawable : drawables.first(std::max<std::size_t>(copies, 1))) merge(*drawable);
        }
        drawables = drawables.subspan(std::max<std::size_t>(copies, 1));
    }
    drawMerged();
}

void Batcher::merge(const Drawable& drawable) {
    const GpuMesh& gpu = GpuMesh::of(*drawable.mesh);
    const Mat4& placement = *drawable.placement;
    const glm::mat3 turn(normalized(Vec3(placement[0])), normalized(Vec3(placement[1])),
                         normalized(Vec3(placement[2])));
    const std::vector<Vec3>& normals = drawable.mesh->normals();
    const std::array light = packLight(drawable.pointLight);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), gpu.vertices.begin(), gpu.vertices.end());
    const std::span added = std::span(_vertices).subspan(first);
    const std::size_t turned = std::min(normals.size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        PackedVertex& vertex = added[i];
        vertex.position = transformPoint(placement, vertex.position);
        if (i < turned)
            vertex.normalAndGlow = packNormal(glm::clamp(turn * normals[i], -1.f, 1.f), vertex.normalAndGlow[3]);
        vertex.light = light;
    }

    const std::uint32_t* indices = drawable.mesh->indices().data();
    const std::size_t swap = mirrors(placement) ? 1 : 0;
    const std::size_t start = _indices.size();
    _indices.resize(start + gpu.indexCount);
    for (std::size_t i = 0; i < gpu.indexCount; i += 3) {
        _indices[start + i] = first + indices[i];
        _indices[start + i + 1] = first + indices[i + 1 + swap];
        _indices[start + i + 2] = first + indices[i + 2 - swap];
    }
}

void Batcher::drawMerged() {
    if (!_indices.empty()) {
        _stream->fill(_vertices, _indices, GL_STREAM_DRAW);
        for (int row = 0; row < 3; ++row) glVertexAttrib4f(firstPlacementRow + row, row == 0, row == 1, row == 2, 0.f);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
        countCall(static_cast<int>(_indices.size() / 3));
    }
    _vertices.clear();
    _indices.clear();
}

void Batcher::drawInstanced(std::span<const Drawable* const> copies) {
    const Mesh& mesh = *copies.front()->mesh;
    GpuMesh& gpu = GpuMesh::of(mesh);
    if (!gpu.geometry || !gpu.geometry->layout.isCurrent()) {
        gpu.geometry = std::make_unique<Geometry>();
        gpu.geometry->fill(gpu.vertices, mesh.indices(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        for (int row = 0; row < 3; ++row) {
            glEnableVertexAttribArray(firstPlacementRow + row);
            glVertexAttribPointer(firstPlacementRow + row, 4, GL_FLOAT, false, sizeof(Instance),
                                  offset(offsetof(Instance, placement) + row * sizeof(glm::vec4)));
            glVertexAttribDivisor(firstPlacementRow + row, 1);
        }
        glVertexAttribPointer(lightAttribute, 4, GL_UNSIGNED_BYTE, true, sizeof(Instance),
                              offset(offsetof(Instance, light)));
        glVertexAttribDivisor(lightAttribute, 1);
    }
    _instances.clear();
    for (const Drawable* copy : copies)
        _instances.push_back({glm::transpose(*copy->placement), packLight(copy->pointLight)});
    glBindVertexArray(gpu.geometry->layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_instances))), _instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(gpu.indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(copies.size()));
    countCall(static_cast<int>(gpu.indexCount / 3 * copies.size()));
}

void Batcher::countCall(int drawn) {
    ++drawCalls;
    triangles += drawn;
    _unflushed += drawn;
    if (_unflushed < mostUnflushedTriangles) return;
    glFlush();
    _unflushed = 0;
}

}  // namespace engine
