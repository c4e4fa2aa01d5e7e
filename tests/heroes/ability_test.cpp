/*
 * Puts hero abilities to use in a small staged fight and checks that they show, take effect and
 * cool down. The table cases holds a row for each listed ability, and EveryAbility plays the rows
 * along one path: stage() builds the scene, use() fires the ability at the point for its aim, and
 * the row's two checks are polled while game time runs. A second test compares the table with the
 * abilities that the classes list. The tests after it set up their own heroes for failed targets,
 * armour, rank, duration and abilities kept off the lists.
 */
#include <limits>

#include "data/assets.hpp"
#include "enemies/forces/blast_wave.hpp"
#include "enemies/forces/constant_field.hpp"
#include "enemies/forces/sat_cannon.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "enemies/projectiles/missile.hpp"
#include "enemies/projectiles/mortar_shell.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heroes/classes/scientist_tentacle.hpp"
#include "heroes/hero_fixture.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/vehicles/chopper.hpp"
#include "units/vehicles/defender_mine.hpp"

namespace {

/// A hero whose own gun reaches nothing, with a wounded friend, a battered tower and an enemy around it.
struct Scene {
    GE_BaseHero& hero;
    GE_BaseHero& ally;
    GE_BaseTower& tower;
    GE_BaseEnemy& enemy;
};

enum class Aim { none, enemy, ally, tower, ground };
// A point clear of the staged units, about 370 from the tower and 400 from the hero, where mines
// are laid and the jetpack lands.
constexpr Vec3 openGround{-200.f, 0.f, 350.f};

struct Case {
    std::string_view key;
    ENUM_HeroClass heroClass;
    // In seconds of game time, counted from the use and not from the end of the effect.
    float cooldown;
    Aim aim;
    /// Both must come true soon after the use.
    bool (*isShown)(Scene&);
    // Polled until it returns true, and free to change the scene: some rows move the enemy, widen
    // the gun's reach or strike a blow to bring the effect out.
    bool (*hasWorked)(Scene&);
};

template <class Component>
bool shows(Scene&) {
    return !HeroTest::onMap<Component>().empty();
}

bool showsIcon(Scene&) {
    return GE_GameMap::instance->object().findNamed("gameSprite_gAffectorPos") ||
           GE_GameMap::instance->object().findNamed("gameSprite_gAffectorNeg");
}

bool showsNamed(std::string_view name) {
    // The search for active objects matters here: an effect that exists but is switched off must
    // not count as shown.
    return GE_GameMap::instance->object().findNamed(name, engine::Search::activeOnly) != nullptr;
}

bool wearsStealth(Scene& s) {
    const SceneObject& head = *s.hero.object().findNamed("m_suit_head", engine::Search::activeOnly);
    return head.get<engine::MeshRenderer>()->sharedMaterial() == BRAXOAssets::instance->mat_stealth;
}

// The amount is a template argument so that each threshold is a plain function that a row can
// point to. It is a lower bound, as more damage may land before the poll.
template <int amount>
bool hurtsBy(Scene& s) {
    return HeroTest::damageTo(s.enemy) >= static_cast<float>(amount);
}

bool isRepaired(Scene& s) {
    return s.tower.getHealthP() == 1.f;
}

constexpr auto wave = shows<GE_DynamicForce_BlastWave>;
constexpr auto field = shows<GE_DynamicForce_ConstantField>;
constexpr auto bombs = shows<GE_MortarShell>;

// All at rank 1.
const Case cases[] = {
    {"remoteRepair", engineer, 24, Aim::tower, isRepaired, isRepaired},
    {"repairWave", engineer, 30, Aim::none, wave, isRepaired},
    {"shieldDeploy", engineer, 20, Aim::ally, [](Scene&) { return showsNamed("fx_basicShield"); },
     [](Scene& s) { return s.ally.hasShield(); }},
    {"shieldWave", engineer, 45, Aim::none, wave, [](Scene& s) { return s.ally.hasShield() && s.tower.hasShield(); }},
    {"ultratower", engineer, 30, Aim::tower, showsIcon,
     [](Scene& s) { return s.tower.arbitraryDynamicDMGBonusMultipier > 0.79f; }},
    {"shockWave", assault, 60, Aim::none, wave, [](Scene& s) { return hurtsBy<4300>(s) && s.enemy.hasSlowEffect(); }},
    {"berserk", assault, 75, Aim::none, showsIcon, [](Scene& s) { return s.hero.moveSpeedMultiplyer() == 1.7f; }},
    {"rebounder", assault, 90, Aim::none, [](Scene&) { return showsNamed("fx_fluxReverser"); },
     [](Scene& s) {
         // This check strikes the blow itself: half of the 100 gets through, and only then is the
         // enemy's loss looked at, which has to include what was thrown back.
         return HeroTest::costOfHit(s.hero, 100.f, dmgType::special, &s.enemy) == 50.f && hurtsBy<698>(s);
     }},
    {"healWave", assault, 20, Aim::none, wave, [](Scene& s) { return s.ally.getHealthP() == 1.f; }},
    {"berserkWave", assault, 110, Aim::none, wave, [](Scene& s) { return s.ally.moveSpeedMultiplyer() == 1.7f; }},
    {"satCannon", recon, 105, Aim::enemy, shows<GE_DynamicForce_SatCannon>, hurtsBy<7000>},
    {"airSupport", recon, 180, Aim::none, shows<GE_HCChopper>, hurtsBy<500>},
    {"cloak", recon, 45, Aim::none, wearsStealth, [](Scene& s) { return !s.hero.isValidAggressionTarget(); }},
    {"automark", recon, 100, Aim::none, showsIcon,
     [](Scene& s) {
         // The stage leaves the gun without reach; 700 takes in the enemy at 300. The mark may
         // follow on a later poll.
         s.hero.weapon()->setWpnRange(700.f);
         return s.enemy.isMarked();
     }},
    {"markEnemy", recon, 60, Aim::enemy,
     [](Scene&) { return UI_Screen_Gameplay::instance->object().findNamed("screenHUD_enemyMark") != nullptr; },
     [](Scene& s) { return s.enemy.isMarked(); }},
    {"cloakingField", recon, 45, Aim::ally, field, [](Scene& s) { return s.ally.isCloaked(); }},
    {"jetpack", rocketeer, 10, Aim::ground,
     [](Scene& s) { return s.hero.hitPoint().y > 150.f && !s.hero.isValidAggressionTarget(); },
     [](Scene& s) { return distance(s.hero.position(), openGround) < 25.f && s.hero.hitPoint().y < 80.f; }},
    {"superStrike", rocketeer, 60, Aim::enemy, shows<GE_LongRangeMissile>, hurtsBy<12000>},
    {"rocketHell", rocketeer, 120, Aim::none, shows<GE_LongRangeMissile>, hurtsBy<30000>},
    {"defenderDrone", rocketeer, 100, Aim::ally, shows<GE_DefenderMine>,
     [](Scene& s) {
         // A hit of 0 costs the ally nothing but names the enemy as its source, which gives the
         // mine cause to strike.
         s.ally.dealDamage(0.f, dmgType::physical, &s.enemy);
         return hurtsBy<1>(s);
     }},
    {"cripplingBlast", saboteur, 90, Aim::none, wave,
     [](Scene& s) { return s.enemy.hasCrippleEffect() && s.enemy.hasSlowEffect(); }},
    {"disruptionField", saboteur, 80, Aim::enemy, field, [](Scene& s) { return s.enemy.hasSlowEffect(); }},
    {"ruin", saboteur, 180, Aim::enemy, showsIcon,
     [](Scene& s) { return HeroTest::costOfHit(s.enemy, 1000.f) == 1200.f; }},
    {"landmine", saboteur, 60, Aim::ground, shows<GE_LandMine>,
     [](Scene& s) {
         // Puts the enemy on the spot where the mine was laid, again on each poll, so it is back
         // there if something moved it.
         s.enemy.object().setPosition(openGround);
         return hurtsBy<13900>(s);
     }},
    {"firemine", saboteur, 60, Aim::ground, shows<GE_LandMine>,
     [](Scene& s) {
         s.enemy.object().setPosition(openGround);
         return hurtsBy<13900>(s);
     }},
    {"deathpocalypse", bombardier, 180, Aim::enemy, bombs, hurtsBy<10000>},
    {"electrobomb", bombardier, 120, Aim::enemy, bombs, hurtsBy<3000>},
    {"firebomb", bombardier, 120, Aim::enemy, bombs, hurtsBy<3000>},
    {"fragbomb", bombardier, 120, Aim::enemy, bombs, hurtsBy<3000>},
    {"antirealityBlast", scientist, 60, Aim::none, wave,
     [](Scene& s) { return hurtsBy<1>(s) || s.enemy.hasSlowEffect(); }},
    {"badPotion", scientist, 440, Aim::none, shows<GE_ScientistTentacle>, hurtsBy<5000>},
    {"clone", scientist, 240, Aim::none, [](Scene&) { return HeroTest::onMap<GE_BaseHero>().size() == 3; },
     hurtsBy<200>},
    {"quantumField", scientist, 320, Aim::enemy, field, hurtsBy<20000>},
};

class EveryAbility : public HeroTest, public testing::WithParamInterface<Case> {
protected:
    // Sets both heroes' guns to a range of 0 so that harm to the enemy does not come from their
    // ordinary fire, and wounds the ally and the tower so that healing and repair have something
    // to restore.
    static Scene stage(const Case& row) {
        Scene s{hero(row.heroClass, {}, {.skills = {{std::string(row.key), 1}}}), hero(assault, {0.f, 0.f, -260.f}),
                tower(towerArchType::gatling, {-330.f, 0.f, 0.f}), dummy({300.f, 0.f, 0.f})};
        s.hero.weapon()->setWpnRange(0.f);
        s.ally.weapon()->setWpnRange(0.f);
        setHealth(s.ally, 0.6f);
        setHealth(s.tower, 0.3f);
        return s;
    }

