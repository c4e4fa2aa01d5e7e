/*
 * Mounts weapons described by small templates on a dummy, fires them and compares the health their
 * targets lose, the rounds left or the prices shown. Most tests call mount, which defines a
 * template from the given attributes and leaves the wielder in owner and the template in prefab,
 * both replaced by the next call. Rounds then leave either through fire, which obeys rate,
 * magazine and reload, or through dischargeRound, which releases one at once. Critical hits are
 * switched off in the templates so that losses come out as exact numbers.
 */
#include <fmt/core.h>

#include <set>

#include "battle/game_map.hpp"
#include "enemies/enemy.hpp"
#include "enemies/projectiles/projectile.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/hero.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"
#include "units/weapons/special_weapons.hpp"

namespace {

class WeaponTest : public ArenaTest {
protected:
    /// In the hands of a dummy at the origin that never attacks by itself.
    GE_BaseWeapon& mount(std::string_view attributes, std::string_view kind = "GE_BaseWeapon") {
        // The counter gives each weapon of a test a template name of its own, gun1, gun2 and so
        // on. The muzzle attribute refers to the child object of that name.
        prefab = engine::templates::define(fmt::format(
            R"(<template name="gun{}"><{} muzzleFlashes="@muzzle" criticlChance="0" {}/><object name="muzzle"/></template>)",
            ++_gunCount, kind, attributes));
        owner = &dummy({});
        owner->setEnabled(false);
        return *owner->setWeaponFromPrefab(prefab, nullptr);
    }

    void fireFor(float seconds, GE_BaseWeapon& gun, GE_BaseUnit& target) {
        // Fire is asked for in every frame, at 60 frames a second: 2.5 seconds make 150 calls.
        // Rounding keeps a product that falls just short of a whole number from losing a frame.
        for (int frame = 0; frame < engine::roundToInt(seconds * 60.f); ++frame) {
            gun.fire(&target);
            step();
        }
    }

