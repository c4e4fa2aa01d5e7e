/*
 * Decides where a computer-led hero or villain goes and whom it prefers to shoot. `updateAI` runs
 * a decision at intervals, and its results leave through `setTargetPosition` and
 * `_aggressionTarget`. Retreating when badly hurt comes first and ends the decision; otherwise a
 * hero turns to enemies near the HQ, and without a target it moves to a new spot. The retreat
 * works from `_recentThreats`, which `rememberThreat` fills and `forgetOldThreats` empties.
 */
#include <algorithm>
#include <cmath>

#include "enemies/enemy.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "heroes/hero.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"
#include "units/weapons/weapon.hpp"

namespace {

constexpr float decisionInterval = 1.25f;
/// The share of a retreat's way that must be free for it to count.
constexpr float goodEnoughRetreat = 0.75f;

Vec3 inRandomDirection(float distance) {
    return MathLib::radiansToXZVector3(roll() * MathLib::R360, distance);
}

/// The enemy furthest along its path; the first one if none has set out.
GE_BaseEnemy* leaderOf(const UnitList& enemies) {
    // The list must not be empty; `chooseIdlePoint` returns before this call if it is.
    GE_BaseUnit* leader = enemies.front();
    float furthest = 0.f;
    for (GE_BaseUnit* enemy : enemies) {
        // On a tie the earlier enemy stays leader: with 0, 40 and 40, the second one is chosen.
        if (!enemy || enemy->genericSortingMetric <= furthest) continue;
        leader = enemy;
        furthest = enemy->genericSortingMetric;
    }
    return dynamic_cast<GE_BaseEnemy*>(leader);
}

/// A point beside the stretch of path that the enemy is about to walk, a little toward the HQ.
std::optional<Vec3> ambushPointFor(GE_BaseEnemy& enemy, Vec3 hq, float weaponRange) {
    constexpr float towardHQ = 50.f;
    constexpr float shareOfRange = 0.6f;
    constexpr float blindOffset = 90.f;

    const GE_PathWayPoint* next = enemy.getFutureWaypoint(1);
    // Without a waypoint ahead there is nowhere to lie in wait, and the caller falls back to a
    // random enemy's position.
    if (!next) return std::nullopt;
    const Vec3 ahead = enemy.position() + engine::normalized(hq - enemy.position()) * towardHQ;
    const GE_PathWayPoint* current = enemy.getFutureWaypoint(0);
    if (!current) return ahead + inRandomDirection(blindOffset);

    const float heading = MathLib::getXZVec3DiffRadians(current->nodePosition, next->nodePosition);
    const float side = MathLib::maybe() ? MathLib::R90 : -MathLib::R90;
    // A quarter turn from the path, to a random side: a weapon range of 300 puts the hero 180 away
    // from the point ahead, so the enemy should pass well within reach.
    return ahead + MathLib::radiansToXZVector3(heading + side, weaponRange * shareOfRange);
}

}  // namespace

void GE_BaseHero::updateAI() {
    if (doVillainAI) decideWhenDue(&GE_BaseHero::runVillainAI);
    if (doHeroAI) decideWhenDue(&GE_BaseHero::runHeroAI);
}

void GE_BaseHero::decideWhenDue(void (GE_BaseHero::*decide)()) {
    _aiDecisionTimer += QVTime::deltaTime;
    if (_aiDecisionTimer > decisionInterval) {
        _aiDecisionTimer = 0.f;
        (this->*decide)();
    }
    // Advances every frame but is tested only within a decision, so a threshold of 3 seconds takes
    // effect at the third decision, after about 3.75.
    _aiIdlePathTimer += QVTime::deltaTime;
}

void GE_BaseHero::runAIDecisionsNextFrame() {
    // The check is a strict "greater than", so the time added in the next frame tips it over.
    _aiDecisionTimer = decisionInterval;
    _aiIdlePathTimer = _aiIdlePathThreshhold;
}