    static Vec3 pointFor(Aim aim, const Scene& s) {
        switch (aim) {
        case Aim::enemy: return s.enemy.position();
        case Aim::ally: return s.ally.position();
        case Aim::tower: return s.tower.position();
        default: return openGround;
        }
    }
};

TEST_P(EveryAbility, ShowsItselfTakesEffectAndCoolsDown) {
    const Case& row = GetParam();
    Scene s = stage(row);
    step(10);
    // Without this, a sign already on the map after the staging could pass for the ability's own.
    ASSERT_FALSE(row.isShown(s));

    const double usedAt = engine::clock::gameTime();
    GE_BaseActiveAbility& ability = use(s.hero, pointFor(row.aim, s));
    EXPECT_EQ(ability.requiresTarget, row.aim != Aim::none);
    // The timer runs from 0 at the use to 1 when ready, and prepEffect() must refuse in between.
    EXPECT_EQ(ability.timerP(), 0.f);
    EXPECT_FALSE(ability.prepEffect());
    EXPECT_TRUE(waitUntil([&] { return row.isShown(s); }, 3.f));
    EXPECT_TRUE(waitUntil([&] { return row.hasWorked(s); }, 12.f));

    s.enemy.destruct();
    while (ability.timerP() < 1.f && engine::clock::gameTime() - usedAt < 500.) step(1, 0.09f);
    // The loop above gives up after 500 seconds, beyond the longest cooldown of 440, so a stuck
    // timer fails here instead of hanging. The 0.5 covers steps of 0.09. For the jetpack's
    // cooldown of 10, both checks must pass within about 10.5 seconds, or the measured time is
    // already too long.
    EXPECT_NEAR(engine::clock::gameTime() - usedAt, row.cooldown, 0.5);
    EXPECT_TRUE(ability.prepEffect());
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryAbility, testing::ValuesIn(cases), byKey);

TEST(Abilities, AreAllInTheTable) {
    // A new ability without a row fails here, and so does a key with two rows. A row for an
    // ability that no class lists goes unnoticed.
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        for (const AbilityKind& kind : abilitiesOf(heroClass))
            EXPECT_EQ(std::ranges::count(cases, kind.key, &Case::key), 1) << kind.key;
    }
}

