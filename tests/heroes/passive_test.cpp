/*
 * Checks passive skills by measuring one number on a hero without the passive and again with it at
 * rank 1, then comparing the change with the factor and extra in a table row. The measures are
 * small scenes built from shared helpers that wait for a first hit, a repair or incoming fire. A
 * separate test keeps the table in step with the game's own lists of passives. The last two tests
 * cover stacked resistances and a passive outside those lists.
 */
#include "enemies/projectiles/land_mine.hpp"
#include "heroes/hero_fixture.hpp"
#include "heroes/passive_skill.hpp"

namespace {

using Hero = GE_BaseHero;
using T = HeroTest;
// Heroes in the table stand at the origin, so these are also their distances to whatever is placed
// there.
constexpr Vec3 inRange{250.f, 0.f, 0.f}, outOfRange{900.f, 0.f, 0.f};

/// Something measured on a hero without the passive, and again with it at rank 1.
struct Case {
    std::string_view key;
    ENUM_HeroClass heroClass;
    // A plain function pointer, so a row's lambda cannot capture. The fixture is passed in for the
    // helpers that step time.
    float (*measure)(T&, Hero&);
    /// The second measure is the first times `factor`, plus `extra`.
    float factor;
    // Measures that answer yes or no give 0 or 1, so a factor of 1 with an extra of 1 expects the
    // answer to turn from no to yes.
    float extra = 0.f;
};

float damage(T&, Hero& h) {
    return h.dmgPhys() + h.dmgEnergy() + h.dmgFire();
}
float range(T&, Hero& h) {
    return std::sqrt(h.weapon()->sqrRange);
}
float criticalChance(T&, Hero& h) {
    return h.weapon()->criticalChance() * 100.f;
}

template <dmgType type>
float taken(T&, Hero& h) {
    return T::costOfHit(h, 100.f, type);
}

float firstHit(T& t, Hero& h, GE_BaseEnemy& enemy) {
    // A random critical hit in either of the two runs would swamp a change of a few percent.
    h.weapon()->setCriticalChance(0.f);
    EXPECT_TRUE(t.waitUntil([&] { return T::damageTo(enemy) > 0.f; }, 6.f));
    return T::damageTo(enemy);
}

float firstHitOnDummy(T& t, Hero& h) {
    return firstHit(t, h, T::dummy(inRange));
}

float comesUnderFire(T& t, GE_BaseEnemy& enemy) {
    t.wait(5.f);
    return T::damageTo(enemy) > 0.f ? 1.f : 0.f;
}

/// The percentage of its health that a battered tower regains in a second.
float repaired(T& t, Vec3 place) {
    GE_BaseTower& gatling = T::tower(towerArchType::gatling, place);
    T::setHealth(gatling, 0.1f);
    // Waiting for 0.11 starts the measurement once repair is under way, leaving out the time to
    // reach the tower. A tower that gets none within 3 seconds counts as 0, which is a valid
    // result for the range rows.
    if (!t.waitUntil([&] { return gatling.getHealthP() > 0.11f; }, 3.f)) return 0.f;
    const float before = gatling.getHealthP();
    t.wait(1.f);
    return (gatling.getHealthP() - before) * 100.f;
}

const Case cases[] = {
    {"endurance", assault, [](T&, Hero& h) { return h.getHealth(); }, 1.08f},
    {"energyAdept", assault, firstHitOnDummy, 1.03f},
    {"fireAdept", rocketeer, damage, 1.03f},
    {"impactAdept", engineer, firstHitOnDummy, 1.03f},
    {"farSight", recon, range, 1.03f},
    {"quickFoot", recon,
     [](T& t, Hero& h) {
         h.setTargetPosition(outOfRange);
         t.wait(2.f);
         return h.moveSpeed;
     },
     1.03f},
    {"rapidHealing", recon,
     [](T& t, Hero& h) {
         // Regeneration has a delay of fifteen seconds, which is sat out first. Taking off 500
         // then leaves the gain of one second, provided that half the hero's health is 500.
         t.wait(15.1f);
         T::setHealth(h, 0.5f);
         t.wait(1.f);
         return h.getHealth() - 500.f;
     },
     1.1f},
    {"reloadAdept", engineer, [](T&, Hero& h) { return h.weapon()->reloadSeconds(); }, 0.98f},
    {"sharpShooter", recon, criticalChance, 1.03f},
    {"hqDefender", engineer,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         enemy.setHQMode();
         return firstHit(t, h, enemy);
     },
     1.1f},