void GE_BaseHero::runHeroAI() {
    constexpr float retryMargin = 0.1f;
    if (runAICircitA() || runAICircitB() || runAICircitC()) return;
    preferEnemiesAtHQ();
    if (!isIdleMoveDue()) return;

    const Vec3 point = chooseIdlePoint();
    if (unitManager().validateTargetMovePosition(point, nullptr)) {
        setTargetPosition(point);
    } else {
        // An unusable point is retried soon: with a threshold of 3 the timer restarts at 2.9, and
        // the next decision picks another point.
        _aiIdlePathTimer = _aiIdlePathThreshhold - retryMargin;
    }
}

void GE_BaseHero::runVillainAI() {
    constexpr float shareOfRange = 0.75f;
    if (runAICircitA() || runAICircitB() || !isIdleMoveDue()) return;

    const auto& units = unitManager();
    // Towers are visited only when no hero is left. Unlike a hero, a villain whose point turns out
    // unusable waits out the full interval.
    const auto& victims = units.getHeroes().empty() ? units.getTowers() : units.getHeroes();
    if (victims.empty()) return;
    const Vec3 point = victims.front()->position() + inRandomDirection(attackRadius() * shareOfRange);
    if (units.validateTargetMovePosition(point, nullptr)) setTargetPosition(point);
}

bool GE_BaseHero::isIdleMoveDue() {
    if (_aiIdlePathTimer <= _aiIdlePathThreshhold) return false;
    // Asking has a side effect: the timer restarts even if a target then rules the move out, so
    // after a fight the hero waits for a new interval. Ask only once per decision.
    _aiIdlePathTimer = 0.f;
    return !_aggressionTarget;
}

Vec3 GE_BaseHero::chooseIdlePoint() {
    constexpr float patrolRadius = 200.f;
    constexpr float idleIntervalOnceAlerted = 2.5f;

    const GE_DovaVoduHQ* hq = unitManager().getHQ();
    const Vec3 home = hq ? hq->position() : Vec3(0.f);
    const auto& enemies = unitManager().getEnemies();
    if (enemies.empty()) return hq ? home + inRandomDirection(patrolRadius) : home;

    // Stays in force after the enemies are gone, so from the first sighting on the hero moves more
    // often than with the initial 3 seconds.
    _aiIdlePathThreshhold = idleIntervalOnceAlerted;
    const Vec3 anyEnemy = QVTools::getRandomElementFromList(enemies)->position();
    GE_BaseEnemy* leader = leaderOf(enemies);
    return leader ? ambushPointFor(*leader, home, attackRadius()).value_or(anyEnemy) : anyEnemy;
}

void GE_BaseHero::preferEnemiesAtHQ() {
    const auto* current = dynamic_cast<GE_BaseEnemy*>(_aggressionTarget.get());
    // A target that already threatens the HQ is kept, and a hero without an enemy as its target
    // gets none here.
    if (!current || !_wpn || current->isThreateningHQ()) return;
    for (GE_BaseUnit* unit : _nearbyTargetUnitsArray) {
        auto* enemy = dynamic_cast<GE_BaseEnemy*>(unit);
        if (!enemy || !enemy->isThreateningHQ() || !validateAggressionTarget(enemy)) continue;
        if (engine::sqrDistance(enemy->groundPosition, groundPosition) < _wpn->sqrRange) _aggressionTarget = enemy;
    }
}

void GE_BaseHero::sortNearbyTargetsList() {
    GE_BaseUnit::sortNearbyTargetsList();
    GE_BaseUnit* attacker = _unitLastAttackedBy;
    // An attacker outside the nearby list is ignored, even if it still holds a grudge against the
    // hero.
    if (!attacker || std::ranges::count(_nearbyTargetUnitsArray, attacker, &Ref<GE_BaseUnit>::get) == 0) return;
    // Seldom decisive: the search that asked for the sort goes on to make its own choice.
    const bool inRange = engine::sqrDistance(attacker->position(), position()) <= square(attackRadius());
    if (inRange && validateAggressionTarget(attacker)) _aggressionTarget = attacker;
}

bool GE_BaseHero::runAICircitA() {
    constexpr float retreatBelow = 0.5f;
    if (getHealthP() >= retreatBelow) return false;
    // With no escape the hero stops and fights the nearest threat. With no known threats the
    // retreat reports 1, so the hero keeps its present order, and the decision still ends here.
    if (runAILogic_retreat() < goodEnoughRetreat) {
        setTargetPosition(position());
        _aggressionTarget = _nearestThreat;
    }
    return true;
}

