/*
 * Sets enemies against the HQ, towers and heroes and checks how they move, attack, heal, die and
 * pay. The two broad tests take their names from the loaded templates, so a new enemy that can
 * move is covered without a change here; the later ones look at particular habits. Enemies that
 * may die during a test are held through Ref, which turns false once the unit is gone. Baits are
 * heroes with a million health, so health missing from them shows an attack. The swing test needs
 * no arena and checks the rotation arithmetic by itself.
 */
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/bosses/kraken_head.hpp"
#include "enemies/bosses/kraken_tentacle.hpp"
#include "enemies/bosses/shark.hpp"
#include "enemies/forces/constant_field.hpp"
#include "enemies/kinds/exploders.hpp"
#include "enemies/kinds/fish.hpp"
#include "enemies/kinds/walkers.hpp"
#include "enemies/projectiles/grenades.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/hero.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

namespace {

class EnemyTest : public ArenaTest {
protected:
    static GE_SubSys_UnitManager& units() { return *GE_SubSys_UnitManager::instance; }
    static int money() { return GE_GameMap::instance->buildMoney(); }
    static void kill(GE_BaseUnit& unit) { unit.dealDamage(1e9f, dmgType::special, nullptr); }

    /// Every enemy that follows a path.
    static std::vector<std::string> rankAndFile() {
        std::vector<std::string> names;
        // Reads the components from the templates without spawning anything. Templates that have
        // no enemy component, cannot move or are sharks are left out.
        for (const engine::Template* prefab : engine::templates::in("enemies"))
            if (prefab->get<GE_BaseEnemy>() && prefab->get<GE_BaseEnemy>()->canMove && !prefab->get<GE_SharkBoss>())
                names.push_back(prefab->name());
        return names;
    }

