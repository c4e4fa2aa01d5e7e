/*
 * Places heroes in an arena, lets simulated time pass and judges them by the outcome: where they
 * walk, what they shoot or repair, how they take hits, die, return and speak. The EveryClass tests
 * run once per hero class and go through that class's weapons or armours, while the others set up
 * a single situation. Heroes that may die in a test are held by Ref, which turns false once the
 * unit is gone, and whatever is read afterwards comes from the record or from objects that outlive
 * the hero.
 */
#include "battle/steering.hpp"
#include "data/assets.hpp"
#include "data/hero_items.hpp"
#include "enemies/effects/fading.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "framework/dynamic_mesh.hpp"
#include "framework/time.hpp"
#include "heroes/hero_fixture.hpp"
#include "support/vector_matchers.hpp"
#include "units/hq.hpp"

namespace {

using namespace std::chrono_literals;

class EveryClass : public HeroTest, public testing::WithParamInterface<ENUM_HeroClass> {};

TEST_P(EveryClass, WalksRoundAnObstacleAndFiresEachWeaponOfItsFamily) {
    constexpr Vec3 start{-400.f, 0.f, 200.f}, goal{200.f, 0.f, 200.f};
    SceneObject& block = wall({-100.f, 0.f, 200.f}, {120.f, 100.f, 240.f});
    // The block's half sizes are 60 and 120, and the test counts a point as inside from 15 units
    // further in, so a hero brushing the edge is not taken for one walking through.
    const auto isInsideBlock = [&](Vec3 point) {
        const Vec3 offset = abs(point - block.position());
        return offset.x < 45.f && offset.z < 105.f;
    };

    for (int tier = 0; const std::string& weapon : GE_GameData::GetWeaponList(GetParam())) {
        SCOPED_TRACE(weapon);
        GE_BaseHero& soldier = hero(GetParam(), start, {.weapon = weapon});
        // The weapon list has to run in order of tier, starting at 1, as the counter goes up by
        // one per weapon.
        EXPECT_EQ(soldier.weapon()->tier(), ++tier);
        soldier.setTargetPosition(goal);
        bool crossedBlock = false;
        ASSERT_TRUE(waitUntil([&] {
            // Gathered with |= at every poll, because the hero is outside the block again by the
            // time it arrives.
            crossedBlock |= isInsideBlock(soldier.position());
            return soldier.path().nodes().empty() && soldier.isAtTargetPosition();
        }));
        EXPECT_FALSE(crossedBlock);
        EXPECT_THAT(soldier.position(), IsNear(goal, 25.f));

        constexpr float seconds = 20.f;
        GE_BaseEnemy& enemy = dummy(goal + Vec3(0.75f * soldier.attackRadius(), 0.f, 0.f));
        wait(seconds);
        // The shop's figure flatters slow and splashing weapons, and leaves out critical hits.
        const float deliveredShare = damageTo(enemy) / seconds / soldier.weapon()->dps();
        // For a weapon listed at 100 damage per second, the 20 seconds must bring between 900 and
        // 3400 damage.
        EXPECT_GT(deliveredShare, 0.45f);
        EXPECT_LT(deliveredShare, 1.7f);

        enemy.destruct();
        soldier.destruct();
        step();
    }
}

TEST_P(EveryClass, ShowsTheShotOfEachWeaponOfItsFamily) {
    const auto shotIsShown = [] {
        return std::ranges::any_of(engine::scene().findAll<QVDynamicMesh>(), &QVDynamicMesh::triangleCount) ||
               !engine::scene().findAll<GE_FX_EnergyDischargeLine>().empty() || !onMap<GE_BaseProjectile>().empty();
    };
    GE_BaseEnemy& enemy = dummy({900.f, 0.f, 0.f});
    for (const std::string& name : GE_GameData::GetWeaponList(GetParam())) {
        SCOPED_TRACE(name);
        GE_BaseHero& soldier = hero(GetParam(), {}, {.weapon = name});
        // The hero is disabled so that it does not fire by itself; the shot looked for below is
        // then the one from manualDischarge. The wait that follows lets the previous weapon's shot
        // fade, which would otherwise pass for this one's.
        soldier.setEnabled(false);
        ASSERT_TRUE(waitUntil([&] { return !shotIsShown(); }));
        soldier.weapon()->manualDischarge(&enemy);
        EXPECT_TRUE(shotIsShown());
        EXPECT_FALSE(soldier.weapon()->dischargeSoundName.empty());
        soldier.destruct();
    }
}

TEST_P(EveryClass, WearsEachArmourOfItsClass) {
    std::vector<engine::MeshPtr> helmets;
    for (const std::string& name : GE_GameData::GetArmourList(GetParam())) {
        SCOPED_TRACE(name);
        GE_BaseHero& soldier = hero(GetParam(), {}, {.armour = name});
        const GE_BaseArmour& armour = *soldier.getArmour();
        const engine::MeshPtr helmet = soldier.object()
                                           .findNamed("m_suit_head", engine::Search::activeOnly)
                                           ->get<engine::MeshRenderer>()
                                           ->sharedMesh();
        // Each armour must show a head mesh that no earlier one had. As one helmet is stored per
        // armour, their number also serves as the tier expected next, so the armour list must be
        // in order of tier from 1.
        EXPECT_THAT(helmets, testing::Not(testing::Contains(helmet)));
        helmets.push_back(helmet);

        EXPECT_EQ(armour.qualityTier, std::ssize(helmets));
        EXPECT_NEAR(soldier.maxHealth(),
                    static_cast<float>(soldier.datafile->getHeroHealth()) * (1.f + armour.getHealthBonus()), 1.f);
        EXPECT_NEAR(costOfHit(soldier, 100.f, dmgType::physical), 100.f * armour.physicalMultiplier, 0.01f);
        EXPECT_NEAR(costOfHit(soldier, 100.f, dmgType::energy), 100.f * armour.energyMultiplier, 0.01f);
        EXPECT_NEAR(costOfHit(soldier, 100.f, dmgType::fire), 100.f * armour.fireMultiplier, 0.01f);
        soldier.destruct();
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryClass, testing::ValuesIn(allHeroClasses),
                         [](const auto& row) { return std::string(heroClassName(row.param)); });

TEST_F(HeroTest, MissingGearIsReplacedInTheRecord) {
    // The error has to be announced before the hero is made, since it is raised while the missing
    // weapon is being replaced.
    expectError("hero's weapon doesn't exist");
    const GE_BaseHero& soldier = hero(recon, {}, {.weapon = "wpn_recalled", .armour = "recalled"});
    EXPECT_EQ(soldier.datafile->getWeaponPrefabName(), "wpn_sniper_HCIBoltActionMk1");
    EXPECT_EQ(soldier.datafile->getArmourPrefabName(), "reconArmour_default");
    EXPECT_EQ(GE_GameData::getWeaponByID(soldier.datafile->equippedWpnID)->owner, "Test");
    EXPECT_FALSE(GE_GameData::getWeaponByPrefabName("wpn_recalled"));
    EXPECT_TRUE(soldier.hasWeapon());
}

TEST_F(HeroTest, ArmourCannotCutCooldownsByMoreThanHalf) {
    GE_BaseHero& soldier = hero(engineer);
    soldier.applyBonusArmourStat(ENUM_armourBonusStat::skillCooloff, -0.2f);
    EXPECT_EQ(soldier.skillCooloffModifier, 1.f);
    soldier.applyBonusArmourStat(ENUM_armourBonusStat::skillCooloff, 0.7f);
    // Starting from 1, a cut of 0.7 would leave 0.3, but the modifier stops at 0.5. The negative
    // cut above shows the other end: it does not lift the modifier past 1.
    EXPECT_EQ(soldier.skillCooloffModifier, 0.5f);
}

TEST_F(HeroTest, HitsSoftenBelowHalfHealth) {
    GE_BaseHero& soldier = hero(recon);
    // The expected costs fit a hit scaled by the health share over one half, with a floor of half
    // the hit. At 0.3 that is 50 * 0.3 / 0.5 = 30; at 0.1 it would be 10, but the floor keeps it
    // at 25.
    for (const auto& [health, expected] : {std::pair{0.6f, 50.f}, {0.3f, 30.f}, {0.1f, 25.f}}) {
        setHealth(soldier, health);
        const float before = soldier.getHealth();
        soldier.dealDamage(50.f, dmgType::special, nullptr);
        EXPECT_NEAR(before - soldier.getHealth(), expected, 0.2f) << health;
    }
}

TEST_F(HeroTest, RegenerationWaitsFifteenSecondsAndIsSpedUpByWhatThePlayerBought) {
    GE_BaseHero& plain = hero(assault);
    GE_BaseHero& trained = hero(assault, {100.f, 0.f, 0.f}, {.skills = {{"rapidHealing", 10}}});
    GE_BaseHero& suited = hero(assault, {200.f, 0.f, 0.f});
    suited.applyBonusArmourStat(ENUM_armourBonusStat::healSpeed, 0.5f);
    for (GE_BaseHero* soldier : {&plain, &trained, &suited})
        soldier->dealDamage(soldier->maxHealth() / 2.f, dmgType::special, nullptr);

    wait(14.9f);
    EXPECT_FLOAT_EQ(plain.getHealthP(), 0.5f);
    // The two waits make 20 seconds, so 5 of them fall after the delay. The plain hero regains
    // 0.15 in that time, 3% a second; ten ranks of rapidHealing double it to 0.3, and the armour's
    // 0.5 makes it 0.225.
    wait(5.1f);
    EXPECT_NEAR(plain.getHealthP(), 0.65f, 0.005f);
    EXPECT_NEAR(trained.getHealthP(), 0.8f, 0.005f);
    EXPECT_NEAR(suited.getHealthP(), 0.725f, 0.005f);

    stepPaused(300);
    EXPECT_NEAR(plain.getHealthP(), 0.65f, 0.005f) << "a pause is no cure";
}

TEST_F(HeroTest, ADeadHeroWaitsOnTheWallClockAndComesBack) {
    const Ref<GE_BaseHero> soldier = &hero(engineer, {}, {.skills = {{"repairWave", 1}}});
    // Kept apart from the hero, because the record is needed after the hero has been destroyed,
    // both to ask whether it is still dead and to deploy it again.
    const auto record = soldier->datafile;
    const GE_BaseActiveAbility& ability = use(*soldier);
    kill(*soldier);
    EXPECT_TRUE(record->IsDead());
    wait(2.f);
    EXPECT_TRUE(soldier) << "the death sequence is still playing";
    wait(0.3f);
    EXPECT_FALSE(soldier);
    EXPECT_EQ(ability.timerP(), 0.f);

    // Recovery is measured on the calendar and not in game time: 44 minutes on, the hero is still
    // dead, and the one more minute brings it back, together with its ability's charge.
    engine::clock::setCalendar(engine::clock::now() + 44min);
    EXPECT_TRUE(record->IsDead());
    engine::clock::setCalendar(engine::clock::now() + 1min);
    clearArena();
    const GE_BaseHero& revived = deploy(record);
    EXPECT_FALSE(revived.isDead());
    EXPECT_EQ(revived.getHealthP(), 1.f);
    EXPECT_EQ(ability.timerP(), 1.f);
}

TEST_F(HeroTest, ADeathSequenceThatLandsOnExactlyZeroStillEnds) {
    const Ref<GE_BaseHero> soldier = &hero(engineer);
    kill(*soldier);
    GE_GameMap::instance->closeGame();  // Without the slow motion, frame times come through unrounded.
    float left = 2.15f;
    // Follows the countdown of the death sequence with the frame times the game really used. 33
    // steps of 0.0625 take 2.15 down to about 0.0875, and the last step is given exactly that
    // remainder, so the countdown ends on zero instead of passing below it.
    while (left > 0.09f) {
        step(1, 0.0625f);
        left -= QVTime::deltaTimeUnscaled;
    }
    step(1, left);
    // If the frame time were rounded or clamped on its way in, the countdown would miss zero and
    // the test would prove nothing.
    ASSERT_EQ(QVTime::deltaTimeUnscaled, left);
    step();
    EXPECT_FALSE(soldier);
}

TEST_F(HeroTest, DeathDisarmsThePreparedAbility) {
    GE_BaseHero& soldier = hero(bombardier, {}, {.skills = {{"firebomb", 1}}});
    const auto ability = soldier.getActiveAbilities().front();
    // Being prepared is recorded twice, in the unit manager and as a flag on the ability, and the
    // hero's death has to clear both.
    units().prepAbility(ability, false);
    ASSERT_TRUE(ability->activeEffectIsPrepped);

    kill(hero(recon, {200.f, 0.f, 0.f}));
    EXPECT_EQ(units().getPreppedAbility(), ability) << "another hero's death changes nothing";
    kill(soldier);
    EXPECT_FALSE(units().getPreppedAbility());
    EXPECT_FALSE(ability->activeEffectIsPrepped);
}

TEST_F(HeroTest, AHeroRemovedOnTheMoveLeavesNoMarkers) {
    GE_BaseHero& soldier = hero(engineer);
    soldier.setTargetPosition({500.f, 0.f, 0.f});
    ASSERT_EQ(onMap<GE_MovementLocatorNode>().size(), 1u);
    soldier.destruct();
    step();
    EXPECT_TRUE(onMap<GE_MovementLocatorNode>().empty());
}

TEST_F(HeroTest, RepairsOnlyWhileThereIsNothingToShoot) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {-200.f, 0.f, 0.f});
    setHealth(gatling, 0.2f);
    hero(engineer);
    GE_BaseEnemy& enemy = dummy({350.f, 0.f, 0.f});
    wait(4.f);
    // The limit sits just above the starting 0.2, so four seconds with an enemy in reach must
    // bring practically no repair.
    EXPECT_LT(gatling.getHealthP(), 0.21f);
    enemy.destruct();
    EXPECT_TRUE(waitUntil([&] { return gatling.getHealthP() == 1.f; }, 5.f));
}