TEST_F(HeroTest, AnAbilityWithoutATargetSaysSoAndSpendsNothing) {
    const Vec3 nowhere{700.f, 0.f, 500.f};
    const Vec3 occupied = tower(towerArchType::gatling, {-500.f, 0.f, 0.f}).position();
    const struct {
        const char* key;
        ENUM_HeroClass heroClass;
        Vec3 point;
        const char* message;
    } failures[] = {{"ultratower", engineer, nowhere, "NO TOWER FOUND"},
                    {"markEnemy", recon, nowhere, "NO TARGET FOUND"},
                    {"defenderDrone", rocketeer, nowhere, "no target found"},
                    {"landmine", saboteur, occupied, "invalid location"},
                    {"jetpack", rocketeer, occupied, "invalid location"}};
    for (const auto& row : failures) {
        SCOPED_TRACE(row.key);
        GE_BaseHero& soldier = hero(row.heroClass, {}, {.skills = {{row.key, 1}}});
        // Prepared first, so that the flag checked below has to be cleared by the failed use and
        // was not merely left unset.
        soldier.getActiveAbilities().front()->prepEffect();
        const GE_BaseActiveAbility& ability = use(soldier, row.point);
        // Still 1: a failed use leaves the ability ready and starts no cooldown.
        EXPECT_EQ(ability.timerP(), 1.f);
        EXPECT_FALSE(ability.activeEffectIsPrepped);
        EXPECT_TRUE(logged(row.message));
    }
}

