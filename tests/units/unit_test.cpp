/*
 * Places units in a test arena, hurts, slows, cloaks or aims them, and compares the health,
 * targets and materials that follow. A test takes its units from the arena's helpers, changes them
 * directly or by a hit, and lets game time pass with step or wait before it looks again. The order
 * in which effects on one unit act is read from a string: each Witness adds its name when a hit
 * passes through, and hitOrder clears the string, deals one hit and returns what was written.
 */
#include <limits>

#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/enemy.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heroes/affectors/affector.hpp"
#include "heroes/affectors/curses.hpp"
#include "heroes/hero.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/vehicles/chopper.hpp"
#include "units/vehicles/defender_mine.hpp"
#include "units/weapons/weapon.hpp"

namespace {

class UnitTest : public ArenaTest {
protected:
    static GE_SubSys_UnitManager& units() { return *GE_SubSys_UnitManager::instance; }
    /// The names the witnesses on `host` sign, in the order one hit passes through them.
    static std::string hitOrder(GE_BaseUnit& host, std::string& journal) {
        journal.clear();
        host.dealDamage(1.f, dmgType::physical, nullptr);
        return journal;
    }
};

/// Signs a journal whenever a hit passes through it.
class Witness final : public GE_BaseUnitAffector {
public:
    Witness(std::string_view name, std::string& journal, float seconds = 100.f)
        : GE_BaseUnitAffector(name, Span::timed), _journal(journal) {
        effectLifespan = seconds;
    }

    // Hands the damage on unchanged, so a witness records its turn without altering the hit for
    // the next in line.
    float interceptDMG(float dmg, dmgType, GE_BaseUnit*) override {
        _journal += affectorName;
        return dmg;
    }

private:
    // Held by reference, so the string must outlive the last hit on the unit that carries this
    // witness.
    std::string& _journal;
};

TEST(CombatMath, YawOnlyKeepsTheHeadingAllTheWayRound) {
    // Steps of 22.5 are exact in a float, so the loop meets both -180 and 180, 17 headings in all.
    // Measuring the angle between rotations avoids a false difference where two yaws mean one
    // heading.
    for (float yaw = -180.f; yaw <= 180.f; yaw += 22.5f)
        EXPECT_LT(engine::angleBetween(yawOnly(engine::fromEuler(40.f, yaw, 15.f)), aroundUp(yaw)), 0.1f) << yaw;
}

TEST_F(UnitTest, EachTypeOfDamageMeetsItsOwnResistance) {
    // The type's own factor and the factor for all types multiply: physical 100 * 0.5 * 2 = 100,
    // energy 100 * 0.25 * 2 = 50, fire 100 * 2 * 2 = 400. Special has no factor of its own here,
    // so 100 * 2 = 200.
    const std::pair<dmgType, float> cases[] = {
        {dmgType::physical, 100.f}, {dmgType::energy, 50.f}, {dmgType::fire, 400.f}, {dmgType::special, 200.f}};
    for (const auto& [type, loss] : cases) {
        // A fresh unit for each type keeps the losses from adding up.
        GE_BaseUnit& victim = dummy({});
        victim.setDamageTaken(dmgType::physical, 0.5f);
        victim.setDamageTaken(dmgType::energy, 0.25f);
        victim.setDamageTaken(dmgType::fire, 2.f);
        victim.setDamageTakenOfAll(2.f);
        victim.dealDamage(100.f, type, nullptr);
        EXPECT_EQ(healthLost(victim), loss);
    }
}

TEST_F(UnitTest, ASureKillThatMeetsACurseAndAnImmunityLeavesTheUnitKillable) {
    GE_BaseUnit& victim = dummy({});
    victim.setDamageTaken(dmgType::fire, 0.f);
    victim.cripple(5.f, 1.5f);
    // The largest float times a factor above 1 is infinite, and infinity times the fire factor of
    // 0 is NaN. A NaN in the health would survive later subtractions, hence the check for
    // untouched health and then a second hit that must kill.
    victim.dealDamage(std::numeric_limits<float>::max(), dmgType::fire, nullptr);
    EXPECT_EQ(victim.getHealth(), dummyHealth);
    victim.dealDamage(std::numeric_limits<float>::max(), dmgType::energy, nullptr);
    EXPECT_TRUE(victim.isDead());
}

TEST_F(UnitTest, AffectorsActLastFirstAndReuseTheSlotFreedLast) {
    GE_BaseUnit& host = dummy({});
    std::string journal;
    const auto order = [&] { return hitOrder(host, journal); };
    host.addAffector(std::make_shared<Witness>("a", journal, 0.5f));
    host.addAffector(std::make_shared<Witness>("b", journal, 0.1f));
    host.addAffector(std::make_shared<Witness>("c", journal));
    EXPECT_EQ(order(), "cba");
    // An affector of a name already present takes over that one's slot. Added at the end beside
    // it, the order would read "bcba".
    host.addAffector(std::make_shared<Witness>("b", journal, 0.2f));
    EXPECT_EQ(order(), "cba");

    wait(1.f);
    // By now b has run out first and a after it. So d takes a's slot, the one freed last, and e
    // takes b's: the slots hold d, e, c, and read from the back they give "ced".
    host.addAffector(std::make_shared<Witness>("d", journal));
    host.addAffector(std::make_shared<Witness>("e", journal));
    EXPECT_EQ(order(), "ced");
}

TEST_F(UnitTest, ANewSlowReplacesTheOldOneInItsPlace) {
    GE_BaseUnit& host = dummy({});
    std::string journal;
    const auto order = [&] { return hitOrder(host, journal); };
    host.addAffector(std::make_shared<Witness>("a", journal));
    host.addAffector(std::make_shared<Witness>("slow", journal));
    host.addAffector(std::make_shared<Witness>("c", journal));
    ASSERT_EQ(order(), "cslowa");

    host.applySlow(0.5f, 2.f);
    const auto* slow = dynamic_cast<const GE_UnitAffector_Slow*>(host.getAffectorNamed("slow"));
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->slowAmount, 0.5f);
    EXPECT_EQ(slow->effectLifespan, 2.f);
    // The old one is gone, and no slot was freed: a newcomer goes to the end.
    host.addAffector(std::make_shared<Witness>("d", journal));
    // The slow signs nothing, being no witness. Had the swap freed the middle slot, d would have
    // landed there and the order would read "cda".
    EXPECT_EQ(order(), "dca");