TEST_F(HeroTest, MovesOnWhenTheTowerUnderRepairIsSold) {
    GE_BaseTower& nearer = tower(towerArchType::gatling, {150.f, 0.f, 0.f});
    GE_BaseTower& farther = tower(towerArchType::gatling, {-250.f, 0.f, 0.f});
    setHealth(nearer, 0.2f);
    setHealth(farther, 0.2f);
    hero(engineer);
    // Both towers start at 0.2, so passing 0.3 shows that repair of the nearer one is under way
    // when it is sold. The engineer then has 1.6 seconds to turn to the other and bring it as far.
    ASSERT_TRUE(waitUntil([&] { return nearer.getHealthP() > 0.3f; }));
    nearer.sell();
    EXPECT_TRUE(waitUntil([&] { return farther.getHealthP() > 0.3f; }, 1.6f));
}

TEST_F(HeroTest, AMineChargesAtItsRankOnFramesAShadeTooShort) {
    GE_BaseHero& soldier = hero(saboteur, {}, {.skills = {{"blackhat", 1}}});
    GE_LandMine& mine = *GE_GameMap::instance->deployLandMine({200.f, 0.f, 0.f});
    soldier.addLandMineToList(&mine);
    ASSERT_TRUE(waitUntil([&] { return mine.superchargeLevel > 0.f; }));
    // 122 frames of 1/61 s make 2 seconds, which at rank 1 and 0.15 a second comes to 0.3. Frames
    // slightly shorter than a sixtieth must not cost the mine any charge.
    step(122, 1.f / 61.f);
    EXPECT_NEAR(mine.superchargeLevel, 2.f * 0.15f, 0.01f);
}

