/*
 * Checks towers by building them in an arena with dummies and heroes, letting game time pass, and
 * looking at health, aim and prices. Some tests start from a bare install point, others from a
 * tower that stands already. `order` goes through the map's installation as a player would, while
 * `installTurret` puts a turret up directly. Waits are part of what is tested: turrets need time
 * to turn, and removals and effects need at least a frame to show.
 */
#include "units/towers/tower.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "enemies/enemy.hpp"
#include "heroes/affectors/boons.hpp"
#include "heroes/hero.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"
#include "units/combat_math.hpp"
#include "units/towers/turrets.hpp"
#include "units/vehicles/chopper.hpp"

namespace {

using enum towerArchType;

class TowerTest : public ArenaTest {
protected:
    static GE_BaseTower& buildPoint() {
        return *GE_SubSys_UnitManager::instance->spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    }

    /// As the tower menu does it, drop-in and all.
    void order(GE_BaseTower& tower, std::string_view name, bool isUpgrade, int transformPath = -1) {
        // A `transformPath` of 0 or more makes this a conversion, and the default of -1 a plain
        // build or upgrade. The assertion on the next line leaves only this helper when it fails,
        // so the calling test goes on.
        GE_GameMap::instance->setTowerInstallationInMotion(&tower, name, isUpgrade, transformPath >= 0, transformPath);
        ASSERT_TRUE(waitUntil([&] { return !tower.pendingDeployment; }));
    }