    // A real slow is replaced by a new one too, not rewritten where it stands.
    const auto* before = host.getAffectorNamed("slow");
    host.applySlow(0.25f, 1.f);
    // The earlier pointer is only compared, never followed, as its slow may be gone.
    EXPECT_NE(host.getAffectorNamed("slow"), before);
    EXPECT_EQ(order(), "dca");
}

TEST_F(UnitTest, ASlowHoldsAtTheUnitsFloorAndThenWearsOff) {
    GE_BaseUnit& victim = dummy({});
    victim.cripple(1.f, 0.1f);
    wait(0.5f);
    // The multiplier stops exactly at the unit's own minimum, however strong the slow.
    EXPECT_EQ(victim.moveSpeedMultiplyer(), victim.minimumSlowAmount);
    wait(2.5f);
    EXPECT_FALSE(victim.hasSlowEffect());
    EXPECT_EQ(victim.moveSpeedMultiplyer(), 1.f);
}

TEST_F(UnitTest, AHitFlashesBrieflyButNeverThroughACloak) {
    GE_BaseUnit& victim = dummy({});
    const auto* skin = victim.object().findInChildren<engine::MeshRenderer>();
    const engine::MaterialPtr usual = skin->sharedMaterial();
    victim.dealDamage(1.f, dmgType::fire, nullptr);
    EXPECT_EQ(skin->sharedMaterial()->name, usual->name + "_hit");
    step(4);
    EXPECT_EQ(skin->sharedMaterial(), usual);

    victim.goInvisible(1.f);
    // A second cloak while the first holds does not prolong it: the unit is visible again after
    // 1.1 seconds, not 60.
    victim.goInvisible(60.f);
    victim.dealDamage(1.f, dmgType::fire, nullptr);
    EXPECT_EQ(skin->sharedMaterial(), BRAXOAssets::instance->mat_stealth);
    EXPECT_FALSE(victim.isValidAggressionTarget());
    wait(1.1f);
    EXPECT_EQ(skin->sharedMaterial(), usual);
}