float GE_BaseHero::runAILogic_retreat() {
    constexpr float straightBack = 200.f;
    constexpr float sidestep = 100.f;
    if (_recentThreats.empty()) return 1.f;

    const Vec3 away = directionAwayFromThreats();
    if (const float free = runAILogic_moveByDirection(away, straightBack); free >= goodEnoughRetreat) return free;
    // If straight back is blocked, tries shorter moves 45 degrees to either side and keeps the
    // first that is free enough.
    for (const float turn : {MathLib::R45, -MathLib::R45}) {
        const Vec3 aside = MathLib::radiansToXZVector3(std::atan2(away.z, away.x) + turn, 1.f);
        if (const float free = runAILogic_moveByDirection(aside, sidestep); free >= goodEnoughRetreat) return free;
    }
    return 0.f;
}

/// Also notes the nearest threat.
Vec3 GE_BaseHero::directionAwayFromThreats() {
    constexpr float sqrRangeMargin = 1.25f;
    // Has to come first, because the loop below dereferences each threat and its weapon.
    std::erase_if(_recentThreats, [](const GE_BaseUnit* threat) { return !threat || !threat->hasWeapon(); });

    Vec3 away(0.f);
    float nearest = engine::infinity;
    // Runs from newest to oldest, so of two threats equally far away the more recent one counts as
    // nearest.
    for (auto threat = _recentThreats.rbegin(); threat != _recentThreats.rend(); ++threat) {
        const Vec3 fromThreat = position() - (*threat)->position();
        const float sqrDistance = engine::sqrLength(fromThreat);
        if (sqrDistance < nearest) {
            nearest = sqrDistance;
            _nearestThreat = *threat;
        }
        // The margin applies to the square, so a weapon range of 300 pushes the hero away up to
        // about 335. A threat further off adds no push but can still be the nearest.
        if (sqrDistance < (*threat)->weapon()->sqrRange * sqrRangeMargin) away += engine::normalized(fromThreat);
    }
    return engine::normalized(away);
}

/// Returns the square of the share of the way that is free, or 0 when a block is too close to bother.
float GE_BaseHero::runAILogic_moveByDirection(Vec3 direction, float distance) {
    constexpr float stopShort = 0.9f;
    const Vec3 from = position();
    const auto block = rayCastAgainstMovementBlocksFromPointToPoint(from, from + direction * distance, 0.f);
    if (!block) {
        setTargetPosition(from + direction * distance);
        return 1.f;
    }
    if (block->distance <= goodEnoughRetreat * distance) {
        setTargetPosition(from);
        return 0.f;
    }
    // Squaring makes the test stricter. Of 200, a block at 180 gives 0.81 and a move of about 146,
    // short of the block; one at 160 gives 0.64, which the retreat rejects before trying the next
    // direction.
    const float free = engine::sqrDistance(from, block->point) / (distance * distance);
    setTargetPosition(from + direction * (distance * free * stopShort));
    return free;
}

void GE_BaseHero::rememberThreat(GE_BaseUnit& source) {
    // Removing the source first avoids duplicates and moves a repeated attacker to the newest end.
    std::erase_if(_recentThreats, [&](const GE_BaseUnit* threat) { return threat == &source; });
    _recentThreats.emplace_back(&source);
}

void GE_BaseHero::forgetOldThreats() {
    constexpr float grudgeLength = 10.f;
    constexpr float purgeDelay = 3.f;

    if (_unitLastAttackedBy) _lastAttackedTimer += QVTime::deltaTime;
    if (_lastAttackedTimer > grudgeLength) _unitLastAttackedBy = nullptr;

    if (_recentThreats.empty()) return;
    // Never reset, on purpose: a seasoned hero only flees from what hit it within the last few frames.
    _recentThreatsPurgeTimer += QVTime::deltaTime;
    // Drops one threat per frame, so three are gone after three frames; the return above
    // guarantees that there is one to erase.
    if (_recentThreatsPurgeTimer > purgeDelay) _recentThreats.erase(_recentThreats.begin());
}