TEST_F(HeroTest, ArmourScalesCooldownsOnceAndLeavesTheDefaultAlone) {
    const auto record = recruit(
        assault, {.skills = {{"berserk", 1}, {"shockWave", 1}, {"healWave", 1}}, .armour = "assaultArmour_tactical"});
    deploy(record);
    // The same record is deployed twice: if the armour changed the shared default, the second hero
    // would get 75 * 0.75 * 0.75 = 42.1875 and not 56.25.
    GE_BaseHero& again = deploy(record, {200.f, 0.f, 0.f});
    ASSERT_EQ(again.getActiveAbilities().size(), 2u);
    EXPECT_FLOAT_EQ(again.getActiveAbilities()[0]->cooloffDuration(), 75.f * 0.75f);
    EXPECT_EQ(again.getActiveAbilities()[1]->cooloffDuration(), 60.f);

    again.getActiveAbilities()[1]->executeActiveEffect({}, {});
    const auto& shock = *onMap<GE_DynamicForce_BlastWave>().at(0);
    EXPECT_FLOAT_EQ(shock.blastRadiusMax, 700.f * 1.3f);
    EXPECT_FLOAT_EQ(shock.effectDuration, 7.f * 1.2f);
}

TEST_F(HeroTest, AFieldLastsByRankAndOnlyTheQuantumAndCloakingFieldsTakeTheRank) {
    constexpr int rank = 3;
    using enum ENUM_FieldType;
    const struct {
        const char* key;
        ENUM_HeroClass heroClass;
        ENUM_FieldType kind;
        float lifespan;
        int fieldRank;
    } rows[] = {{"quantumField", scientist, quantum, 9.f + 4.f * rank, rank},
                {"cloakingField", recon, cloak, 15.f + 2.f * rank, rank},
                // The disruption field keeps the rank of the pooled field, which nothing of it reads.
                {"disruptionField", saboteur, disruption, 15.f + 7.f * rank, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        GE_BaseHero& soldier = hero(row.heroClass, {}, {.skills = {{row.key, rank}}});
        soldier.skillDurationModifier = 1.5f;
        use(soldier, openGround);
        const std::vector fields = onMap<GE_DynamicForce_ConstantField>();
        // Searched by kind, as fields from the rows before may still be on the map.
        const auto placed = std::ranges::find(fields, row.kind, &GE_DynamicForce_ConstantField::fieldType);
        ASSERT_NE(placed, fields.end());
        // At rank 3 the quantum field lasts (9 + 12) * 1.5 = 31.5, the disruption field (15 + 21)
        // * 1.5 = 54.
        EXPECT_FLOAT_EQ((*placed)->lifeSpan, row.lifespan * 1.5f);
        EXPECT_EQ((*placed)->fieldRank, row.fieldRank);
    }
}

TEST_F(HeroTest, OnlyAWaveWithALastingEffectStretchesItByTheHerosModifier) {
    // A modifier that no armour gives, so that any use of it on a wave without a duration shows.
    constexpr float endless = std::numeric_limits<float>::infinity();
    const struct {
        const char* key;
        ENUM_HeroClass heroClass;
        float modifier;
        float duration;
    } rows[] = {{"healWave", assault, endless, 0.f},
                {"repairWave", engineer, endless, 0.f},
                {"shieldWave", engineer, 1.5f, (10.f + 2.f) * 1.5f},
                {"cripplingBlast", saboteur, 1.5f, (8.f + 1.f) * 1.5f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        GE_BaseHero& soldier = hero(row.heroClass, {}, {.skills = {{row.key, 1}}});
        soldier.skillDurationModifier = row.modifier;
        use(soldier);
        const std::vector waves = onMap<GE_DynamicForce_BlastWave>();
        ASSERT_FALSE(waves.empty());
        // Infinity times a duration of 0 is NaN, which equals nothing, so a healing or repair wave
        // that multiplied by the modifier could not pass. The shield wave gives 12 * 1.5 = 18
        // exactly.
        EXPECT_EQ(waves.back()->effectDuration, row.duration);
    }
}

TEST_F(HeroTest, TheScientistGetsHisHeadBack) {
    GE_BaseHero& soldier = hero(scientist, {}, {.skills = {{"badPotion", 1}}});
    const SceneObject& head = *soldier.object().findNamed("m_suit_head");
    use(soldier);
    // The tentacles are still out at 27 seconds and gone at 32, so the effect has to end between
    // the two.
    wait(27.f);
    EXPECT_EQ(onMap<GE_ScientistTentacle>().size(), 3u);
    EXPECT_LT(head.localScale().x, 0.01f);
    wait(5.f);
    EXPECT_TRUE(onMap<GE_ScientistTentacle>().empty());
    EXPECT_EQ(head.localScale(), Vec3(1.f));
}

TEST_F(HeroTest, UnlistedAbilitiesWorkWhenMadeDirectly) {
    GE_BaseHero& soldier = hero(saboteur);
    const GE_BaseEnemy& enemy = dummy({300.f, 0.f, 0.f});
    for (const AbilityKind& kind : unlistedAbilities()) {
        // The lookup by name must not find them, so each is made from its kind and added by hand;
        // back() is the one just added.
        EXPECT_FALSE(GE_GameData::getActiveAbilityByName(kind.key, false));
        soldier.addHeroAbility(kind.make(), 1);
        soldier.getActiveAbilities().back()->executeActiveEffect({}, {});
    }
    wait(2.f);
    EXPECT_TRUE(enemy.getAffectorNamed("hacked"));
    EXPECT_EQ(units().getHCIVehicles().size(), 1u);
}

}  // namespace
