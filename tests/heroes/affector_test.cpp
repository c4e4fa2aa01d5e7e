/*
 * Puts timed affectors on heroes and dummies and checks how long their effects hold: marks,
 * shields and the skill icon are looked at both before and after they run out. Damage is mostly
 * read through costOfHit, which heals the unit first, so a reading is the price of one hit and not
 * a running total.
 */
#include "heroes/affectors/boons.hpp"
#include "heroes/affectors/curses.hpp"
#include "heroes/affectors/shields.hpp"
#include "heroes/hero_fixture.hpp"

namespace {

TEST_F(HeroTest, AutoMarkMarksATargetAgainAfterItsMarkHasGone) {
    GE_BaseHero& scout = hero(recon, {}, {.skills = {{"automark", 5}}});
    GE_BaseEnemy& enemy = dummy({400.f, 0.f, 0.f});
    use(scout);
    const auto isMarked = [&] { return enemy.isMarked(); };
    ASSERT_TRUE(waitUntil(isMarked, 6.f));

    enemy.object().setPosition({1500.f, 0.f, 0.f});
    wait(2.f);
    ASSERT_FALSE(enemy.isMarked());
    enemy.object().setPosition({400.f, 0.f, 0.f});
    EXPECT_TRUE(waitUntil(isMarked, 2.f));

    // This mark lasts 0.1 s, so one still seen a second later has to come from automark.
    enemy.addAffector(makeAffector<GE_UnitAffector_Mark>(0.1f));
    wait(1.f);
    EXPECT_TRUE(enemy.isMarked());
}

TEST_F(HeroTest, ShieldsHoldWhenTheBubblesRunOut) {
    std::vector<GE_BaseEnemy*> crowd;
    for (int i = 0; i < 30; ++i) crowd.emplace_back(&dummy({static_cast<float>(i) * 20.f, 0.f, 0.f}))->shield(1.f, 1);
    step(2);
    for (GE_BaseEnemy* enemy : crowd) EXPECT_EQ(costOfHit(*enemy, 100.f), 0.f);
    wait(1.1f);
    for (GE_BaseEnemy* enemy : crowd) EXPECT_EQ(costOfHit(*enemy, 100.f), 100.f);
}

TEST_F(HeroTest, TheReversalShieldHoldsWithoutItsEffect) {
    GE_BaseHero& soldier = hero(assault);
    const auto shield = makeAffector<GE_UnitAffector_FluxReversalShield>(5.f);
    soldier.addAffector(shield);
    shield->visualEffect->destruct();
    step(2);
    EXPECT_EQ(costOfHit(soldier, 100.f), 50.f);
}

TEST_F(HeroTest, AnExpiredAffectorTakesItsIconAlong) {
    dummy({}).cripple(1.f, 0.1f);
    const auto hasIcon = [] {
        return GE_GameMap::instance->object().findNamed("gameSprite_gSkillIconCripplingBlast") != nullptr;
    };
    wait(0.9f);
    EXPECT_TRUE(hasIcon());
    wait(0.2f);
    EXPECT_FALSE(hasIcon());
}

TEST_F(HeroTest, OuroborosIgnoresShieldedHitsAndStopsWhenFull) {
    GE_BaseHero& soldier = hero(saboteur);
    const auto ouroboros = std::make_shared<GE_UnitAffector_Ouroboros>();
    ouroboros->dmgAbsorbP = 1.f;
    soldier.addAffector(ouroboros);
    const float unfed = soldier.dmgPhys();

    soldier.shield(0.f, 1);
    // The call goes straight to the affector while the shield is up and must feed nothing; step(2)
    // then lets the zero-length shield lapse before the hits that count.
    ouroboros->interceptDMG(700.f, dmgType::fire, nullptr);
    EXPECT_EQ(soldier.dmgPhys(), unfed);
    step(2);
    for (int hit = 0; hit < 3; ++hit) costOfHit(soldier, 700.f);
    // Three hits of 700 would feed 2100, but the gain expected is that of two, 1400. At 2 rounds
    // per second that adds 1400 * 5 / 2 = 3500 to a shot.
    EXPECT_FLOAT_EQ(soldier.dmgPhys(), unfed + 2 * 700.f * 5.f / soldier.weapon()->roundsPerSecond());
}

}  // namespace
