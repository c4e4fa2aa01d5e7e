/*
 * Carries one piece of debris from launch to its end. refresh readies it for a new use, setForce
 * launches it, and update counts its time down through fly. When the time is up, a plain piece is
 * handed to the map to be painted into the ground, while an explosive one deals splash damage.
 * Large chunks skip fly and break into smaller pieces instead.
 */
#include "enemies/effects/shrapnel.hpp"

#include "battle/game_map.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_ExplodedShrap);

namespace {

constexpr float fallenThroughGround = -50.f;
constexpr float blastRadius = 150.f;

}  // namespace

void GE_ExplodedShrap::describe(engine::Fields<GE_ExplodedShrap>& fields) {
    fields.inherit<GE_DynamicGroundRenderable>();
    fields.optional("rb", &GE_ExplodedShrap::rb);
    fields.optional("isLargeChunk", &GE_ExplodedShrap::isLargeChunk);
}

// Clears what the last use left behind, _hasForce above all, or setForce would ignore the next
// launch. isProxy and isLargeChunk are not touched here.
void GE_ExplodedShrap::refresh() {
    GE_DynamicGroundRenderable::refresh();
    isExplosive = false;
    explosiveFireDMG = 0.f;
    hasGroundMark = false;
    _isSetForBaking = false;
    _hasForce = false;
    _lifeSpanOverride = flightSeconds;
    staggeredOutro = 0.f;
    groundRenderCount = static_cast<int>(GE_GameMap::instance->getRTTGroundArray().size());
    object().setLayer(engine::Layer::nonRenderShrap);
}

void GE_ExplodedShrap::update() {
    GE_DynamicGroundRenderable::update();
    // The piece may have ended in the base update. Going on could blow it up or destruct it again.
    if (hasEnded()) return;
    if (isLargeChunk) {
        _lifeSpanOverride -= QVTime::deltaTime;
        if (_lifeSpanOverride < 0.f) chunkyExplode();
    } else {
        fly();
    }
    // The base has counted once already: shrapnel clears twice as fast as other debris.
    if (staggeredOutro <= 0.f || hasEnded()) return;
    staggeredOutro -= QVTime::deltaTime;
    if (staggeredOutro <= 0.f) destruct();
}

void GE_ExplodedShrap::fly() {
    // Tested before the baking flag, so a piece that has already settled is also removed if it
    // sinks too far.
    if (borderBottom() < fallenThroughGround) {
        _isSetForBaking = true;
        return destruct();
    }
    if (_isSetForBaking) return;
    _lifeSpanOverride -= QVTime::deltaTime;
    if (_lifeSpanOverride >= 0.f) return;
    if (isExplosive) return explode(false);
    settle();
}

// A piece where the ground is crowded already waits its turn and goes like any other, but is left out of the picture.
void GE_ExplodedShrap::settle() {
    // Set first, so that fly cannot queue the same piece again in the next frame.
    _isSetForBaking = true;
    object().setLayer(engine::Layer::shrap);
    // The order matters: a proxy or an already counted piece never reaches claimMark, and so takes
    // no room on the ground from others.
    const bool painted =
        isProxy || hasGroundMark || GE_GameMap::instance->ground().claimMark(position(), GroundCanvas::Mark::piece);
    GE_GameMap::instance->setDebrisForBake(this, painted);
}

void GE_ExplodedShrap::destruct() {
    _didDestruct = true;
    GE_DynamicGroundRenderable::destruct();
    // Gives this piece's place back to the limiter. A second destruct for the same use would give
    // back two.
    if (GE_SubSys_FXManager::instance) fxManager().decrementShrapLimiter();
}

bool GE_ExplodedShrap::hasEnded() const {
    return !object().activeSelf() || object().isDoomed();
}

void GE_ExplodedShrap::onContact(SceneObject& other) {
    if (isExplosive && !isProxy && !hasEnded() && other.name() == "groundCollider") explode(true);
}

void GE_ExplodedShrap::explode(bool onContact) {
    unitManager().dealEnemySplashDamageAtLocation(position(), 0.f, 0.f, explosiveFireDMG, blastRadius, nullptr, true,
                                                  false);
    explodeAt(position(), 1.3f, onContact ? ExplosionLook::fire : ExplosionLook::impact);
    destruct();
}

void GE_ExplodedShrap::setForce(Vec3 forceVector) {
    // The force is marked as used before the body is checked, so a missing body is logged once per
    // use.
    if (std::exchange(_hasForce, true)) return;
    if (!rb) return engine::log::error("rb is null > _didDestruct: {}", _didDestruct ? "True" : "False");
    rb->useGravity = true;
    rb->addForce(forceVector * 10000.f);
    // An explosive gib deals damage where it lands, so its flight is the game's; other debris is only shown.
    rb->addTorque(scatter(1.f, 1.f, 1.f, isExplosive ? engine::random() : engine::showRandom()) * 50000.f);
}

void GE_ExplodedShrap::setAsInvisProxy() {
    setProxy(true);
}

void GE_ExplodedShrap::setNormal() {
    setProxy(false);
}

void GE_ExplodedShrap::setProxy(bool proxy) {
    isProxy = proxy;
    if (auto* renderer = object().get<engine::MeshRenderer>()) renderer->setEnabled(!proxy);
}

void GE_ExplodedShrap::setChunkyLifespan(float multiplier) {
    // With a roll of 0.5 and a multiplier of 2 this is (7 - 3) * 2 = 8 seconds. Call it after
    // refresh, which sets the time back to flightSeconds.
    _lifeSpanOverride = (7.f - 6.f * roll()) * multiplier;
}

void GE_ExplodedShrap::chunkyExplode() {
    fxManager().createShrapExplosionAt(position(), 10, 1.f, ENUM_gibType::pinata, Vec3(0.f), false, false, false,
                                       false);
    fxManager().createSplatterAtLocation(position(), 1.5f);
    destruct();
}
