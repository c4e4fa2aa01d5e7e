/*
 * Builds and edits the vertex lists of a mesh and tracks what its drawn form and bounds have yet
 * to catch up with. Edits go through the `edit…` calls or `changedFront`, which mark the bounds
 * stale, and `freshBounds` works them out when next asked for.
 */
#include "engine/render/mesh.hpp"

#include <utility>

namespace engine {
namespace {

/// Joins two per-vertex lists, either of which may be absent.
template <class T>
void appendAttribute(std::vector<T>& list, std::size_t had, const std::vector<T>& more, std::size_t total, T blank) {
    // Absent in both stays absent; otherwise the side without values is filled with `blank`, so
    // the list matches the vertex count.
    if (list.empty() && more.empty()) return;
    list.resize(had, blank);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(total, blank);
}

}  // namespace

void Mesh::clear() {
    editVertices().clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _glow.clear();
    _indices.clear();
}

void Mesh::recalculateNormals() {
    editNormals().assign(_vertices.size(), Vec3(0.f));
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vec3 a = _vertices.at(_indices[i]), b = _vertices.at(_indices[i + 1]), c = _vertices.at(_indices[i + 2]);
        // The cross product is left at its full length, so larger triangles weigh more in a shared
        // corner's normal.
        for (std::size_t corner = i; corner < i + 3; ++corner) _normals[_indices[corner]] += cross(b - a, c - a);
    }
    for (Vec3& normal : _normals) normal = normalized(normal);
}

void Mesh::append(const Mesh& other, const Mat4& placement) {
    const std::size_t had = _vertices.size(), total = had + other._vertices.size();
    for (const Vec3 vertex : other._vertices) editVertices().push_back(transformPoint(placement, vertex));
    appendAttribute(_normals, had, other._normals, total, axis::up);
    for (std::size_t i = had; i < _normals.size(); ++i)
        _normals[i] = normalized(transformVector(placement, _normals[i]));
    appendAttribute(_uvs, had, other._uvs, total, Vec2(0.f));
    appendAttribute(_colors, had, other._colors, total, colors::white);
    appendAttribute(_glow, had, other._glow, total, 0.f);

    const std::size_t firstIndex = _indices.size();
    // With 4 vertices already here, the other's index 0 becomes 4.
    for (const std::uint32_t index : other._indices) _indices.push_back(index + static_cast<std::uint32_t>(had));
    // Mirroring turns triangles inside out; swapping two corners keeps their fronts clockwise.
    if (mirrors(placement))
        for (std::size_t i = firstIndex; i + 2 < _indices.size(); i += 3) std::swap(_indices[i + 1], _indices[i + 2]);
}

void Mesh::changedFront(std::size_t count) {
    _boundsStale = true;
    _boundedVertices = std::min(count, _vertices.size());
    // Calls with 10 and then 4 before a draw leave 10 vertices to take, but bounds around 4.
    _changedFront = std::max(_changedFront, _boundedVertices);
    _indicesChanged = true;
    // A copy of a mesh shares the drawn form until one of them changes.
    if (_gpu.use_count() > 1) _gpu.reset();
}

const Bounds& Mesh::freshBounds() const {
    _boundsStale = false;
    return _bounds = BoxAround::around(std::span(_vertices).first(std::min(_boundedVertices, _vertices.size())));
}

}  // namespace engine
