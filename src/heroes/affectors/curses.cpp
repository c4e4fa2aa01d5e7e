/*
 * Implements affectors that act on their host's speed, damage or targets. Those with a continuing
 * effect apply it again on each update, after the base class has handled lifespan and icon.
 * Cripple and Ruin share all their behaviour through CripplingAffector and differ only in name and
 * icon.
 */
#include "heroes/affectors/curses.hpp"

#include <algorithm>

#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "framework/time.hpp"
#include "heroes/skill_values.hpp"
#include "units/unit.hpp"

void GE_UnitAffector_Mark::onAffectorAdded(GE_BaseUnit& host) {
    constexpr float startingScale = 0.01f;
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(BRAXOAssets::instance->screenHUD_enemyMark, IconLayer::screen);
    // Starts tiny so that updateAffector() can grow the icon into view.
    if (_spriteIcon) _spriteIcon->object().setLocalScale(startingScale);
}

void GE_UnitAffector_Mark::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    if (!_spriteIcon) return;
    SceneObject& icon = _spriteIcon->object();
    // Each update closes part of the remaining gap, so the growth slows as the icon nears full
    // size.
    icon.setLocalScale(engine::lerp(icon.localScale(), Vec3(1.f), QVTime::delta10));
}

void CripplingAffector::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(_icon, IconLayer::map, Mood::harmful);
}

void CripplingAffector::updateAffector() {
    constexpr float crawl = 0.001f;
    constexpr float linger = 0.5f;
    GE_BaseUnitAffector::updateAffector();
    affectedUnit->applySlow(crawl, linger);
    affectedUnit->disrupt();
}

void GE_UnitAffector_Hacked::onAffectorAdded(GE_BaseUnit& host) {
    GE_BaseUnitAffector::onAffectorAdded(host);
    setAffectorIcon(names::sprite("gSkillIconHackWave"), IconLayer::map, Mood::helpful);
    host.forceNearTargetsRefresh();
}

void GE_UnitAffector_Sabotage::updateAffector() {
    constexpr float lowestBonus = -0.5f;
    GE_BaseUnitAffector::updateAffector();
    float& bonus = affectedUnit->arbitraryDynamicDMGBonusMultipier;
    // The floor applies to the total bonus, not to this affector's part of it: -0.4 less 0.2 gives
    // -0.5, not -0.6.
    bonus = std::max(bonus - tuning::sabotage.at(rank()), lowestBonus);
}

void GE_UnitAffector_Slow::updateAffector() {
    GE_BaseUnitAffector::updateAffector();
    // Only ever lowers the multiplier: with a slowAmount of 0.5, 0.8 becomes 0.5 but 0.3 stays.
    if (affectedUnit && affectedUnit->moveSpeedMultiplyer() > slowAmount)
        affectedUnit->setMoveSpeedMultiplyer(slowAmount);
}
