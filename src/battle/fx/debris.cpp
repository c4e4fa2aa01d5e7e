/*
 * Throws shrapnel, bullet casings, broken-off model parts and blood stains into the battle.
 * Shrapnel and casings are borrowed from the manager's pools, so init() has to fill those first;
 * model parts and stains are created anew. The size of a shrapnel burst passes through the
 * performance cap, the gore setting and the thinning of a low pool, in that order. What is left
 * before the thinning is added to _globalShrapLimiterVal, which tightens the cap for later bursts
 * until update() and decrementShrapLimiter() bring it down again.
 */
#include <algorithm>

#include "battle/fx_manager.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/settings.hpp"
#include "enemies/effects/entrail.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "enemies/gib_type.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/tools.hpp"
#include "units/unit.hpp"

using Gore = GE_Main::gibsSetting;
using MathLib::rsplit;

namespace {

constexpr Vec3 burstSize{10.f, 20.f, 10.f};
constexpr float selfSourcedDrag = 0.025f;

// The load is what earlier bursts have left in _globalShrapLimiterVal. A burst of 30 at medium
// gives 10 pieces up to a load of 50, 5 above 50 and 2 above 75. At high it stays 30 up to a load
// of 120, and extreme ignores the load and doubles it to 60.
int cappedByPerformance(int count, float load) {
    switch (GE_Main::currentPerformanceSetting) {
    case GE_Main::performanceSetting::low: return load > 40.f ? 1 : load > 25.f ? 3 : std::min(count, 5);
    case GE_Main::performanceSetting::medium: return load > 75.f ? 2 : load > 50.f ? 5 : std::min(count, 10);
    case GE_Main::performanceSetting::high: return std::min(count, load > 160.f ? 5 : load > 120.f ? 10 : count);
    case GE_Main::performanceSetting::extreme: break;
    }
    return 2 * count;
}

// Integer division rounds down, so at low a burst of 3 or fewer vanishes, and 10 become 2.
int scaledByGore(int count) {
    switch (GE_Main::currentGibSetting) {
    case Gore::off: return 0;
    case Gore::low: return count / 4;
    case Gore::medium: return count / 2;
    case Gore::high: break;
    }
    return count;
}

// Gives the share of a burst that a pool can still afford, in steps: with 60 of 200 free the fill
// is 0.3 and the share 0.5. The max() keeps a pool without members from dividing by zero; it
// counts as empty and gives 0.2.
float thinning(const QVObjectPool& pool) {
    const float fill = static_cast<float>(pool.numAvailable()) / static_cast<float>(std::max(pool.numTotal(), 1));
    return fill < 0.1f ? 0.2f : fill < 0.25f ? 0.25f : fill < 0.5f ? 0.5f : 1.f;
}

// Debris is only shown, and how much of it there is depends on the settings: it draws from the chance of the show.
engine::Random& chance() {
    return engine::showRandom();
}

// One draw scales the whole vector, so the bias keeps its direction and varies in strength alone,
// from a quarter up to its full length.
Vec3 someOf(Vec3 bias) {
    return bias * (chance().value() * 0.75f + 0.25f);
}

// The three draws are statements of their own because the operands of + have no fixed order in
// C++; this way they come before the draw inside someOf.
Vec3 burstForce(float strength, Vec3 bias) {
    const float x = rsplit(chance());
    const float y = chance().value();
    const float z = rsplit(chance());
    return Vec3{x, y, z} * strength + someOf(bias);
}

void turnAnyWay(SceneObject& piece, engine::Random& from) {
    const float x = from.value();
    const float y = from.value();
    const float z = from.value();
    piece.setEulerAngles(Vec3{x, y, z} * 360.f);
}

}  // namespace

// Makes six draws in a fixed order, three for the place and three for the turn. A caller that
// passes the game's own generator depends on that number and order: one draw more or less would
// shift whatever the game draws next. The offset reaches twice as far in y as in x and z.
void GE_SubSys_FXManager::scatterAround(SceneObject& piece, Vec3 point, engine::Random& from) {
    const float x = rsplit(from);
    const float y = rsplit(from);
    const float z = rsplit(from);
    piece.setPosition(point + Vec3{x, y, z} * burstSize);
    turnAnyWay(piece, from);
}