    {"mechanic", engineer, [](T& t, Hero&) { return repaired(t, inRange); }, 1.05f},
    {"autoShield", engineer,
     [](T& t, Hero& h) {
         T::setHealth(h, 0.2f);
         // The frames let the shield come up at low health. It has to outlast the healing in
         // costOfHit, and the factor of 0 expects it to swallow the whole hit.
         t.step(2);
         return taken<dmgType::fire>(t, h);
     },
     0.f},
    {"repairRange", engineer,
     [](T& t, Hero&) {
         // At 310 the tower is beyond the engineer's normal reach, so the first measure is 0 and
         // the row expects 0 * 1 + 36 percent a second.
         return repaired(t, {310.f, 0.f, 0.f});
     },
     1.f, 36.f},
    {"surgeArrest", engineer, taken<dmgType::energy>, 0.93f},
    {"mgAdept", engineer, [](T& t, Hero& h) { return damage(t, h) / h.weapon()->reloadSeconds(); }, 1.06f / 0.96f},
    {"ultramechanic", engineer,
     [](T& t, Hero&) {
         // The nearer tower keeps the normal repair busy, so progress on the farther one shows
         // that a second tower is being mended as well.
         T::setHealth(T::tower(towerArchType::gatling, inRange), 0.1f);
         return repaired(t, {500.f, 0.f, 0.f}) > 0.f ? 1.f : 0.f;
     },
     1.f, 1.f},

    {"thickSkin", assault, taken<dmgType::physical>, 0.97f},
    {"fieldMedic", assault,
     [](T& t, Hero&) {
         Hero& ally = T::hero(recon, inRange);
         T::setHealth(ally, 0.5f);
         // Nine seconds lie within the regeneration delay, so without a medic the ally stays at
         // 0.5, and the factor of 2 expects it to be full.
         t.wait(9.f);
         return ally.getHealthP();
     },
     2.f},
    {"frontLine", assault,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         firstHit(t, h, enemy);
         // One hit comes from the enemy being fought and the other from nobody. If both cost 100
         // at first, 0.975 makes 195 of the 200, which is 5% off one of them.
         return T::costOfHit(h, 100.f, dmgType::fire, &enemy) + T::costOfHit(h, 100.f);
     },
     0.975f},
    {"pointBlank", assault,
     [](T& t, Hero& h) {
         return firstHit(t, h, T::dummy({h.attackRadius() / 2.f, 0.f, 0.f}));
     },
     1.0375f},
    {"vengeance", assault,
     [](T& t, Hero& h) {
         T::setHealth(h, 0.3f);
         return firstHitOnDummy(t, h);
     },
     1.07f},

    {"deadshot", recon, criticalChance, 1.075f},
    {"pistolGenius", saboteur,
     [](T& t, Hero& h) {
         // The huge magazine keeps a reload from falling into the 2.05 seconds measured. The
         // factor then stands for 8 hits in place of 6, each 3% stronger.
         h.weapon()->setMagazineSize(1000.f);
         h.weapon()->resetAndReload();
         auto& enemy = T::dummy(inRange);
         firstHit(t, h, enemy);
         t.wait(2.05f);
         return T::damageTo(enemy);
     },
     1.03f * 8.f / 6.f},
    {"sneak", recon, [](T&, Hero& h) { return h.sqrRangeExtension(); }, 1.f, -144.f},
    {"advancedRunner", recon,
     [](T& t, Hero& h) {
         h.setTargetPosition(outOfRange);
         t.wait(1.f);
         return taken<dmgType::fire>(t, h);
     },
     0.85f},

    {"advRocketry1", rocketeer, damage, 1.05f},
    {"advRocketry2", rocketeer, range, 1.03f},
    {"incendiaryGibs", rocketeer, [](T&, Hero& h) { return h.weapon()->gibsThrown(); }, 1.f, 4.f},
    {"antiAir", recon,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         enemy.airBourne = true;
         return firstHit(t, h, enemy);
     },
     1.1f},
    {"hqGuideAssist", rocketeer,
     [](T& t, Hero&) {
         auto& enemy = T::dummy(outOfRange);
         enemy.setHQMode();
         return comesUnderFire(t, enemy);
     },
     1.f, 1.f},
    {"gotBack", rocketeer,
     [](T& t, Hero&) {
         auto& enemy = T::dummy(outOfRange);
         Hero& ally = T::hero(recon, {-600.f, 0.f, 0.f});
         const auto isHitWhileHunting = [&] {
             // Set anew at each poll, so that the enemy goes on hunting the ally for the whole
             // wait.
             enemy.setAggressionTarget(&ally);
             return T::damageTo(enemy) > 0.f;
         };
         return t.waitUntil(isHitWhileHunting, 5.f) ? 1.f : 0.f;
     },
     1.f, 1.f},

    {"backstab", saboteur,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         // The direction from the origin to the enemy is also the way it now faces, so its back is
         // turned to the hero.
         enemy.setCurrentTurnRotation(engine::lookRotation(inRange));
         return firstHit(t, h, enemy);
     },
     1.3f},
    {"blackhat", saboteur,
     [](T& t, Hero& h) {
         GE_LandMine* mine = GE_GameMap::instance->deployLandMine(inRange);
         h.addLandMineToList(mine);
         t.wait(2.f);
         return mine->superchargeLevel > 0.f ? 1.f : 0.f;
     },
     1.f, 1.f},
    {"ouroboros", saboteur,
     [](T& t, Hero& h) {
         T::costOfHit(h, 500.f);
         return damage(t, h);
     },
     1.f, 3.f},
    {"sabotage", saboteur,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         firstHit(t, h, enemy);
         t.step();
         return enemy.arbitraryDynamicDMGBonusMultipier;
     },
     1.f, -0.15f},

    {"bombWhisperer", bombardier, [](T& t, Hero& h) { return damage(t, h) * h.weapon()->AOERadius(); }, 1.025f * 1.15f},
    {"fireproof", bombardier, taken<dmgType::fire>, 0.92f},
    // Once per death: the splash, and a quarter as much again from the wave.
    {"unstable", bombardier,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy({});
         T::kill(h);
         t.wait(6.f);
         return T::damageTo(enemy);
     },
     1.f, 71000.f * 1.25f},
    {"nowhereToRun", engineer,
     [](T& t, Hero& h) {
         auto& enemy = T::dummy(inRange);
         // The slow lasts 9 seconds, longer than the 6 that firstHit may wait, so it is still on
         // when the hit lands.
         enemy.applySlow(0.5f, 9.f);
         return firstHit(t, h, enemy);
     },
     1.1f},

    {"currentMaster", scientist, firstHitOnDummy, 1.06f},
    {"bulletVest", scientist, taken<dmgType::physical>, 0.95f},
    {"shockVest", scientist, taken<dmgType::energy>, 0.95f},
    {"flameVest", scientist, taken<dmgType::fire>, 0.95f},
    {"fieldProfessor", scientist,
     [](T&, Hero&) {
         GE_GameMap::instance->giveXP(10000);
         GE_GameMap::instance->CalculateWinnings(true, 0, 1);
         return static_cast<float>(GE_GameMap::instance->XpToGive);
     },
     1.07f},
    {"autoClone", scientist,
     [](T& t, Hero& h) {
         T::kill(h);
         // By 3 seconds the death sequence is over and the dead hero is off the map, so the count
         // is 0 without the passive and 1 with a clone.
         t.wait(3.f);
         return static_cast<float>(T::onMap<Hero>().size());
     },
     1.f, 1.f},
};

