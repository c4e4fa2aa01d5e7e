/*
 * Sets up and runs the battle's effects and makes the explosions and sprite effects. init() fills
 * the pools that the other effects draw on, and reset() makes the two meshes that hold coloured
 * lines; until the first reset() such lines are dropped. Each update() lowers the shrapnel load
 * and moves the trails on, removing those that have ended. Explosions take their fireball from a
 * pool, while puffs, splatters and prefab effects are created for each call.
 */
#include "battle/fx_manager.hpp"

#include <algorithm>
#include <array>

#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "enemies/effects/entrail.hpp"
#include "enemies/effects/explosions.hpp"
#include "enemies/effects/fading.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/resources/fields.hpp"
#include "framework/dynamic_mesh.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"

ENGINE_COMPONENT(GE_SubSys_FXManager);

namespace {

// Multiplied by deltaP, so at a deltaP of 1 a load of 50 takes 500 updates to sink to 0.
constexpr float loadDecayPerFrame = 0.1f;
/// An explosion below this height is a dome on the ground.
constexpr float airburstHeight = 20.f;
/// Toward the camera, so that the fireball does not swallow the flash.
constexpr float flashLead = 200.f;
/// Sprites lean back by this much to face the camera.
constexpr float cameraPitch = 45.f;

Vec3 cameraPosition() {
    return GE_GameMap::instance->mapCamera->object().position();
}

// The lean toward the camera is fixed and the roll about z is random, so that copies of one sprite
// do not look alike.
Vec3 facingCameraAnyWayUp() {
    return {cameraPitch, 0.f, engine::showRandom().value() * 360.f};
}

// The sprite must not be null. It is handed back so that callers can create, set up and return it
// in one expression.
QVBaseObject* playOnce(QVBaseObject* sprite, Vec3 position, Vec3 angles, float scale, float framerate) {
    sprite->autoDestruct = true;
    sprite->setFramerate(framerate);
    sprite->object().setPosition(position);
    sprite->object().setEulerAngles(angles);
    sprite->object().setLocalScale(scale);
    return sprite;
}

}  // namespace

// A null from make() ends the filling, since the same source would most likely fail again. The
// pool is then smaller or empty but still exists, which the code that dereferences the pools
// relies on. As the template is defined here, it can be used in this file alone.
template <class Make>
GE_SubSys_FXManager::Pool GE_SubSys_FXManager::fillPool(int count, Make make) {
    auto pool = std::make_unique<QVObjectPool>();
    pool->container->setParent(&object());
    for (int i = 0; i < count; ++i) {
        QVBaseObject* member = make();
        if (!member) break;
        pool->addObjectToPool(member);
    }
    return pool;
}

GE_SubSys_FXManager::Pool GE_SubSys_FXManager::poolOf(int count, const engine::Template* prefab) {
    return fillPool(count, [&] { return createObjectFromPrefab(prefab); });
}

// The prefab is drawn anew for each member, so the mix of shapes in a pool is settled here and not
// when a piece is thrown. A null piece is passed on untouched, for fillPool to stop at.
GE_SubSys_FXManager::Pool GE_SubSys_FXManager::debrisPoolOf(int count,
                                                            const std::vector<const engine::Template*>& prefabs) {
    return fillPool(count, [&] {
        QVBaseObject* piece =
            createObjectFromPrefab(prefabs.empty() ? nullptr : QVTools::getRandomElementFromList(prefabs, engine::showRandom()));
        if (piece) piece->object().setLayer(engine::Layer::nonRenderShrap);
        return piece;
    });
}

void GE_SubSys_FXManager::init(QVCoreSystem* inParentSystem) {
    QVSubSystem::init(inParentSystem);
    instance = this;

    const BRAXOAssets& assets = *BRAXOAssets::instance;
    // The roll given here is the one a puff keeps, since leaveSmoke() later sets nothing but the
    // position. The place at the origin is a stand-by until then.
    _objPool_rocketTrails = fillPool(350, [&] {
        return playOnce(createSpriteNamed(names::sprite("gRocketTrailMini")), Vec3(0.f), facingCameraAnyWayUp(), 1.f,
                        1.f);
    });
    _objPool_energyDischargeLines = poolOf(100, assets.fx_brightEnergyLine);
    _objPool_explosions_hemi = poolOf(50, assets.fx_explosionHemisphere);
    _objPool_explosions_full = poolOf(50, assets.fx_explosionFullSphere);
    _objPool_shields = poolOf(25, assets.fx_basicShield);
    _objPool_shrap_fish = debrisPoolOf(200, assets.shrap_steamCrust_fish);
    _objPool_shrap_crab = debrisPoolOf(150, assets.shrap_steamCrust_crustacean);
    _objPool_shrap_horror = debrisPoolOf(250, assets.shrap_horror_meaty);
    _objPool_shrap_mechanical = debrisPoolOf(150, assets.shrap_mechanical);
    _objPool_shrap_pinata = debrisPoolOf(200, assets.shrap_steamCrust_pinata);
    // A list of one makes the random pick certain; going through debrisPoolOf still gives the
    // casings the debris layer.
    _objPool_shrap_impactBulletCasings = debrisPoolOf(200, {assets.shrap_impactBulletCasing});
    _objPool_shrap_energyBulletCasings = debrisPoolOf(200, {assets.shrap_energyBulletCasing});
}

