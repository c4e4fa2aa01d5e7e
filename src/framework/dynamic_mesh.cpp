#include "framework/dynamic_mesh.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/clock.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/time.hpp"

void QVDynamicMesh::init(engine::MeshRenderer* inMeshFilter, int) {
    mf = inMeshFilter;
    _listA.assign(_maxTriangles, {});
    _tNum = 0;
    // The mesh's own lists serve as the vertex and colour arrays: made once at full length, so that a frame writes
    // only the survivors at their front and nothing is copied or uploaded beyond them.
    mf->ownMesh();
    m = mf->sharedMesh();
    m->editVertices().assign(static_cast<std::size_t>(_maxTriangles) * 3, Vec3(0.f));
    m->editColors().assign(static_cast<std::size_t>(_maxTriangles) * 3, engine::colors::clear);
    m->editIndices().clear();
    _indexedMesh = nullptr;
    m->changedFront(0);
}

// Beyond the survivors the lists are not drawn, so a triangle may wait there until the next frame hands it over.
void QVDynamicMesh::addTriangle(const QVDynamicTriangle& dTriangle) {
    if (_tNum >= _maxTriangles - 1) return;
    const auto [vertices, colors, indices] = m->editFront();
    const std::size_t first = static_cast<std::size_t>(_tNum) * 3;
    std::ranges::copy(dTriangle.triangle, vertices.begin() + static_cast<std::ptrdiff_t>(first));
    std::ranges::copy(dTriangle.tColors, colors.begin() + static_cast<std::ptrdiff_t>(first));
    _listA[_tNum++] = {dTriangle.lifespan, dTriangle.fadeBy};
}

void QVDynamicMesh::update() {
    engine::Mesh& mesh = mf->ownMesh();
    const auto [vertexList, colorList, indexList] = mesh.editFront();
    indexList.resize(static_cast<std::size_t>(_tNum) * 3);
    std::uint32_t* const indices = indexList.data();
    Slot* const slots = _listA.data();
    // The time scale is part of the factor: trails vanish in a pause and flare in fast forward.
    const float timeScale = engine::clock::timeScale();
    const float delta = QVTime::deltaP;
    // Spelt out corner by corner, with a pointer for each list, as this loop runs for thousands of triangles a frame.
    const Slot* const end = slots + _tNum;
    Slot* toSlot = slots;
    Vec3* toVertex = vertexList.data();
    Color* toColor = colorList.data();
    const Vec3* fromVertex = toVertex;
    const Color* fromColor = toColor;
    for (const Slot* from = slots; from != end; ++from, fromVertex += 3, fromColor += 3) {
        const Slot slot = *from;
        if (!(slot.lifespan > 0.f)) continue;
        if (toVertex != fromVertex) {
            const Vec3 a = fromVertex[0], b = fromVertex[1], c = fromVertex[2];
            toVertex[0] = a;
            toVertex[1] = b;
            toVertex[2] = c;
        }
        const Color a = fromColor[0] * slot.dueFade, b = fromColor[1] * slot.dueFade, c = fromColor[2] * slot.dueFade;
        toColor[0] = a;
        toColor[1] = b;
        toColor[2] = c;
        *toSlot++ = {slot.lifespan - delta, slot.fadeBy, timeScale * slot.fadeBy};
        toVertex += 3;
        toColor += 3;
    }
    const auto survivors = static_cast<int>(toSlot - slots);
    // The survivors' corners are indexed in order, which the front of the list already is from earlier frames;
    // entries beyond the survivors stay 0, and so draw nothing.
    const std::size_t indexed = static_cast<std::size_t>(survivors) * 3;
    const std::size_t inOrder = &mesh == m.get() && _indexedMesh == m.get() ? std::min(_indexedCorners, indexed) : 0;
    std::iota(indices + inOrder, indices + indexed, static_cast<std::uint32_t>(inOrder));
    std::fill(indexList.begin() + static_cast<std::ptrdiff_t>(indexed), indexList.end(), 0u);
    _indexedMesh = &mesh;
    _indexedCorners = indexed;
    _tNum = survivors;
    mesh.changedFront(static_cast<std::size_t>(survivors) * 3);
}