class EveryPassive : public HeroTest, public testing::WithParamInterface<Case> {};

TEST_P(EveryPassive, ChangesWhatItSays) {
    const Case& row = GetParam();
    const float without = row.measure(*this, hero(row.heroClass));
    // Units left over from the first measure would disturb the second.
    clearArena();
    const float with = row.measure(*this, hero(row.heroClass, {}, {.skills = {{std::string(row.key), 1}}}));

    const float expected = without * row.factor + row.extra;
    // A row that expects no change would pass without the passive doing anything, for instance
    // when a factor meets a first measure of 0.
    ASSERT_NE(expected, without);
    // The tolerance is 5% of the change, not of the value: from 100 to an expected 103, the result
    // may be off by 0.15.
    EXPECT_NEAR(with, expected, std::abs(expected - without) * 0.05f) << "without it: " << without;
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryPassive, testing::ValuesIn(cases), byKey);

TEST(Passives, AreAllInTheTable) {
    const auto expectListed = [](std::span<const PassiveKind> kinds) {
        // A count of exactly one catches a passive that is missing from the table as well as one
        // entered twice.
        for (const PassiveKind& kind : kinds) EXPECT_EQ(std::ranges::count(cases, kind.key, &Case::key), 1) << kind.key;
    };
    for (const ENUM_HeroClass heroClass : allHeroClasses) expectListed(passivesOf(heroClass));
    expectListed(sharedPassives());
}

TEST_F(HeroTest, NoStackOfResistanceLetsAHitHeal) {
    Hero& runner = hero(recon, {-800.f, 0.f, 300.f}, {.skills = {{"advancedRunner", 5}, {"berserk", 5}}});
    use(runner);
    runner.setTargetPosition(outOfRange);
    wait(1.f);
    // However much resistance is stacked, 1% of the hit still gets through: 10 of 1000.
    EXPECT_NEAR(costOfHit(runner, 1000.f), 10.f, 0.01f);

    Hero& tank =
        hero(assault, {}, {.skills = {{"thickSkin", 15}, {"bulletVest", 10}}, .armour = "assaultArmour_impact"});
    EXPECT_NEAR(costOfHit(tank, 1000.f, dmgType::physical), 10.f, 0.01f);
}

TEST_F(HeroTest, TheUnlistedAutomarkKeepsTheTargetMarked) {
    Hero& scout = hero(recon);
    scout.addPassiveSkill(std::ranges::find(unlistedPassives(), "automark", &PassiveKind::key)->make(), 1);
    const GE_BaseEnemy& enemy = dummy(inRange);
    wait(8.f);
    EXPECT_TRUE(enemy.isMarked());
    scout.destruct();
    // Once its source is gone, the last mark has to run out by itself within 0.6 seconds.
    wait(0.6f);
    EXPECT_FALSE(enemy.isMarked());
}

}  // namespace