    GE_BaseUnit* owner = nullptr;
    /// The template of the last weapon mounted.
    const engine::Template* prefab = nullptr;

private:
    int _gunCount = 0;
};

TEST_F(WeaponTest, FiresItsMagazineReloadsAndTopsUpAtRest) {
    GE_BaseWeapon& gun = mount(R"(physicalDamage="10" roundsPerSec="5" magSize="4" reloadTime="2")");
    GE_BaseUnit& target = dummy({});
    // Four rounds at 5 a second are gone in under a second, and the 2 second reload is still
    // running at the end: 4 * 10 = 40.
    fireFor(2.5f, gun, target);
    EXPECT_EQ(healthLost(target), 40.f);
    EXPECT_TRUE(gun.isReloading());
    // The reload ends within this stretch and two more rounds leave, which brings the loss to 60
    // and leaves 2 of 4 in the magazine.
    fireFor(0.8f, gun, target);
    EXPECT_EQ(healthLost(target), 60.f);

    const auto rest = [&](int frames) {
        while (frames-- > 0) gun.idle();
    };
    // The scene does not step here, so calls to idle alone drive the top-up. It has not come after
    // 110 calls, but has after 170.
    rest(110);
    EXPECT_EQ(gun.magRemaining(), 2.f);
    rest(60);
    EXPECT_EQ(gun.magRemaining(), 4.f);
}

TEST_F(WeaponTest, AFrameReleasesAtMostThreeRoundsForOneOfTheMagazine) {
    GE_BaseWeapon& gun = mount(R"(physicalDamage="10" roundsPerSec="330" magSize="50")");
    GE_BaseUnit& target = dummy({});
    // At 60 frames a second, 330 rounds a second would be 5.5 in this frame. The cap lets out
    // three, 3 * 10 = 30, and the magazine pays for one.
    gun.fire(&target);
    EXPECT_EQ(healthLost(target), 30.f);
    EXPECT_EQ(gun.magRemaining(), 49.f);
}

TEST_F(WeaponTest, ACriticalHitTriplesAndFromHidingQuintuples) {
    GE_BaseWeapon& gun = mount(R"(physicalDamage="10")");
    GE_BaseUnit& target = dummy({});
    // Added to the template's chance of 0, this makes each hit critical: 10 * 3 = 30, then 10 * 5
    // = 50 from hiding, 80 together.
    gun.criticlChanceBonus = 1.f;
    gun.dischargeRound(&target);
    EXPECT_EQ(healthLost(target), 30.f);
    owner->goInvisible(1.f);
    gun.dischargeRound(&target);
    EXPECT_EQ(healthLost(target), 80.f);
}

TEST_F(WeaponTest, OnlyTheFirstProjectileCarriesTheFlatBonus) {
    GE_BaseWeapon& gun =
        mount(R"(fireDamage="60" weaponType="launcher" projectilePrefab="projectile_rocket" projectileNum="3")");
    gun.setDMGBonusMultiplierBase(1.f);
    gun.addBonusDMG(30.f);
    gun.dischargeRound(&dummy({500.f, 0.f, 0.f}));
    std::vector<Vec3> damages;
    for (const auto* shot : engine::scene().findAll<GE_BaseProjectile>())
        damages.emplace_back(shot->dmgPhysical, shot->dmgEnergy, shot->dmgFire);
    // The bonus of 1 doubles the fire damage to 120, or 40 for each of three projectiles. The flat
    // 30 doubles to 60 and is spread over three types, 20 each, on the first shot alone. The match
    // is ordered, so the search must return the shots as they were fired.
    EXPECT_THAT(damages, testing::ElementsAre(Vec3(20, 20, 60), Vec3(0, 0, 40), Vec3(0, 0, 40)));
}

TEST_F(WeaponTest, ShowsItsDamagePerSecondAndPricesAliveOrOnlyInspected) {
    // In the last row a coin override of 0 counts as a price, not as one left unset.
    const struct {
        const char* attributes;
        float dps;
        int coins, gems;
    } cases[] = {
        {R"(physicalDamage="10" magSize="10" roundsPerSec="5" reloadTime="2" qualityTier="1")", 26.f, 6763, 0},
        {R"(physicalDamage="10" magSize="0.5" roundsPerSec="5" reloadTime="2" qualityTier="3")", 3.f, 6769, 1},
        {R"(fireDamage="40" projectilePrefab="projectile_disruptorBall" qualityTier="4")", 29.f, 7098, 1},
        {R"(energyDamage="5000" qualityTier="6")", 3000.f, 105375, 2},
        {R"(energyDamage="5000" coinCostOverride="0" gemCostOverride="9")", 3000.f, 0, 9},
    };
    for (const auto& [attributes, dps, coins, gems] : cases) {
        SCOPED_TRACE(attributes);
        const GE_BaseWeapon& gun = mount(attributes);
        // The bot prices the shop's weapons by their templates alone, which never start.
        const GE_BaseWeapon* inspected = prefab->get<GE_BaseWeapon>();
        // Mounting has just replaced prefab, so both pointers stand for the same weapon and must
        // agree.
        for (const GE_BaseWeapon* weapon : {&gun, inspected}) {
            EXPECT_EQ(weapon->dps(), dps);
            EXPECT_EQ(weapon->calculateCoinCost(), coins);
            EXPECT_EQ(weapon->calculateGemCost(), gems);
        }
    }
}

TEST_F(WeaponTest, AScientistConvertsAWeaponOnlyOnce) {
    GE_BaseWeapon& gun = mount(R"(physicalDamage="40" energyDamage="10" energyIfOwnedByScientist="true")");
    GE_BaseHero& scientist = hero(ENUM_HeroClass::scientist);
    gun.setWeaponOwner(&scientist);
    gun.setWeaponOwner(&scientist);
    // The physical 40 takes the place of the energy 10 instead of joining it, which would give 50.
    // Converting again by the same replacement would put the emptied physical value, 0, into
    // energy.
    EXPECT_EQ(gun.damage(dmgType::physical), 0.f);
    EXPECT_EQ(gun.damage(dmgType::energy), 40.f);
}

TEST_F(WeaponTest, FiresFromItsOwnPlaceWithoutMuzzleOrRecoilPart) {
    // The error has to be announced before the weapon that causes it is set up.
    expectError("barrel exit");
    GE_BaseWeapon& gun = *dummy({70.f, 0.f, 0.f})
                              .setWeaponFromPrefab(engine::templates::define(R"(
        <template name="bare">
          <GE_BaseWeapon physicalDamage="10" recoilAmount="5" fxType="autoGeo" hasVisibleMuzzleFlash="true" criticlChance="0"/>
        </template>)"),
                                                   nullptr);
    GE_BaseUnit& target = dummy({});
    gun.manualDischarge(&target);
    step();
    EXPECT_THAT(gun.barrelExitPosition(), IsNear({70.f, 0.f, 0.f}));
    EXPECT_EQ(healthLost(target), 10.f);
}

TEST_F(WeaponTest, TheEraserBurstsOnlyWhatItKills) {
    GE_BaseWeapon& gun = mount(R"(energyDamage="100")", "GE_Weapon_Eraser");
    GE_BaseUnit& target = dummy({600.f, 0.f, 0.f});
    const GE_BaseUnit& bystander = dummy({650.f, 0.f, 0.f});
    // The first round leaves 50 health and no burst; the second kills, and the bystander 50 away
    // is hurt.
    target.setCurrentHealth(150);
    gun.dischargeRound(&target);
    EXPECT_EQ(healthLost(bystander), 0.f);
    gun.dischargeRound(&target);
    EXPECT_NEAR(healthLost(bystander), 98.f, 1.f);
}

TEST_F(WeaponTest, ChainLightningHitsItsFarEndHardest) {
    GE_BaseHero& shooter = hero(ENUM_HeroClass::scientist);
    GE_BaseWeapon& gun = mount(R"(energyDamage="100")", "GE_Weapon_Hottenschitzer");
    owner->setPosition({900.f, 0.f, 0.f});
    GE_BaseUnit& target = dummy({150.f, 0.f, 0.f});
    GE_BaseUnit& neighbour = dummy({150.f, 0.f, 100.f});
    gun.setWeaponOwner(&shooter);
    // The hero's list of near targets is renewed after both dummies are in place, so that an arc
    // can find them.
    shooter.forceNearTargetsRefresh();

    // No arc; one arc; or there and back, when the target is both the far end and the start.
    std::set<std::pair<float, float>> outcomes;
    for (int round = 0; round < 60; ++round) {
        // Healing both before each round makes every recorded pair the loss of one round alone.
        target.heal(1.f);
        neighbour.heal(1.f);
        gun.dischargeRound(&target);
        outcomes.emplace(healthLost(target), healthLost(neighbour));
    }
    // The far end takes 100 and each step back towards the start 25 less. There and back, the
    // target takes 50 + 100 = 150 and the neighbour 75.
    EXPECT_EQ(outcomes, (decltype(outcomes){{100.f, 0.f}, {75.f, 100.f}, {150.f, 75.f}}));
}

TEST_F(WeaponTest, FluxIgnoresBonusesAndNowAndThenCripples) {
    GE_BaseWeapon& gun = mount(R"(energyDamage="10" fireDamage="99")", "GE_Weapon_Flux");
    GE_BaseUnit& target = dummy({});
    gun.setDMGBonusMultiplierBase(4.f);
    gun.dischargeRound(&target);
    EXPECT_EQ(healthLost(target), 10.f);
    // The effects come by chance, so many rounds are fired. No step runs between them, so no
    // effect wears off before the checks.
    for (int round = 0; round < 500; ++round) gun.dischargeRound(&target);
    EXPECT_TRUE(target.hasSlowEffect());
    EXPECT_TRUE(target.hasCrippleEffect());
}

}  // namespace