    /// Stands still, and is too tough to die and too weak to kill.
    static GE_BaseHero& bait(Vec3 place) {
        GE_BaseHero& victim = hero(ENUM_HeroClass::assault, place);
        victim.setUnitHealth(1'000'000);
        victim.weapon()->setWpnRange(1.f);
        return victim;
    }
};

TEST_F(EnemyTest, EveryEnemyWalksToTheHQHurtsItPaysOnceAndLeavesNothing) {
    GE_DovaVoduHQ& hq = *units().getHQ();
    // If the templates failed to load, the loop would run over nothing and pass. This stops the
    // test instead.
    ASSERT_GE(rankAndFile().size(), 30u);
    for (const std::string& name : rankAndFile()) {
        SCOPED_TRACE(name);
        // Clears the harm done in the round before, as the wait below takes lost health for this
        // attacker's work.
        hq.heal(1.f);
        const int objectsBefore = engine::scene().objectCount();
        int due = money();
        const Ref<GE_BaseEnemy> attacker = &enemy(name);
        // Starting from waypoint 1 shortens the walk to the HQ.
        attacker->jumptoWP(1);
        due += attacker->killMoney;
        // This enemy does not fight. It has to reach the HQ and threaten it, yet after 25 seconds
        // the health must stand at exactly 1000, neither lowered nor raised.
        if (dynamic_cast<GE_DrCod*>(attacker.get())) {
            hq.setCurrentHealth(1000);
            wait(25.f);
            EXPECT_TRUE(attacker->isThreateningHQ());
            EXPECT_EQ(hq.getHealth(), 1000.f);
        } else {
            EXPECT_TRUE(waitUntil([&] { return healthLost(hq) > 0.f; }, 60.f));
        }

        // An attacker that died in its own attack is already gone, and the Ref is false. Its
        // killMoney is part of the sum due all the same.
        if (attacker) kill(*attacker);
        ASSERT_TRUE(waitUntil([&] { return !attacker; }));
        // The list is read again on each pass, because a death changes it and may add more
        // offspring, whose pay is then due as well.
        while (!units().getEnemies().empty()) {
            const Ref<GE_BaseEnemy> offspring = dynamic_cast<GE_BaseEnemy*>(units().getEnemies().front().get());
            due += offspring->killMoney;
            kill(*offspring);
            ASSERT_TRUE(waitUntil([&] { return !offspring; }));
        }
        EXPECT_EQ(money(), due);
        // Debris needs some seconds to go. The count may also end lower than before, since remains
        // of the previous round can vanish in the meantime.
        EXPECT_TRUE(waitUntil([&] { return engine::scene().objectCount() <= objectsBefore; }, 12.f));
    }
}

TEST_F(EnemyTest, EveryFighterHurtsAHeroInItsWay) {
    GE_BaseHero& victim = bait({600.f, 0.f, -440.f});
    for (const std::string& name : rankAndFile()) {
        SCOPED_TRACE(name);
        // The attacker appears 80 and 60 units off along the two axes, so 100 from the bait.
        const Ref<GE_BaseEnemy> attacker = &enemy(name, Vec3(680.f, 0.f, -500.f));
        // sentientEntrails is a GE_Exploder by class but hurts heroes without blowing up, so it is
        // tested with the fighters.
        const bool isExploder = dynamic_cast<GE_Exploder*>(attacker.get()) && name != "sentientEntrails";
        if (!isExploder && name != "drCod") {
            // The high aggression and the forced refresh make the enemy take up the bait, without
            // waiting for its own next look around.
            attacker->heroAggression = 100.f;
            attacker->waypointIndex = 1;
            attacker->forceNearTargetsRefresh();
            victim.heal(1.f);
            EXPECT_TRUE(waitUntil([&] { return healthLost(victim) > 0.f; }, 15.f));
        }
        // Removes the attacker without a kill, and the wait gives its shots and effects time to
        // end before the next one appears.
        attacker->destruct();
        wait(4.f);
    }
}

TEST_F(EnemyTest, AggressionIsABudgetOfSecondsSpentStandingStill) {
    tower(towerArchType::shieldEmitter, {800.f, 0.f, -400.f}).setUnitHealth(1'000'000);
    GE_BaseEnemy& crab = enemy("kaiserCrab");
    crab.towerAggression = 4.f;
    // The budget starts to shrink when the crab stops for the tower, so the position taken next is
    // where it stands and fights.
    ASSERT_TRUE(waitUntil([&] { return crab.towerAggression < 4.f; }));
    const Vec3 stand = crab.position();
    // Three of the four seconds pass and the crab must still be near its stand. After nine more
    // the budget is long spent, leaving it some eight seconds to walk over 150 units.
    wait(3.f);
    EXPECT_THAT(crab.position(), IsNear(stand, 25.f));
    wait(9.f);
    EXPECT_LT(crab.x(), stand.x - 150.f);
}

TEST_F(EnemyTest, AHeroDrawsAnEnemyFromTheHQOnlyBeyondItsTemper) {
    GE_BaseEnemy& crab = enemy("kaiserCrab", hqPlace + Vec3(150.f, 0.f, 0.f));
    GE_BaseHero& nuisance = bait(crab.position() + Vec3(60.f, 0.f, 60.f));
    crab.temper = 30.f;
    crab.setHQMode();
    step();
    // Temper is a share of the maximum health in percent. A loss of 20 is below 30 and the crab
    // stays with the HQ; another 15 make 35 and it turns on the hero.
    crab.dealDamage(crab.maxHealth() * 0.2f, dmgType::special, &nuisance);
    EXPECT_FALSE(crab.isThreateningHero());
    crab.dealDamage(crab.maxHealth() * 0.15f, dmgType::special, &nuisance);
    EXPECT_TRUE(crab.isThreateningHero());
    // The anger wears off: after about five seconds the crab aims at the HQ again.
    wait(5.2f);
    EXPECT_TRUE(crab.isTargeting(units().getHQ()));
}

TEST_F(EnemyTest, AnEnemyWithAnEmptyPathGoesFeral) {
    GE_BaseEnemy& stray = enemy("deathCod");
    // The path is held by a shared pointer, so the enemy gets a new empty one and the path that
    // others may share stays as it is.
    stray.waypoints = std::make_shared<std::vector<GE_PathWayPoint>>();
    stray.jumptoWP(0);
    step();
    EXPECT_EQ(stray.objective(), GE_BaseEnemy::objectiveMode::goFeral);
}

TEST_F(EnemyTest, ADissolveThatLandsExactlyOnItsEndStillEnds) {
    const Ref<GE_BaseEnemy> ghost = units().spawnEnemyFromPrefab(engine::templates::define(R"(
        <template name="ghost" extends="deathCod">
          <GE_DeathCod useDissolveEffectOnDeath="true" dyingEffectSpeed="1" killMoney="10"/>
        </template>)"),
                                                                 0);
    const int before = money();
    kill(*ghost);
    // A sixteenth is exact in binary, so sixteen steps add up to exactly 1, the end of the
    // dissolve. Eight steps reach the middle: the ghost counts as dead but has not paid yet.
    step(8, 1.f / 16.f);
    EXPECT_TRUE(ghost->isDead());
    EXPECT_EQ(money(), before);
    // Eighteen steps have run after this, two beyond the end, so the ghost must be gone and its 10
    // paid.
    step(10, 1.f / 16.f);
    EXPECT_FALSE(ghost);
    EXPECT_EQ(money(), before + 10);
}

TEST_F(EnemyTest, WhatAnEnemyLeavesBehindCarriesOnFromWhereItDied) {
    for (const auto& [name, count] : {std::pair{"blobElder", 3u}, {"puffalin", 5u}}) {
        GE_BaseEnemy& parent = enemy(name);
        parent.jumptoWP(1);
        kill(parent);
        wait(2.f);
        ASSERT_EQ(units().getEnemies().size(), count) << name;
        // Loops over a copy, because destruct() takes units out of the list that is being walked.
        for (const auto& child : std::vector(units().getEnemies())) {
            // The children must appear around the place where their parent died and exactly at
            // ground height, not back at the start of the path.
            EXPECT_THAT(child->position(), IsNear({-100.f, 0.f, -500.f}, 300.f));
            EXPECT_EQ(child->y(), 0.f);
            child->destruct();
        }
    }
}

TEST_F(EnemyTest, HealersMendTheirFellowsButNotDuringAPause) {
    for (const char* healer : {"drCod", "fishTank"}) {
        GE_BaseUnit& medic = enemy(healer, Vec3(0.f));
        GE_BaseUnit& patient = enemy("ultraCod", Vec3(0.f, 0.f, 120.f));
        // Neither unit may walk off, so the patient stays 120 units from its healer.
        patient.canMove = medic.canMove = false;
        patient.setCurrentHealth(100);
        ASSERT_TRUE(waitUntil([&] { return patient.getHealth() > 100.f; })) << healer;
        // For drCod the healing alone is checked. Both units are removed so that they do not
        // disturb the round with the fishTank, which goes on to the pause.
        if (healer == std::string_view("drCod")) {
            medic.destruct();
            patient.destruct();
            continue;
        }
        // The health is read after two paused frames, so healing from before the pause does not
        // count. Thirty more frames must then change nothing.
        stepPaused(2);
        const float health = patient.getHealth();
        step(30);
        EXPECT_EQ(patient.getHealth(), health);
    }
}

TEST_F(EnemyTest, AClamIsArmouredUntilItOpensToFire) {
    GE_BaseUnit& clam = enemy("gunClam", Vec3(0.f));
    step();
    clam.dealDamage(100.f, dmgType::physical, nullptr);
    // The closed clam lets through a tenth: 100 physical damage costs it 10.
    EXPECT_NEAR(healthLost(clam), 10.f, 0.1f);
    GE_BaseHero& victim = bait({0.f, 0.f, 150.f});
    // A blow of 0 costs no health but names the hero as the attacker, which draws the clam's fire
    // to him.
    clam.dealDamage(0.f, dmgType::physical, &victim);
    ASSERT_TRUE(waitUntil([&] { return healthLost(victim) > 0.f; }));
    clam.dealDamage(100.f, dmgType::physical, nullptr);
    // The first blow took 10, so more than 75 of the second must have got through the open shell.
    EXPECT_GT(healthLost(clam), 85.f);
}

TEST_F(EnemyTest, EntrailsFeedOnHeroesUnlessCrippled) {
    const GE_BaseHero& victim = bait({});
    GE_BaseUnit& entrails = enemy("sentientEntrails", Vec3(300.f, 0.f, 0.f));
    entrails.canMove = false;
    // Lowering the health leaves room for the gain that is measured below.
    entrails.setCurrentHealth(1000);
    step();
    entrails.forceNearTargetsRefresh();
    wait(1.f);
    // Within one second the victim loses about 60 and the entrails gain 3 percent of their maximum
    // health.
    EXPECT_NEAR(healthLost(victim), 60.f, 3.f);
    EXPECT_NEAR(entrails.getHealth(), 1000.f + 0.03f * entrails.maxHealth(), 10.f);

    // Crippled for five seconds, so the one second measured below lies wholly within that time.
    entrails.cripple(5.f, 0.f);
    const float spared = victim.getHealth();
    wait(1.f);
    EXPECT_EQ(victim.getHealth(), spared);
}

TEST_F(EnemyTest, AGhostBotSharesItsShotsOut) {
    // Three baits stand 150 units away in different directions, so firing at a single target
    // cannot hurt them all.
    const std::array victims{&bait({150.f, 0.f, 0.f}), &bait({-150.f, 0.f, 0.f}), &bait({0.f, 0.f, 150.f})};
    enemy("ghostBot", Vec3(0.f)).canMove = false;
    const auto isHurt = [](const GE_BaseUnit* victim) { return healthLost(*victim) > 0.f; };
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(victims, isHurt); }, 12.f));
}