void GE_SubSys_FXManager::reset() {
    // Lines still lingering in the old mesh go with it. Holder and mesh pointer are replaced
    // together, because the mesh belongs to the holder and the old pointer must not outlive it.
    const auto renew = [this](Ref<QVBaseObject>& holder, const engine::MaterialPtr& material) {
        if (holder && !holder->object().isDoomed()) holder->destruct();
        holder = createDynamicMesh("colorgeo", material);
        return holder->getDynamicMeshObj();
    };
    _dmesh_colorGeo_ADD = renew(_baseObj_dmesh_colorGeo_ADD, BRAXOAssets::instance->mat_fx_colorgeo_ADD);
    _dmesh_colorGeo_NORM = renew(_baseObj_dmesh_colorGeo_NORM, BRAXOAssets::instance->mat_fx_colorgeo_NORM);
}

void GE_SubSys_FXManager::update() {
    _globalShrapLimiterVal = std::max(_globalShrapLimiterVal - loadDecayPerFrame * QVTime::deltaP, 0.f);
    // The predicate does the work as well: advanceTrail draws, and its answer decides whether the
    // trail stays. Nothing called from there may add a trail, because growing the vector during
    // the pass would invalidate the iterators in use. A caller that still holds the shared pointer
    // keeps its trail object, but it is no longer advanced.
    std::erase_if(_explosionEntrails, [this](const Trail& trail) { return !advanceTrail(*trail); });
}

void GE_SubSys_FXManager::createExplosionAtLocation(Vec3 inPosition, float explosionScale,
                                                    const engine::MaterialPtr& explosionMaterial,
                                                    const engine::Template* particlePrefab) {
    GE_GameMap::instance->shakeCamera(explosionScale * 3.f);
    // At a height of 12 the dome sits on the ground at 0 while the particles stay at 12; at 35 the
    // full sphere is used and both are at 35.
    const bool onGround = inPosition.y < airburstHeight;
    auto* fireball = (onGround ? _objPool_explosions_hemi : _objPool_explosions_full)
                         ->getAvailableObject<GE_FX_ExplosionHemisphere>();
    // With no fireball left the particles are left out too, but the camera has already been
    // shaken.
    if (!fireball) return;

    fireball->object().setPosition({inPosition.x, onGround ? 0.f : inPosition.y, inPosition.z});
    fireball->maxScale = explosionScale;
    auto* renderer = fireball->object().findInChildren<engine::MeshRenderer>();
    // A pooled fireball keeps the material of its last explosion unless a new one is given.
    if (renderer && explosionMaterial) renderer->setSharedMaterial(explosionMaterial);

    auto* particles = particlePrefab ? createTypedObjectFromPrefab<GE_FX_ExplosionParticle>(particlePrefab) : nullptr;
    if (!particles) return;
    particles->object().setPosition(inPosition);
    particles->setExplosionScale(explosionScale);
    // The flash is shifted from where it stands, so the particles must be in place first.
    // Normalizing makes the shift 200 long, however far away the camera is.
    particles->flash->object().move(engine::normalized(cameraPosition() - inPosition) * flashLead);
}

QVBaseObject* GE_SubSys_FXManager::createSplatterAtLocation(Vec3 inPosition, float inScale) {
    return playOnce(createSpriteNamed(names::sprite("gSplatter")), inPosition, {75.f, 0.f, 0.f}, inScale * 0.5f, 0.5f);
}

QVBaseObject* GE_SubSys_FXManager::createAntiAirBurstAtLocation(Vec3 inPosition) {
    GE_GameMap::instance->shakeCamera(2.f);
    return playOnce(createSpriteNamed(names::sprite("gToonPuff")), inPosition + Vec3(0.f, 0.f, -10.f),
                    {cameraPitch, 0.f, 0.f}, 2.f, 1.f);
}

QVBaseObject* GE_SubSys_FXManager::createToonPuffAtLocation(Vec3 inPosition) {
    struct Puff {
        std::string_view sprite;
        float scale;
    };
    constexpr std::array<Puff, 3> puffs{{{names::sprite("gToonPuff"), 1.f},
                                         {names::sprite("gSplodeMiniWhite"), 1.f},
                                         {names::sprite("gRocketTrailMini"), 0.5f}}};
    // The entry is drawn once and kept, so that the sprite and its scale match: gRocketTrailMini
    // is shown at half size, the other two at full size.
    const Puff puff = QVTools::getRandomElementFromList(puffs, engine::showRandom());
    return playOnce(createCustomSprite<GE_FX_EntrailPuff>(puff.sprite), inPosition, facingCameraAnyWayUp(), puff.scale,
                    1.f);
}

void GE_SubSys_FXManager::spawnLootCollectFX(Vec3 inPosition) {
    if (QVBaseObject* sparkle = spawnFromPrefab(BRAXOAssets::instance->fx_lootCollect, inPosition))
        sparkle->object().lookAt(cameraPosition());
}

// Returns null when nothing could be created, so callers have to check before they touch the
// effect.
QVBaseObject* GE_SubSys_FXManager::spawnFromPrefab(const engine::Template* t, Vec3 inPosition) {
    QVBaseObject* effect = createObjectFromPrefab(t);
    if (effect) effect->object().setPosition(inPosition);
    return effect;
}
