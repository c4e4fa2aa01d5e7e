#include "playtest/bot/captain.hpp"

#include <algorithm>
#include <optional>

#include "battle/game_map.hpp"
#include "battle/orders/orders.hpp"
#include "battle/steering.hpp"
#include "battle/unit_manager.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "playtest/bot/scout.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace playtest {
namespace {

constexpr float retreatBelowHealth = 0.4f, returnAboveHealth = 0.7f;
constexpr float dangerRadius = 520.f;
/// Heroes do not go further from the HQ than this to meet an enemy.
constexpr float leash = 1300.f;
constexpr float closeEnough = 140.f;
constexpr float landedHeight = 50.f;
/// Heroes keep this far apart, as a player would stand them, so that no two are drawn as one.
constexpr float heroSpacing = 150.f;

GE_SubSys_UnitManager& units() {
    return *GE_SubSys_UnitManager::instance;
}

GE_BaseUnit* enemyNear(const GE_BaseUnit& unit, float radius) {
    return units().getClosestEnemyToLocationWithMaxRadius(unit.position(), radius);
}

/// A place on the enemy's road that the hero can reach before it does.
Vec3 meetingPoint(const GE_BaseHero& hero, const GE_BaseEnemy& enemy) {
    const Vec3 hq = units().getHQ()->position();
    const float reach = hero.attackRadius() * 0.7f;
    const bool isComing =
        enemy.objective() == GE_BaseEnemy::objectiveMode::runPath && enemy.canMove && !enemy.isAtTargetPosition();
    for (int ahead = 0; isComing; ++ahead) {
        const GE_PathWayPoint* waypoint = enemy.getFutureWaypoint(ahead);
        if (!waypoint) break;
        const Vec3 place = waypoint->nodePosition;
        const float lead = distance(place, enemy.groundPosition);
        if (distance(place, hq) < leash && lead > reach + 0.4f * distance(place, hero.position()))
            return engine::moveTowards(place, hq, 90.f);
    }
    return engine::moveTowards(enemy.groundPosition, hero.position(), reach);
}

void position(GE_BaseHero& hero) {
    const GE_BaseUnit* danger = enemyNear(hero, dangerRadius);
    if (danger && hero.getHealthP() < retreatBelowHealth) {
        const Vec3 away = engine::normalized(hero.position() - danger->groundPosition);
        return orderTo(hero, engine::moveTowards(hero.position() + away * 350.f, units().getHQ()->position(), 150.f));
    }
    const GE_BaseEnemy* threat = Scout::mostThreateningEnemy();
    if (!threat) return;
    const bool hqCalls =
        threat->isThreateningHQ() && distance(threat->groundPosition, hero.position()) > hero.attackRadius();
    if (!hqCalls && (hero.getAggressionTarget() || hero.getHealthP() < returnAboveHealth)) return;
    const Vec3 place = meetingPoint(hero, *threat);
    if (distance(place, hero.position()) > closeEnough) orderTo(hero, place);
}

GE_BaseUnit* busiestTower() {
    GE_BaseTower* busiest = nullptr;
    for (GE_BaseUnit* unit : units().getTowers()) {
        auto* tower = static_cast<GE_BaseTower*>(unit);
        if (tower->isLive() && tower->getAggressionTarget() && (!busiest || tower->unitDPS() > busiest->unitDPS()))
            busiest = tower;
    }
    return busiest;
}

/// The prompt that the player would read says what the ability wants.
const GE_BaseUnit* targetFor(const GE_BaseActiveAbility& ability, GE_BaseHero& hero) {
    const auto asksFor = [&](std::string_view word) { return engine::contains(ability.preppedDescription, word); };
    if (!ability.requiresTarget) return enemyNear(hero, 400.f) ? &hero : nullptr;
    if (asksFor("fly")) return nullptr;
    if (asksFor("ally")) return hero.getHealthP() < 0.9f ? &hero : nullptr;
    if (asksFor("tower")) return busiestTower();
    return enemyNear(hero, 900.f);
}

/// Where a hero stands, or the end of the walk that it was ordered on.
Vec3 standingPlace(const GE_BaseHero& hero) {
    const auto& nodes = hero.path().nodes();
    return !nodes.empty() && nodes.back() ? nodes.back()->position() : hero.position();
}

bool crowdsAnotherHero(Vec3 spot, const GE_BaseHero& hero) {
    return std::ranges::any_of(units().getHeroes(), [&](const GE_BaseUnit* other) {
        return other != &hero && !other->isDead() &&
               distance(standingPlace(static_cast<const GE_BaseHero&>(*other)) * Vec3(1.f, 0.f, 1.f), spot) <
                   heroSpacing;
    });
}

/// The first spot on a widening spiral round `place` that the hero may walk to; unless `mayCrowd`, one clear of the others.
std::optional<Vec3> freeSpot(GE_BaseHero& hero, Vec3 place, bool mayCrowd) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const Vec3 spot = place + engine::fromEuler(0.f, 137.f * static_cast<float>(attempt), 0.f) *
                                      Vec3(0.f, 0.f, 12.f * static_cast<float>(attempt));
        if ((mayCrowd || !crowdsAnotherHero(spot, hero)) && units().validateTargetMovePosition(spot, &hero))
            return spot;
    }
    return std::nullopt;
}

/// The hero's own idle moves gather the squad on one ambush point, where a player would spread it out.
void stepAside(GE_BaseHero& hero) {
    if (!hero.getAggressionTarget() && hero.isAtTargetPosition() && crowdsAnotherHero(hero.groundPosition, hero))
        orderTo(hero, hero.groundPosition);
}

}  // namespace

void orderTo(GE_BaseHero& hero, Vec3 place) {
    place.y = 0.f;
    auto spot = freeSpot(hero, place, false);
    if (!spot) spot = freeSpot(hero, place, true);
    if (spot) orders::carryOut(orders::Move{.units = {&hero}, .place = *spot});
}

void fireAt(GE_BaseActiveAbility& ability, Vec3 place) {
    const auto& abilities = ability.heroUnit->getActiveAbilities();
    const int index = static_cast<int>(std::ranges::find(abilities, &ability, &std::shared_ptr<GE_BaseActiveAbility>::get) -
                                       abilities.begin());
    orders::carryOut(orders::Fire{ability.heroUnit, index, {place.x, 0.f, place.z},
                                  GE_GameMap::instance->mapCamera->worldToScreenPoint(place)});
}

void leadHeroes() {
    if (!units().getHQ()) return;
    for (GE_BaseUnit* unit : std::vector(units().getHeroes())) {
        auto& hero = static_cast<GE_BaseHero&>(*unit);
        if (!hero.isLive() || hero.isDead() || hero.y() > landedHeight) continue;
        position(hero);
        stepAside(hero);
        for (const auto& ability : hero.getActiveAbilities())
            if (const GE_BaseUnit* target = hero.hasAbilitiesInUI ? targetFor(*ability, hero) : nullptr)
                fireAt(*ability, target->position());
    }
}

}  // namespace playtest
