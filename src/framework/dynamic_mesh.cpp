#include "framework/dynamic_mesh.hpp"

#include <numeric>

#include "engine/core/clock.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/time.hpp"

void QVDynamicMesh::init(engine::MeshRenderer* inMeshFilter, int) {
    _renderer = inMeshFilter;
    _triangles.clear();
    _triangles.reserve(_maxTriangles);
}

void QVDynamicMesh::addTriangle(const QVDynamicTriangle& dTriangle) {
    if (triangleCount() < _maxTriangles - 1) _triangles.push_back(dTriangle);
}

void QVDynamicMesh::update() {
    std::erase_if(_triangles, [](const QVDynamicTriangle& triangle) { return !(triangle.lifespan > 0.f); });
    rebuildMesh();
    for (QVDynamicTriangle& triangle : _triangles) {
        // The time scale is part of the factor: trails vanish in a pause and flare in fast forward.
        const float fade = engine::clock::timeScale() * triangle.fadeBy;
        for (Color& color : triangle.tColors) color = color * fade;
        triangle.lifespan -= QVTime::deltaP;
    }
}

void QVDynamicMesh::rebuildMesh() {
    engine::Mesh& mesh = _renderer->ownMesh();
    std::vector<Vec3>& vertices = mesh.editVertices();
    std::vector<Color>& colors = mesh.editColors();
    vertices.clear();
    colors.clear();
    for (const QVDynamicTriangle& triangle : _triangles) {
        vertices.insert(vertices.end(), triangle.triangle.begin(), triangle.triangle.end());
        colors.insert(colors.end(), triangle.tColors.begin(), triangle.tColors.end());
    }
    std::vector<std::uint32_t>& indices = mesh.editIndices();
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0u);
}