TEST_F(UnitTest, TowersTakeTheEnemyNearestTheHQAndEnemiesTheLastTheyFind) {
    GE_BaseUnit& leader = dummy({-200.f, 0.f, 0.f});
    dummy({100.f, 0.f, 0.f});
    step();
    // The other dummy is nearer to the tower, 100 against 200, so choosing the leader shows that
    // distance from the tower does not decide.
    leader.genericSortingMetric = 0.5f;
    EXPECT_TRUE(tower(towerArchType::gatling, {}).isTargeting(&leader));

    const GE_BaseUnit& last = tower(towerArchType::gatling, {0.f, 0.f, 150.f});
    GE_BaseUnit& crab = enemy("kaiserCrab", Vec3(0.f, 0.f, 50.f));
    // The list of near targets must be renewed before the search, so that it holds both towers.
    // The first is 50 away and the last 100, so the crab's choice is not the nearest.
    crab.forceNearTargetsRefresh();
    crab.findAggressionTarget();
    EXPECT_TRUE(crab.isTargeting(&last));
}

TEST_F(UnitTest, SolidSceneryHidesWalkersButNotFlyers) {
    wall({150.f, 0.f, 0.f}, {40.f, 900.f, 400.f}).setLayer(engine::Layer::solidColliders);
    GE_BaseUnit& target = dummy({300.f, 0.f, 0.f});
    tower(towerArchType::gatling, {});
    wait(2.f);
    EXPECT_EQ(healthLost(target), 0.f);
    // Only this flag changes between two equal waits, so the loss that follows comes from it and
    // not from time.
    target.airBourne = true;
    wait(2.f);
    EXPECT_GT(healthLost(target), 0.f);
}

TEST_F(UnitTest, TheHQIsSparedOnlyOnceItIsHurtAndBurnsWhenDead) {
    GE_DovaVoduHQ& hq = *units().getHQ();
    hq.dmgDampen = 0.3f;
    hq.dealDamage(1500.f, dmgType::physical, nullptr);
    hq.dealDamage(100.f, dmgType::physical, nullptr);
    // The first hit finds the HQ at full health and costs all 1500; the second is dampened to 100
    // * 0.3 = 30.
    EXPECT_FLOAT_EQ(healthLost(hq), 1530.f);

    const Ref<GE_BaseTower> roofGun = hq.hqTower = &tower(towerArchType::gatling, hqPlace);
    hq.dealDamage(1e6f, dmgType::fire, nullptr);
    step(2);
    EXPECT_TRUE(hq.isDead());
    // The reference turns false once the tower is destroyed, while the dead HQ itself stays
    // registered.
    EXPECT_FALSE(roofGun);
    EXPECT_EQ(units().getHQ(), &hq);
}

TEST_F(UnitTest, TheChopperFightsHoldsStillInAPauseAndLeaves) {
    GE_BaseHero& caller = hero(ENUM_HeroClass::recon, {-600.f, 0.f, 400.f});
    // With a range of 1 the distant hero cannot reach the target, so its loss is the chopper's
    // work.
    caller.weapon()->setWpnRange(1.f);
    const GE_BaseUnit& target = dummy({-200.f, 0.f, 0.f});
    GE_GameMap::instance->spawnAirSupportAtLocation({}, &caller, 14.f);
    const Ref<GE_BaseUnit> chopper = units().getHCIVehicles().front();
    wait(13.f);
    EXPECT_GT(healthLost(target), 6000.f);
    ASSERT_TRUE(waitUntil([&] { return !chopper; }));

    // The first chopper has left by now, so the front of the list is the new one.
    GE_GameMap::instance->spawnAirSupportAtLocation({}, &caller, 14.f);
    wait(3.f);
    stepPaused(2);
    const Vec3 goal = units().getHCIVehicles().front()->targetPosition();
    step(300);
    EXPECT_THAT(units().getHCIVehicles().front()->targetPosition(), IsNear(goal));
}

TEST_F(UnitTest, ADefenderMineShootsWhoeverHurtsItsWard) {
    GE_BaseTower& ward = tower(towerArchType::shieldEmitter, {});
    GE_BaseUnit& attacker = dummy({250.f, 0.f, 0.f});
    const Ref<GE_DefenderMine> mine = GE_GameMap::instance->spawnDefenderMineAtLocation({}, nullptr, Vec3(-1.f));
    // Must exceed the 3 seconds of the first wait, and end within the further 1.1, for both checks
    // below to hold.
    mine->supportTimer = 4.f;
    // Naming the attacker is what gives the mine someone to shoot at.
    ward.dealDamage(1.f, dmgType::fire, &attacker);
    wait(3.f);
    EXPECT_TRUE(mine->isTargeting(&attacker));
    EXPECT_GT(healthLost(attacker), 1000.f);
    wait(1.1f);
    EXPECT_FALSE(mine);
}

}  // namespace