TEST_F(HeroTest, AHeroLeftToItselfSeeksOutEnemiesAndBacksAwayWhenHurt) {
    GE_BaseHero& soldier = hero(engineer, {-600.f, 0.f, 300.f});
    soldier.doHeroAI = true;
    GE_BaseEnemy& enemy = dummy({400.f, 0.f, 0.f});
    ASSERT_TRUE(waitUntil([&] { return damageTo(enemy) > 0.f; }));

    // The longer range keeps the hero within the enemy's reach as it backs off; what is checked is
    // that it gains over 100 units of distance in 2.9 seconds.
    enemy.weapon()->setWpnRange(1000.f);
    const float before = distance(soldier.position(), enemy.position());
    setHealth(soldier, 0.3f);
    soldier.dealDamage(1.f, dmgType::physical, &enemy);
    wait(2.9f);
    EXPECT_GT(distance(soldier.position(), enemy.position()), before + 100.f);
}

TEST_F(HeroTest, AVillainHuntsTheSquad) {
    const GE_BaseHero& soldier = hero(assault, {-600.f, 0.f, 300.f});
    GE_GameMap::instance->handleEngineEvent("spawnVillain", 0.f);
    const GE_BaseUnit& villain = *units().getVillains().at(0);
    EXPECT_EQ(villain.maxHealth(), 12000.f);
    // A reload stands as the sign that the villain has fired, beyond merely having picked the hero
    // as its target.
    EXPECT_TRUE(waitUntil([&] { return villain.isTargeting(&soldier) && villain.weapon()->isReloading(); }));
}

