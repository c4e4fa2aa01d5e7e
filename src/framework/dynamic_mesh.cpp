#include "framework/dynamic_mesh.hpp"

#include "engine/core/clock.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/time.hpp"

void QVDynamicMesh::init(engine::MeshRenderer* inMeshFilter, int) {
    mf = inMeshFilter;
    _listA.assign(_maxTriangles, {});
    _tNum = 0;
    // The mesh's own lists serve as the vertex and colour arrays: made once at full length, so that a frame writes
    // only the survivors at their front and nothing is copied or uploaded beyond them.
    engine::Mesh& m = mf->ownMesh();
    m.editVertices().assign(static_cast<std::size_t>(_maxTriangles) * 3, Vec3(0.f));
    m.editColors().assign(static_cast<std::size_t>(_maxTriangles) * 3, engine::colors::clear);
    m.editIndices().clear();
    m.changedFront(0);
}

void QVDynamicMesh::addTriangle(const QVDynamicTriangle& dTriangle) {
    if (_tNum < _maxTriangles - 1) _listA[_tNum++] = dTriangle;
}

void QVDynamicMesh::update() {
    engine::Mesh& m = mf->ownMesh();
    const auto [vertices, colors, indices] = m.editFront();
    // Entries beyond the survivors stay 0, and so draw nothing.
    indices.assign(static_cast<std::size_t>(_tNum) * 3, 0u);
    // The time scale is part of the factor: trails vanish in a pause and flare in fast forward.
    const float timeScale = engine::clock::timeScale();
    const float delta = QVTime::deltaP;
    int survivors = 0;
    for (int j = 0; j < _tNum; ++j) {
        QVDynamicTriangle& triangle = _listA[j];
        if (!(triangle.lifespan > 0.f)) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const std::size_t at = static_cast<std::size_t>(survivors) * 3 + corner;
            vertices[at] = triangle.triangle[corner];
            colors[at] = triangle.tColors[corner];
            indices[at] = static_cast<std::uint32_t>(at);
        }
        const float fade = timeScale * triangle.fadeBy;
        for (Color& color : triangle.tColors) color = color * fade;
        triangle.lifespan -= delta;
        if (survivors != j) _listA[survivors] = triangle;
        ++survivors;
    }
    _tNum = survivors;
    m.changedFront(static_cast<std::size_t>(survivors) * 3);
}
