#pragma once
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// Holds an object's mesh and material, and draws them while enabled.
class MeshRenderer final : public Component {
public:
    static void describe(Fields<MeshRenderer>& fields);
    void submit(RenderList& list) override;

    /// May be none, and may be shared with other objects.
    const MeshPtr& sharedMesh() const { return _mesh; }
    void setSharedMesh(MeshPtr mesh);
    /// The object's own mesh: on the first call a copy of the shared one, or a new empty one.
    Mesh& ownMesh();

    const MaterialPtr& sharedMaterial() const { return _material; }
    void setSharedMaterial(MaterialPtr material);
    Material& ownMaterial();

    /// In world space; a point at the object's position when there is no mesh.
    Bounds bounds() const;

    /// Both also need a shader that does so.
    bool castsShadows = true;
    bool receivesShadows = true;

private:
    /// The bounds last submitted, and what they were worked out from: most things stand still from frame to frame.
    /// The object's pose version stands for its placement, which has not changed while the version is the same.
    struct SubmittedBounds {
        std::uint64_t pose = 0;
        bool valid = false;
        Bounds local, world;
    };
    const Bounds& submittedBounds(const Mat4& placement, std::uint64_t pose);

    SubmittedBounds _submitted;
    MeshPtr _mesh;
    MaterialPtr _material;
    bool _ownsMesh = false;
    bool _ownsMaterial = false;
};

/// The box around every enabled renderer at and below `root`; a point at its position when there is none.
Bounds visibleBounds(SceneObject& root);

}  // namespace engine
