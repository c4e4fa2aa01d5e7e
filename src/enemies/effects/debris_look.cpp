#include "enemies/effects/debris_look.hpp"

#include "battle/game_map.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(DebrisLook);

namespace {

/// How far from where its body fell a drop may land and still leave a stain.
constexpr float stainReach = 55.f;

}  // namespace

void DebrisLook::describe(engine::Fields<DebrisLook>& fields) {
    fields.inherit<Component>();
    fields.required("settledMaterial", &DebrisLook::settledMaterial);
    fields.optional("stain", &DebrisLook::stain);
}

void DebrisLook::awake() {
    _renderer = object().get<engine::MeshRenderer>();
    _body = object().get<engine::RigidBody>();
    _flyingMaterial = _renderer->sharedMaterial();
    _flyingMesh = _renderer->sharedMesh();
}

void DebrisLook::update() {
    const bool awaitsPainting = object().layer() == engine::Layer::shrap;
    if (awaitsPainting && _renderer->sharedMaterial() != settledMaterial) _renderer->setSharedMaterial(settledMaterial);
}

void DebrisLook::onContact(SceneObject&) {
    if (!stain || !isLive()) return;
    _body->isKinematic = true;
    _renderer->setSharedMesh(stain);
    _renderer->setSharedMaterial(settledMaterial);
    object().setPosition(onGround(object().position()) + engine::axis::up);
    object().setRotation(yawOnly(object().rotation()));
    auto* drop = object().get<GE_ExplodedShrap>();
    // An explosive drop keeps its blast, which a proxy would lose.
    if (!drop || drop->isProxy || drop->hasGroundMark || drop->isExplosive) return;
    // A drop flung far from where its body fell, or landing where the ground is crowded with stains already, soaks
    // away unseen, so that the stains pool about each fallen body instead of freckling the whole field. It comes to
    // rest all the same, so that the physics, and with it the battle, goes on as it would have.
    const Vec3 at = object().position();
    const bool nearItsBody = MathLib::getDistance(at.x, at.z, drop->burstOrigin.x, drop->burstOrigin.z) <= stainReach;
    if (nearItsBody && GE_GameMap::instance->ground().claimMark(at, GroundCanvas::Mark::stain))
        drop->hasGroundMark = true;
    else
        drop->setAsInvisProxy();
}

// It has gone back to its pool.
void DebrisLook::onDisable() {
    _body->isKinematic = false;
    _renderer->setSharedMesh(_flyingMesh);
    _renderer->setSharedMaterial(_flyingMaterial);
}