// Takes one piece off the load, on top of the steady decay in update(), and stops at 0 so that the
// load cannot turn into credit for later bursts.
void GE_SubSys_FXManager::decrementShrapLimiter() {
    _globalShrapLimiterVal = std::max(_globalShrapLimiterVal - 1.f, 0.f);
}

// Fish also serves any value without a case of its own, so a new gib type gets fish pieces until
// it is given a pool here.
QVObjectPool& GE_SubSys_FXManager::shrapnelPool(ENUM_gibType gibType) {
    switch (gibType) {
    case ENUM_gibType::crab: return *_objPool_shrap_crab;
    case ENUM_gibType::horror: return *_objPool_shrap_horror;
    case ENUM_gibType::mechanical: return *_objPool_shrap_mechanical;
    case ENUM_gibType::pinata: return *_objPool_shrap_pinata;
    case ENUM_gibType::fish: break;
    }
    return *_objPool_shrap_fish;
}

void GE_SubSys_FXManager::createShrapExplosionAt(Vec3 inLocation, int inShrapNum, float inExplosiveForce,
                                                 ENUM_gibType gibType, Vec3 inForceBias, bool useSmokeEntrails,
                                                 bool useTrailLines, bool useSmokeyPuffs, bool isInvisProxy) {
    // The cap uses the load from before this burst, which is raised only afterwards. With gore off
    // nothing is wanted, so the load stays as it is.
    const int wanted = scaledByGore(cappedByPerformance(inShrapNum, _globalShrapLimiterVal));
    _globalShrapLimiterVal += static_cast<float>(wanted);

    QVObjectPool& pool = shrapnelPool(gibType);
    // Say 30 pieces are asked for at medium performance and medium gore with no load: the cap
    // leaves 10, gore 5, and a pool that is 30% free halves that to 2.5, cut to 2. The min() keeps
    // the loop from asking the pool for more than it has free.
    const int count = std::min(engine::truncToInt(static_cast<float>(wanted) * thinning(pool)), pool.numAvailable());
    for (int i = 0; i < count; ++i) {
        const Ref piece = pool.getAvailableObject<GE_ExplodedShrap>();
        if (auto* renderer = piece->object().get<engine::MeshRenderer>())
            renderer->castsShadows = renderer->receivesShadows = false;
        // A pooled piece still carries the mode of its last use, so a former proxy has to be
        // turned back before it is shown as a normal piece.
        if (isInvisProxy) {
            piece->setAsInvisProxy();
        } else if (piece->isProxy) {
            piece->setNormal();
        }
        piece->setForce(burstForce(inExplosiveForce, inForceBias));
        scatterAround(piece->object(), inLocation);
        piece->burstOrigin = inLocation;
        attachStyledTrail(piece->object(), {useSmokeEntrails, useTrailLines, useSmokeyPuffs});
    }
}

void GE_SubSys_FXManager::createBulletCasingAt(Vec3 inLocation, int inShrapNum, float shrapChance,
                                               ENUM_bulletCasingType gibType, Vec3 inForceBias) {
    // Deliberately so: casings are no gore, and stay when gore is off, but the low setting also serves slow devices.
    if (GE_Settings::LightingQuality == 0 || GE_Main::currentGibSetting == Gore::low) return;

    QVObjectPool& pool = gibType == ENUM_bulletCasingType::energyCasing ? *_objPool_shrap_energyBulletCasings
                                                                        : *_objPool_shrap_impactBulletCasings;
    // The odds are fixed before the loop, while each casing gets a draw of its own, so inShrapNum
    // is a number of tries. Ten tries at a chance of 0.5 from a pool that is 30% free have odds of
    // 0.25 and leave two or three casings on average.
    const float odds = shrapChance * thinning(pool);
    for (int i = 0; i < inShrapNum && pool.numAvailable() > 0; ++i) {
        if (::chance().value() >= odds) continue;
        const Ref casing = pool.getAvailableObject<GE_ExplodedShrap>();
        if (casing->isProxy) casing->setNormal();
        casing->setForce(someOf(inForceBias));
        casing->object().setPosition(inLocation);
        turnAnyWay(casing->object(), chance());
    }
}

