#pragma once
#include "framework/vocabulary.hpp"

/// Tones a piece of debris down before it is painted into the ground, where hundreds of bright ones would drown the
/// road. A piece with a `stain` is a drop: it spreads into that where it lands.
class DebrisLook final : public engine::Component {
public:
    static void describe(engine::Fields<DebrisLook>& fields);
    void awake() override;
    void update() override;
    void onContact(SceneObject& other) override;
    void onDisable() override;

private:
    engine::MaterialPtr settledMaterial;
    engine::MeshPtr stain;

    Ref<engine::MeshRenderer> _renderer;
    Ref<engine::RigidBody> _body;
    engine::MaterialPtr _flyingMaterial;
    engine::MeshPtr _flyingMesh;
};
