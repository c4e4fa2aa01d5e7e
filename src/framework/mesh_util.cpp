/*
 * Tints meshes through their vertex colours and moves the texture window of quads. The colour
 * functions all write through the span from vertexColors; the object variants first look up the
 * renderer, and the recursive one does so for each object in the tree.
 */
#include "framework/mesh_util.hpp"

#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace QVMeshUtil {
namespace {

// Without a renderer the span is empty, so callers loop over nothing. Resizing fills only the
// added entries and keeps existing colours. The span points into the mesh's own list and must not
// outlive another resize.
std::span<Color> vertexColors(engine::MeshRenderer* renderer) {
    if (!renderer) return {};
    engine::Mesh& mesh = renderer->ownMesh();
    mesh.editColors().resize(mesh.vertices().size(), engine::colors::clear);
    return mesh.editColors();
}

}  // namespace

void setMeshColor(engine::MeshRenderer* mf, Color c, bool maskAlpha) {
    for (Color& color : vertexColors(mf)) color = maskAlpha ? c.withAlpha(color.a) : c;
}

void setMeshColorOnObject(SceneObject& inObj, Color c, bool maskAlpha) {
    setMeshColor(inObj.get<engine::MeshRenderer>(), c, maskAlpha);
}

void setRecursiveMeshColorOnAllObjectsIn(SceneObject& inObj, Color c, bool maskAlpha) {
    inObj.forEachInTree([&](SceneObject& part) { setMeshColorOnObject(part, c, maskAlpha); });
}

void multiplyMeshColor(engine::MeshRenderer* mf, Color c) {
    for (Color& color : vertexColors(mf)) color = color * c;
}

void multiplyMeshColorOnObject(SceneObject& inObj, Color c) {
    multiplyMeshColor(inObj.get<engine::MeshRenderer>(), c);
}

void shiftThenScaleUVs(SceneObject& inObj, Vec2 shift, Vec2 scale) {
    auto* renderer = inObj.get<engine::MeshRenderer>();
    if (!renderer) return;
    std::vector<Vec2>& corners = renderer->ownMesh().editUvs();
    if (corners.size() != 4) return engine::log::error("{} is not a quad", inObj.name());

    // Corners run top left, top right, bottom left, bottom right, so the first and last describe
    // an upright rectangle.
    const Vec2 topLeft = corners[0];
    const Vec2 bottomRight = corners[3];
    const Vec2 size{bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    // A window from (0, 1) to (1, 0) with shift (0.5, 0) and scale 0.5 gets its centre at (1, 0.5)
    // and runs from (0.75, 0.75) to (1.25, 0.25).
    const Vec2 center = (topLeft + bottomRight) * 0.5f + size * shift;
    const Vec2 half = size * scale * 0.5f;
    corners = {center + Vec2(-half.x, half.y), center + half, center - half, center + Vec2(half.x, -half.y)};
}

}  // namespace QVMeshUtil
