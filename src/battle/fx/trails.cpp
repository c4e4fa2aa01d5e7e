/*
 * Lets moving objects leave lines, puffs and smoke behind them. A trail is added to
 * _explosionEntrails and styled through the shared pointer by whoever asked for it. From then on
 * update() calls advanceTrail for it until that returns false and the trail is dropped.
 */
#include "battle/fx_manager.hpp"
#include "enemies/effects/entrail.hpp"
#include "engine/core/random.hpp"
#include "framework/time.hpp"

using Trail = GE_SubSys_FXManager::Trail;

namespace {

constexpr float lineWidth = 5.f;
constexpr float lineLinger = 20.f;
constexpr float shortestPuffGap = 0.1f;
constexpr float smokeThreshold = 0.75f;

// The style is a pointer to one of the trail's bool members, so one function serves the three
// attached kinds. Without a finite lifespan nothing counts down, and the trail ends with its
// object.
Trail everlasting(Trail trail, bool GE_FX_ExplosionEntrail::*style) {
    trail->useFiniteLifespan = false;
    (*trail).*style = true;
    return trail;
}

}  // namespace

Trail GE_SubSys_FXManager::spawnExplosionEntrail(SceneObject& attachedObj) {
    // This reference points into the vector and is good only until the next trail is added; the
    // caller gets a copy of the shared pointer, which stays valid.
    const Trail& trail = _explosionEntrails.emplace_back(std::make_shared<GE_FX_ExplosionEntrail>());
    trail->attachedObj = &attachedObj;
    // Starting at the object keeps the first segment from being drawn from some other place.
    trail->currentPosition = attachedObj.position();
    return trail;
}

Trail GE_SubSys_FXManager::attachedSmokeEntrailToObject(SceneObject& obj) {
    return everlasting(spawnExplosionEntrail(obj), &GE_FX_ExplosionEntrail::useSmokeEntrail);
}

Trail GE_SubSys_FXManager::attachedPuffEntrailToObject(SceneObject& obj) {
    return everlasting(spawnExplosionEntrail(obj), &GE_FX_ExplosionEntrail::useSmokeyPuffs);
}

Trail GE_SubSys_FXManager::attachedLineTrailToObject(SceneObject& obj, Color inTrailColor) {
    const Trail trail = everlasting(spawnExplosionEntrail(obj), &GE_FX_ExplosionEntrail::useLineTrail);
    trail->trailColor = inTrailColor;
    return trail;
}

Trail GE_SubSys_FXManager::attachDebrisTrail(SceneObject& piece) {
    const Trail trail = spawnExplosionEntrail(piece);
    trail->lifespan = engine::showRandom().value() * 7.f + 0.5f;
    // The longer it lives, the slower its line fades.
    const float longevity = trail->lifespan * 0.125f;
    // A lifespan of 4 gives a longevity of 0.5 and a factor of 0.75. Over the range from 0.5 to
    // 7.5 the factor runs from about 0.53 to 0.97, so it stays below 1.
    trail->entrailFadeBy = longevity + (1.f - longevity) * 0.5f;
    return trail;
}

void GE_SubSys_FXManager::attachStyledTrail(SceneObject& piece, TrailStyle style) {
    if (!style.smoke && !style.line && !style.puffs) return;
    const Trail trail = attachDebrisTrail(piece);
    trail->useSmokeEntrail = style.smoke;
    trail->useLineTrail = style.line;
    trail->useSmokeyPuffs = style.puffs;
}

bool GE_SubSys_FXManager::advanceTrail(GE_FX_ExplosionEntrail& trail) {
    if (trail.useFiniteLifespan) trail.lifespan -= QVTime::deltaTime;
    if (trail.lifespan < 0.f || !trail.attachedObj || !trail.attachedObj->activeSelf()) return false;

    const Vec3 position = trail.attachedObj->position();
    // The old position is kept while the object has moved too little, so slow movement adds up
    // until it is worth a segment.
    if (distance(position, trail.currentPosition) <= trail.segmentDrawThreshhold) return true;

    // The line needs the old position and leavePuffs the new one, so currentPosition changes
    // between the two. The new end gets the full colour, the old end one dimmed by entrailFadeBy.
    if (trail.useLineTrail) {
        addGradientGeometryLine(blendMode::addMode, trail.currentPosition, position, lineWidth, trail.trailColor,
                                trail.trailColor * trail.entrailFadeBy, lineLinger, trail.entrailFadeBy, true);
    }
    trail.currentPosition = position;
    if (trail.useSmokeyPuffs) leavePuffs(trail);
    if (trail.useSmokeEntrail && engine::showRandom().value() > smokeThreshold) leaveSmoke(position);
    return true;
}

// The timer runs only in updates that draw a segment, so a resting object leaves no puffs. A fresh
// draw sets the bar each time: at 0.4 on the timer a puff needs a draw below 0.3. None comes
// before 0.1 has passed, and past 1.1 one is certain.
void GE_SubSys_FXManager::leavePuffs(GE_FX_ExplosionEntrail& trail) {
    trail.smokePuffTimer += QVTime::deltaTime;
    if (engine::showRandom().value() + shortestPuffGap >= trail.smokePuffTimer) return;
    trail.smokePuffTimer = 0.f;
    createToonPuffAtLocation(trail.currentPosition);
}

// With the pool empty the smoke is simply left out.
void GE_SubSys_FXManager::leaveSmoke(Vec3 position) {
    if (_objPool_rocketTrails->numAvailable() > 0)
        _objPool_rocketTrails->getAvailableObject()->object().setPosition(position);
}