TEST_F(EnemyTest, ASkullSpitsBothEyesAtOnce) {
    bait({200.f, 0.f, 0.f});
    enemy("flyingSkull", Vec3(0.f)).canMove = false;
    const auto eyes = [] { return engine::scene().findAll<GE_Grenade>().size(); };
    wait(7.f);
    EXPECT_EQ(eyes(), 0u);
    // The wait ends on the first frame with an eye in the air, so finding two shows that they left
    // together.
    ASSERT_TRUE(waitUntil([&] { return eyes() > 0; }, 8.f));
    EXPECT_EQ(eyes(), 2u);
}

TEST_F(EnemyTest, AChairRunsOnceItIsHit) {
    GE_BaseUnit& chair = enemy("chairBot");
    const float amble = chair.topSpeed();
    chair.dealDamageByType(1.f, 1.f, 1.f, nullptr);
    // One point of each damage is enough to triple the top speed for good measure of its flight.
    EXPECT_EQ(chair.topSpeed(), 3.f * amble);
}

TEST_F(EnemyTest, ACultistCloaksItsPackAndLetsGoOfItsField) {
    GE_BaseUnit& onShow = enemy("cultist", Vec3(700.f, 0.f, 500.f));
    // A cultist marked as shown in the UI must not spawn a field, which is why one field is
    // expected for two cultists.
    onShow.isInUI = true;
    enemy("cultist", Vec3(0.f)).canMove = false;
    const GE_BaseUnit& follower = dummy({100.f, 0.f, 0.f});
    wait(17.f);
    EXPECT_TRUE(follower.isCloaked());
    EXPECT_EQ(engine::scene().findAll<GE_DynamicForce_ConstantField>().size(), 1u);

    // The cloak has run out 26 seconds after the start, and the follower is visible again.
    wait(9.f);
    EXPECT_FALSE(follower.isCloaked());
    const Vec3 elsewhere{-500.f, 0.f, 300.f};
    // If one of these spawns hands out the cultist's former field again, it must stay at the new
    // place, have the full radius of 310 and start from a small scale, and not follow its old
    // owner.
    for (int i = 0; i < 12; ++i)
        GE_GameMap::instance->spawnConstantFieldAtLocation(elsewhere, nullptr, ENUM_FieldType::cloak);
    step();
    for (const auto* field : engine::scene().findAll<GE_DynamicForce_ConstantField>()) {
        EXPECT_THAT(field->position(), IsNear(elsewhere));
        EXPECT_EQ(field->radius(), 310.f);
        EXPECT_LT(field->object().localScale().x, 3.f);
    }
}