    static void breakDown(GE_BaseTower& tower) { tower.dealDamage(1e6f, dmgType::special, nullptr); }
    static float degreesOffTarget(const GE_BaseWeapon& turret, const GE_BaseUnit& target) {
        // The barrel's right axis is taken as the direction of fire; 0 means that it points
        // straight at the hit point.
        return engine::angleBetween(turret.barrelExit().right(), target.hitPoint() - turret.barrelExitPosition());
    }
};

TEST_F(TowerTest, EveryTypeIsBuiltUpgradedBrokenRepairedAndSoldAtItsPrices) {
    GE_BaseTower& tower = buildPoint();
    // Keeps the loop from passing without having checked anything if the table comes up short.
    ASSERT_EQ(GE_GameData::getTowerRows().size(), 12u);
    for (const TowerRow* row : GE_GameData::getTowerRows()) {
        const std::string name = row->type;
        SCOPED_TRACE(name);
        const auto table = [&](const char* key) { return GE_GameData::getFloatValForTower(name, key); };
        // Level 1 already includes one increment: with a cost of 100 and a costInc of 50, the
        // levels cost 150, 200 and 250.
        const auto priceOfLevel = [&](int level) {
            return table("cost") + table("costInc") * static_cast<float>(level);
        };
        if (row->baseTower) {
            EXPECT_EQ(tower.getBuildCostForTowerName(name), priceOfLevel(1));
            order(tower, name, false);
        } else {
            // A specialised type cannot be built on bare ground. Its `transformLinkA` tower is
            // built first and then converted, along path 1 if that leads to this type and along
            // path 2 otherwise.
            order(tower, GE_GameData::getStringValForTower(name, "transformLinkA"), false);
            const int path = tower.getTransormationIDByPathNum(1) == name ? 1 : 2;
            EXPECT_EQ(tower.getUpgradeCost(path), table("conversionCost"));
            order(tower, name, false, path);
        }
        EXPECT_EQ(tower.hasSpecialization(), !row->baseTower);

        for (int level = 2; level <= 3; ++level) {
            EXPECT_FALSE(tower.atMaxLevel());
            EXPECT_EQ(tower.getUpgradeCost(-1), priceOfLevel(level));
            order(tower, name, true);
            // Weapon names carry the level, as in "gatling3".
            EXPECT_EQ(tower.weapon()->name(), name + std::to_string(level));
        }
        EXPECT_TRUE(tower.atMaxLevel());
        EXPECT_EQ(tower.getHealth(), table("health") + 3.f * table("healthInc"));

        breakDown(tower);
        wait(1.f);
        EXPECT_TRUE(tower.isDisabled());
        EXPECT_FALSE(tower.isValidAggressionTarget());
        EXPECT_EQ(tower.getSellValue(), 0.f);
        EXPECT_GT(tower.getRepairCost(), 10.f);
        tower.repair(1.f, true);
        EXPECT_FALSE(tower.isDisabled());
        // Half the price of the current level, rounded down: 112 for a price of 225. While the
        // tower was broken the value was 0, so the full repair has to come first.
        EXPECT_EQ(tower.getSellValue(), std::floor(priceOfLevel(3) / 2.f));

        // The reference must read as empty once the turret is gone, which takes a frame after the
        // sale. The site is then bare for the next type, and the empty vehicle list shows that no
        // drone outlived its pad.
        const Ref<GE_BaseWeapon> turret = tower.weapon();
        tower.sell();
        step();
        EXPECT_FALSE(turret);
        EXPECT_FALSE(tower.hasInstallation());
        EXPECT_EQ(tower.getCurrentLevelByType(name), 0);
        EXPECT_TRUE(GE_SubSys_UnitManager::instance->getHCIVehicles().empty());
    }
}

TEST_F(TowerTest, EveryGunAimsAtWhatItShootsAndHitsHarderWithEachLevel) {
    GE_BaseTower& tower = buildPoint();
    GE_BaseUnit& target = dummy({-200.f, 0.f, 220.f});
    for (const towerArchType type : {gatling, blamwitzer, velocadrone, pulseCannon, omnicannon, disruptorchet, rocket,
                                     needler, AABattery, shock}) {
        // Only the anti-air battery needs a flying target; the others are tried on one that walks.
        target.airBourne = type == AABattery;
        float lastLoss = 0.f;
        for (int level = 1; level <= 3; ++level) {
            tower.installTurret(type, false, level);
            SCOPED_TRACE(tower.name());
            wait(4.f);
            // The first four seconds are for turning towards the target. Healing then wipes out
            // their damage, so that only the next twelve seconds are compared.
            target.heal(1.f);
            wait(12.f);
            // A loss of 100 at level 1 calls for more than 120 at level 2. Since `lastLoss` starts
            // at 0, level 1 merely has to hurt.
            EXPECT_GT(healthLost(target), lastLoss * 1.2f);
            lastLoss = healthLost(target);
            // Turrets without a part that turns have no aim to check.
            if (tower.yawPart()) {
                EXPECT_LT(degreesOffTarget(*tower.weapon(), target), 12.f);
            }
        }
        tower.sell();
        wait(4.f);
    }
}

TEST_F(TowerTest, SpecialistsLeaveTheWrongKindOfTargetAlone) {
    GE_BaseUnit& walker = dummy({300.f, 0.f, 0.f});
    GE_BaseUnit& flyer = dummy({300.f, 0.f, 20.f});
    flyer.airBourne = true;
    GE_BaseTower& gun = tower(AABattery, {});
    wait(3.f);
    EXPECT_EQ(healthLost(walker), 0.f);
    flyer.heal(1.f);
    gun.installTurret(disruptorchet, false, 1);
    // With the walker gone the flyer is the only dummy left, so its unbroken health cannot come
    // from the gun having preferred the other.
    walker.destruct();
    wait(3.f);
    EXPECT_EQ(healthLost(flyer), 0.f);
}

TEST_F(TowerTest, TheShockTowerSlowsEveryoneInTurn) {
    const std::array crowd{&dummy({200.f, 0.f, 0.f}), &dummy({-200.f, 0.f, 0.f}), &dummy({0.f, 0.f, 200.f})};
    tower(shock, {});
    wait(7.f);
    // All three are checked at one moment, so the slowing of one has to last while the others are
    // being hit.
    for (const GE_BaseUnit* victim : crowd) EXPECT_LT(victim->moveSpeedMultiplyer(), 0.5f);
}

TEST_F(TowerTest, SupportTowersHealAndShieldOnlyTheWounded) {
    GE_BaseHero& wounded = hero(ENUM_HeroClass::assault, {200.f, 0.f, 0.f});
    const GE_BaseHero& fit = hero(ENUM_HeroClass::assault, {100.f, 0.f, 100.f});
    wounded.dealDamage(wounded.maxHealth() / 2.f, dmgType::special, nullptr);
    tower(healthGun, {});
    GE_BaseTower& emitter = tower(shieldEmitter, {0.f, 0.f, -150.f});
    // The emitter is damaged as well, to show that it gives no shield to itself.
    emitter.dealDamage(100.f, dmgType::special, nullptr);
    wait(5.f);
    EXPECT_GT(wounded.getHealthP(), 0.62f);
    EXPECT_TRUE(wounded.hasShield());
    EXPECT_FALSE(fit.hasShield());
    EXPECT_FALSE(emitter.hasShield());
}

TEST_F(TowerTest, AGunBuiltWhereAShockTowerStoodMustAimFirst) {
    GE_BaseTower& site = tower(shock, {});
    site.sell();
    const GE_BaseUnit& behind = dummy({0.f, 0.f, -300.f});
    site.installTurret(gatling, false, 1);
    // Twelve frames are 0.2 seconds, too short to turn round to a target behind. The further
    // second shows that the gun does fire once it has turned.
    step(12);
    EXPECT_EQ(healthLost(behind), 0.f);
    wait(1.f);
    EXPECT_GT(healthLost(behind), 0.f);
}

// The new turret is checked after a single frame, too soon for it to have turned by itself. The
// repair sum at the end comes to 124 * 0.6 * 0.5 + 10 = 47.2, and 47 is expected.
TEST_F(TowerTest, AnUpgradeKeepsTheAimAndTheShareOfHealth) {
    GE_BaseTower& gun = tower(gatling, {});
    const GE_BaseUnit& target = dummy({-300.f, 0.f, -100.f});
    gun.dealDamage(gun.maxHealth() / 2.f, dmgType::special, nullptr);
    wait(2.f);
    gun.upgrade("gatling", 2);
    step();
    EXPECT_EQ(gun.getHealthP(), 0.5f);
    EXPECT_LT(degreesOffTarget(*gun.weapon(), target), 12.f);
    // (60 + 40 * 2 * 0.8) * 0.6 * 0.5 + 10
    EXPECT_EQ(gun.getRepairCost(), 47.f);
}

TEST_F(TowerTest, ABoostReachesTheDrone) {
    GE_BaseTower& pad = tower(velocadrone, {});
    const GE_BaseUnit& drone = *dynamic_cast<GE_TurretVelocadrone&>(*pad.weapon()).Drone();
    const float plain = drone.unitDPS();
    const auto boost = makeAffector<GE_UnitAffector_DMGBoost>(5.f);
    boost->boostAmount = 1.f;
    // The boost is given to the tower but read from the drone, which is a unit of its own, so a
    // few frames are allowed for it to get there. An amount of 1 adds the plain damage once more
    // and so doubles it.
    pad.addAffector(boost);
    step(3);
    EXPECT_NEAR(drone.unitDPS(), 2.f * plain, 2.f);
}

TEST_F(TowerTest, APadOfALevelWithoutADroneLaunchesNone) {
    auto& pad = dynamic_cast<GE_TurretVelocadrone&>(*tower(velocadrone, {}).weapon());
    for (const int level : {0, 4}) {
        pad.velocadroneLevel = level;
        pad.updateInternalVales();
    }
    // The one vehicle is the drone that came with the tower; neither level may add a second.
    EXPECT_EQ(GE_SubSys_UnitManager::instance->getHCIVehicles().size(), 1u);
}

TEST_F(TowerTest, ABrokenTurretDroopsAndNeedsTwoSecondsOfWorkToRise) {
    GE_BaseTower& gun = tower(gatling, {});
    dummy({-300.f, 0.f, -100.f});
    wait(1.f);
    breakDown(gun);
    wait(1.f);
    EXPECT_NEAR(engine::angleBetween(gun.weapon()->object().up(), engine::axis::up), 35.f, 0.1f);

    int frames = 0;
    // Counts calls, not engine steps, as none is taken in the loop. At 60 frames a second, 120
    // calls are the two seconds of work; the cap of 200 ends the loop if the tower never recovers.
    for (; gun.isDisabled() && frames < 200; ++frames) gun.repair(0.01f, false);
    EXPECT_NEAR(frames, 120, 2);
    wait(1.f);
    EXPECT_THAT(gun.yawPart()->up(), IsNear(engine::axis::up));
}

TEST_F(TowerTest, ARepairChainHopsToTheNearestDamagedTowers) {
    GE_BaseTower& start = tower(gatling, {});
    const std::array others{&tower(gatling, {-500.f, 0.f, 0.f}), &tower(gatling, {300.f, 0.f, 0.f}),
                            &tower(gatling, {900.f, 0.f, 0.f})};
    const auto repairedBy = [&](int chainLevel) {
        // Every tower is set back to 100 health, so each chain level starts alike, and anything
        // above that marks a tower as repaired.
        for (GE_BaseTower* other : others) other->setCurrentHealth(100);
        step();
        start.chainRepair(chainLevel, 0.1f);
        std::string repaired;
        for (const GE_BaseTower* other : others) repaired += other->getHealth() > 100.f ? 'x' : '.';
        return repaired;
    };
    EXPECT_EQ(repairedBy(0), "...");
    EXPECT_EQ(repairedBy(1), ".x.");
    // From the origin the chain goes to 300 and then to 900, which is 600 away while the tower at
    // -500 is 800 away. From 900 that last one is 1400 off, and it stays unrepaired although the
    // chain has hops left.
    EXPECT_EQ(repairedBy(5), ".xx");
}

TEST_F(TowerTest, APreviewNeitherFightsNorOutlastsItsSelection) {
    GE_BaseTower& site = buildPoint();
    const GE_BaseUnit& target = dummy({0.f, 0.f, 200.f});
    site.isSelected = true;
    // The second argument makes it a preview: the site has a weapon to show but does not count as
    // built.
    site.installTurret(gatling, true, 1);
    wait(1.f);
    EXPECT_TRUE(site.hasWeapon());
    EXPECT_FALSE(site.hasInstallation());
    EXPECT_EQ(healthLost(target), 0.f);
    site.isSelected = false;
    step();
    EXPECT_FALSE(site.hasWeapon());
}

TEST_F(TowerTest, AFailedInstallIsReportedAndLeavesNoTurret) {
    GE_BaseTower& gun = tower(gatling, {});
    expectError("bad tower name: catapult");
    // An unknown name is turned down before anything is replaced, so the standing turret stays.
    // The missing level 4 template further down does cost the tower its turret.
    EXPECT_EQ(gun.installTurretByName("catapult", false, 1), 0.f);
    EXPECT_TRUE(gun.hasWeapon());

    expectError(
        "bad tower lookup: gatling4 (that template is missing or broken; it belongs in templates/towers/impact.xml)");
    expectError("failed to install tower turret");
    gun.installTurret(gatling, false, 4);
    // Gives the tower something to fight during a second in which it has no weapon.
    dummy({0.f, 0.f, 200.f});
    wait(1.f);
    EXPECT_FALSE(gun.hasWeapon());
    EXPECT_EQ(gun.getCurrentLevel(), 1);
}

}  // namespace