void GE_SubSys_FXManager::createSelfSourcedGibsFrom(GE_BaseUnit* inUnit, float inExplosiveForce,
                                                    ENUM_gibType /*gibType*/, Vec3 inForceBias, bool useSmokeEntrails,
                                                    bool useTrailLines, bool useSmokeyPuffs, bool isLargeList) {
    if (!useSelfSourcedGibs) return;
    // breakOff takes the material a part has at that moment, so the cloak has to end before the
    // first part is copied.
    if (inUnit->isCloaked()) inUnit->endInvisible();

    for (const auto& part : isLargeList ? inUnit->selfSourcedGibs_large : inUnit->selfSourcedGibs_small) {
        // Entries of the list may be null, lack a renderer or have no mesh; these are passed over,
        // and the other parts still break off.
        const auto* source = part ? part->get<engine::MeshRenderer>() : nullptr;
        if (!source || !source->sharedMesh()) continue;
        GE_ExplodedShrap& gib = breakOff(*source, *inUnit, isLargeList);
        // The factor of 0.5 halves the bias along with the burst. With a multiplier of 2 and a
        // force of 10, the burst has a strength of 20 before it and 10 after.
        gib.setForce(burstForce(inUnit->bigGibExplosiveMultiplier * inExplosiveForce, inForceBias) * 0.5f);
        attachStyledTrail(gib.object(), {useSmokeEntrails, useTrailLines, useSmokeyPuffs});
    }
}

// Builds a loose copy of one part in the part's place, sharing its mesh. The world scale becomes
// the local one because the copy hangs under the manager and not under the unit, which keeps its
// size as long as the manager itself is unscaled. The caller still has to give it a force.
GE_ExplodedShrap& GE_SubSys_FXManager::breakOff(const engine::MeshRenderer& part, const GE_BaseUnit& unit,
                                                bool isLarge) {
    SceneObject& body = SceneObject::create("selfSourcedGib_" + unit.UnitName(), &object());
    body.setLayer(engine::Layer::nonRenderShrap);
    body.setPosition(part.object().position());
    body.setRotation(part.object().rotation());
    body.setLocalScale(part.object().worldScale());

    auto& renderer = body.add<engine::MeshRenderer>();
    renderer.setSharedMesh(part.sharedMesh());
    renderer.setSharedMaterial(BRAXOAssets::instance->getBackfaceMaterial(part.sharedMaterial()));
    body.add<engine::BoxCollider>();

    auto& gib = body.add<GE_ExplodedShrap>();
    gib.rb = &body.add<engine::RigidBody>();
    gib.rb->drag = selfSourcedDrag;
    gib.init();
    gib.isLargeChunk = isLarge;
    if (isLarge) gib.setChunkyLifespan(unit.selfSourcedGibLifespanMultiplier);
    return gib;
}

void GE_SubSys_FXManager::createRandomBloodSplatterAtLocation(Vec3 inLocation) {
    const auto& prefabs = BRAXOAssets::instance->splatter_blood;
    auto* stain = createTypedObjectFromPrefab<GE_DynamicGroundRenderable>(
        prefabs.empty() ? nullptr : QVTools::getRandomElementFromList(prefabs, chance()));
    if (!stain) return;
    // The height of the location is ignored. Each stain lies at a random height just above zero,
    // so that overlapping stains do not flicker by sharing one plane.
    stain->object().setPosition({inLocation.x, chance().range(0.01f, 0.51f), inLocation.z});
    stain->object().setEulerAngles({0.f, chance().value() * 360.f, 0.f});
    stain->object().setLayerRecursively(engine::Layer::shrap);
    // Handed to the map last, once place, turn and layer are final.
    GE_GameMap::instance->setDebrisForBake(stain);
}