TEST(SwingTurns, TurnAsTheirEulerAnglesSay) {
    const std::pair<Vec3, Vec3> swings[] = {{Vec3(-25.f, 0.f, 0.f), {35.f, 25.f, 25.f}},
                                            {Vec3(-13.f, 305.f, 0.f), {35.f, 25.f, 25.f}},
                                            {Vec3(350.f, 55.f, 359.f), {35.f, 25.f, 25.f}},
                                            {Vec3(65.f, 235.f, 180.f), {35.f, 25.f, 25.f}},
                                            {Vec3(0.f), {4.f, -3.f, -3.f}},
                                            {Vec3(0.f), {0.f, -11.f, -8.f}}};
    for (const auto& [rest, reach] : swings) {
        const SwingTurns turns(rest, reach);
        // Sweeps the whole swing in steps of a hundredth. For the first pair, a swing of 0.5 means
        // the angles (-25 + 17.5, 12.5, 12.5), that is (-7.5, 12.5, 12.5).
        for (float swing = -1.f; swing <= 1.f; swing += 0.01f)
            // A tenth of a degree, as far as the eye can tell.
            ASSERT_LT(engine::angleBetween(glm::normalize(turns.at(swing)), engine::fromEuler(rest + reach * swing)),
                      0.1f)
                << rest.y << " " << reach.x << " " << swing;
    }
}

