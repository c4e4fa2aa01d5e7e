/*
 * Hands an object's mesh and material to the render list, and keeps track of whether each is
 * shared or the object's own. The setters and the `own…` calls work together through the ownership
 * flags, so that a shared mesh or material is copied once, before its first change. World bounds
 * are kept from one submission to the next.
 */
#include "engine/render/mesh_renderer.hpp"

#include <array>
#include <cstring>

#include "engine/render/render_list.hpp"
#include "engine/resources/fields.hpp"

namespace engine {
ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::describe(Fields<MeshRenderer>& fields) {
    fields.inherit<Component>();
    // Goes to the member directly rather than through `setSharedMesh`, so the ownership flag is
    // untouched.
    fields.optional("mesh", &MeshRenderer::_mesh);
    fields.optional("material", &MeshRenderer::_material);
    fields.optional("castsShadows", &MeshRenderer::castsShadows);
    fields.optional("receivesShadows", &MeshRenderer::receivesShadows);
}

void MeshRenderer::submit(RenderList& list) {
    if (!_mesh || _mesh->indices().empty() || !_material || !_material->shader) return;
    const Mat4& placement = object().worldMatrix();
    // Read after the placement, which it is then the version of.
    const std::uint64_t pose = object().poseVersion();
    // The list gets plain pointers, so mesh, material and placement must outlive its use; the
    // bounds are copied.
    list.drawables.push_back({.mesh = _mesh.get(),
                              .material = _material.get(),
                              .placement = &placement,
                              .bounds = submittedBounds(placement, pose),
                              .layer = object().layer(),
                              .castsShadows = castsShadows && _material->shader->castsShadows,
                              .receivesShadows = receivesShadows,
                              .pose = pose});
}

const Bounds& MeshRenderer::submittedBounds(const Mat4& placement, std::uint64_t pose) {
    const Bounds& local = _mesh->bounds();
    // Bit for bit, so that the bounds are exactly those that `bounds` gives.
    const auto bits = [](const Bounds& bounds) {
        std::array<std::uint32_t, sizeof bounds / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), &bounds, sizeof words);
        return words;
    };
    // Either a moved object or a reshaped or replaced mesh changes the key. Compared as floats, a
    // NaN would never match and -0 would pass for 0.
    if (!_submitted.valid || pose != _submitted.pose || bits(local) != bits(_submitted.local))
        _submitted = {pose, true, local, local.transformed(placement)};
    return _submitted.world;
}

void MeshRenderer::setSharedMesh(MeshPtr mesh) {
    // Giving back the object's own mesh keeps it owned; any other makes the next `ownMesh` copy
    // again.
    _ownsMesh = _ownsMesh && mesh == _mesh;
    _mesh = std::move(mesh);
}

Mesh& MeshRenderer::ownMesh() {
    if (!std::exchange(_ownsMesh, true)) _mesh = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
    return *_mesh;
}

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
    _ownsMaterial = _ownsMaterial && material == _material;
    _material = std::move(material);
}

Material& MeshRenderer::ownMaterial() {
    // A material made from nothing has no shader, so `submit` passes over it until one is set.
    if (!std::exchange(_ownsMaterial, true))
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    return *_material;
}

Bounds MeshRenderer::bounds() const {
    return (_mesh ? _mesh->bounds() : Bounds()).transformed(object().worldMatrix());
}

Bounds visibleBounds(SceneObject& root) {
    std::optional<Bounds> total;
    for (const MeshRenderer* renderer : root.findAllInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->sharedMesh()) continue;
        // Starts from a real box, since an empty `Bounds` would draw the world's origin into the
        // total.
        if (!total) total = renderer->bounds();
        total->enclose(renderer->bounds());
    }
    return total.value_or(Bounds{root.position(), root.position()});
}

}  // namespace engine