TEST_F(HeroTest, ACloneChargesAndExplodesWhenItsTimeIsUp) {
    GE_BaseHero& original = hero(scientist, {-700.f, 0.f, 400.f});
    const Ref<GE_BaseHero> clone = units().createScientistCloneOf(&original, true, 0.01f);
    // With the hero AI off, the distance the clone covers from the origin is owed to its charge
    // alone.
    clone->doHeroAI = false;
    clone->setPosition({});
    const GE_BaseEnemy& enemy = dummy({300.f, 0.f, 0.f});
    wait(4.7f);
    ASSERT_TRUE(clone);
    EXPECT_GT(clone->x(), 50.f);
    // Read just before the end, so that damage done during the first 4.7 seconds is not counted
    // towards the explosion.
    const float before = damageTo(enemy);
    wait(0.2f);
    EXPECT_FALSE(clone);
    EXPECT_GT(damageTo(enemy) - before, 2500.f);
    EXPECT_FALSE(original.isDead());
}

TEST_F(HeroTest, SmallTalkWaitsForTheRadioButUrgentLinesDoNot) {
    GE_BaseHero& first = hero(engineer);
    GE_BaseHero& second = hero(recon, {100.f, 0.f, 0.f});
    step();
    EXPECT_TRUE(first.triggerAwatingOrderSound());
    // The first hero's line still holds the radio, so the second's idle line is refused, whereas
    // its victory line goes through at once. Small talk is accepted again after 5.1 seconds.
    EXPECT_FALSE(second.triggerAwatingOrderSound());
    EXPECT_TRUE(second.triggerVictorySound());
    wait(5.1f);
    EXPECT_TRUE(second.triggerGreetingSound(-1));
}

}  // namespace