// Each part takes the ripple's turn in the world, whatever the turns of the parts above it.
TEST_F(EnemyTest, AShanktopusRipplesItsArmsFromTheirStart) {
    GE_BaseEnemy& octopus = enemy("shanktopus", Vec3(0.f));
    octopus.canMove = false;
    step();
    std::vector<std::pair<const GE_ShanktopusArm*, SwingTurns>> arms;
    // The arms' angles are read at the start, before the ripple is compared, and the swing is
    // centred 25 degrees below them on the x axis.
    for (const GE_ShanktopusArm* arm : octopus.object().findAllInChildren<GE_ShanktopusArm>())
        arms.emplace_back(arm, SwingTurns(arm->object().eulerAngles() + Vec3(-25.f, 0.f, 0.f), {35.f, 25.f, 25.f}));
    ASSERT_EQ(arms.size(), 4u);
    wait(1.5f);
    for (const auto& [arm, ripple] : arms)
        for (int part = 0; part < 4; ++part) {
            SCOPED_TRACE(arm->name() + "_" + std::to_string(part));
            const SceneObject* joint = arm->object().findNamed(arm->name() + "_" + std::to_string(part));
            ASSERT_TRUE(joint);
            // Starts far above the limit, so a joint that fits no swing fails.
            float nearest = 1.f;
            // The phase of the ripple is not known here, so the sweep looks for the swing closest
            // to the joint's rotation. A step turns x by 35 * 0.0005 = 0.0175 degrees, well within
            // the limit. The quaternions are subtracted directly, so their signs must agree as
            // well.
            for (float swing = -1.f; swing <= 1.f; swing += 0.0005f)
                nearest = std::min(nearest, glm::length(glm::normalize(ripple.at(swing)) - joint->rotation()));
            EXPECT_LT(nearest, 1e-3f);
        }
}

}  // namespace
