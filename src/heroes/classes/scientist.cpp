/*
 * Runs a timed transformation in which tentacles grow while the head shrinks, and then undoes it.
 * `badPotionTransform` sets two flags: `_isTransformed` lasts as long as the tentacles do,
 * `_transforming` until the head is back to full size. `update` therefore goes from
 * `updateTentacles` to `regrowHead` by itself.
 */
#include "heroes/classes/scientist.hpp"

#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "heroes/classes/scientist_tentacle.hpp"

ENGINE_COMPONENT(GE_Hero_Scientist);

GE_Hero_Scientist::GE_Hero_Scientist()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::scientist,
                   .repairSpeed = 0.005f,
                   .shadowScale = 1.f,
                   .powerSounds = {{"clone", "clone_on"}}}) {}

void GE_Hero_Scientist::describe(engine::Fields<GE_Hero_Scientist>& fields) {
    fields.inherit<GE_BaseHero>();
    fields.required("head", &GE_Hero_Scientist::head);
}

void GE_Hero_Scientist::update() {
    if (_isTransformed) {
        updateTentacles();
    } else if (_transforming) {
        regrowHead();
    }
    GE_BaseHero::update();
}

// The tentacles are objects of their own, made through the map, so they are removed before the
// hero goes.
void GE_Hero_Scientist::destruct() {
    removeTentacles();
    GE_BaseHero::destruct();
}

void GE_Hero_Scientist::badPotionTransform(int, float duration) {
    constexpr int tentacleCount = 3;
    _isTransformed = true;
    _transforming = true;
    _badPotionTimer = duration;
    for (int i = 0; i < tentacleCount; ++i) {
        QVBaseObject* made =
            GE_GameMap::instance->createObjectFromPrefab(BRAXOAssets::instance->misc_scientistTentacle);
        GE_ScientistTentacle& tentacle = *_transformationParts.emplace_back(dynamic_cast<GE_ScientistTentacle*>(made));
        tentacle.object().setPosition(head->position());
        // They hang two levels above the head and not on it, so the shrinking scale of the head
        // does not reach them.
        tentacle.object().setParent(head->parent()->parent());
        tentacle.setGrowth(_tScaleY);
    }
}

void GE_Hero_Scientist::updateTentacles() {
    constexpr float changePerFrame = 0.05f;
    constexpr float witheredBelow = 0.01f;
    constexpr float headShrinkPerFrame = 0.9f;

    _badPotionTimer -= QVTime::deltaTime;
    const bool wearingOff = _badPotionTimer < 0.f;
    // Covers 5% of the gap each frame, so withering from full size to below 0.01 takes about 90
    // frames after the timer has run out.
    _tScaleY = engine::lerp(_tScaleY, wearingOff ? 0.f : 1.f, changePerFrame);
    for (const auto& tentacle : _transformationParts) tentacle->setGrowth(_tScaleY);
    head->setLocalScale(head->localScale() * headShrinkPerFrame);
    if (wearingOff && _tScaleY < witheredBelow) removeTentacles();
}

void GE_Hero_Scientist::removeTentacles() {
    for (GE_ScientistTentacle* tentacle : _transformationParts) {
        if (tentacle) tentacle->destruct();
    }
    _transformationParts.clear();
    // `_transforming` stays set, which is what sends the next `update` to `regrowHead`.
    _isTransformed = false;
}

void GE_Hero_Scientist::regrowHead() {
    constexpr float sharePerFrame = 0.1f;
    // Easing alone never quite arrives.
    constexpr float fullyGrown = 0.999f;
    const float scale = engine::lerp(head->localScale().x, 1.f, sharePerFrame);
    // With a tenth of the gap closed per frame, a head shrunk to almost nothing needs about 66
    // frames; then the scale snaps to exactly 1 and the flag ends the work.
    _transforming = scale < fullyGrown;
    head->setLocalScale(_transforming ? scale : 1.f);
}
