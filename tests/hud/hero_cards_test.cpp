/*
 * Checks how the hero cards answer taps, drags and hotkeys, and what becomes of them when the game
 * is paused or a hero dies. The tests put heroes on the map, work the cards by their sprite names
 * through play(), and then read selection, ability timers and the screen. HeroCardTest is another
 * name for HudTest, so set-up and helpers are the same as for the other HUD tests. Some tests end
 * on the panel for a fallen hero, which stops time until it is closed.
 */
#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/active_ability.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/hud_fixture.hpp"
#include "menu/cells/dead_cell.hpp"

using HeroCardTest = HudTest;

TEST_F(HeroCardTest, ATapSelectsASecondDeselectsAndADoubleTapKeeps) {
    const GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer);
    // The 0.6 seconds keep the taps apart, so that each counts as a single one. The last script
    // has no wait between its taps: taken singly they would select and then deselect, so a hero
    // still selected proves they were read as a double tap.
    play("tap gHeroPortraitEngineer\n wait 0.6");
    EXPECT_TRUE(engineer.isSelected);
    play("tap gHeroPortraitEngineer\n wait 0.6");
    EXPECT_FALSE(engineer.isSelected);
    play("tap gHeroPortraitEngineer\n tap gHeroPortraitEngineer");
    EXPECT_TRUE(engineer.isSelected);
}

TEST_F(HeroCardTest, DraggingOverCardsSelectsOnlyTheLiving) {
    const GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer);
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {100.f, 0.f, 0.f});
    const GE_BaseHero& recon = hero(ENUM_HeroClass::recon, {200.f, 0.f, 0.f});
    // The hero has to be dead before the drag, which runs from the engineer's card to the recon's.
    // The count of two below shows that nothing else was picked up on the way.
    assault.datafile->KillHero(true);

    play("drag gHeroPortraitEngineer gHeroPortraitRecon 0.5");
    EXPECT_TRUE(engineer.isSelected && recon.isSelected);
    EXPECT_EQ(units().getSelectedUnits().size(), 2u);
}

TEST_F(HeroCardTest, HotkeysDoNothingBehindAPopup) {
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {}, {.skills = {{"shockWave", 1}}});
    const GE_BaseActiveAbility& wave = *assault.getActiveAbilities().at(0);
    const std::function<void()> popups[] = {
        [] { hud().pauseGame(QVUIInteraction::release()); },
        [] { hud().showTechTip(2, true); },
        [&] { hud().OpenHeroDiedPanel(assault.datafile); },
    };
    for (const auto& open : popups) {
        open();
        // The hotkey is pressed while the popup is up, and only then does the back key close it. A
        // timer still at 1 means the ability was not used.
        play("key 2\n key back\n wait 0.1");
        EXPECT_EQ(wave.timerP(), 1.f);
    }
    // The same key without a popup must work, or the loop above would also pass with a hotkey that
    // does nothing at all.
    play("key 2\n wait 0.1");
    EXPECT_LT(wave.timerP(), 1.f);
}

TEST_F(HeroCardTest, AnArmedAbilityShowsItsPromptAndItsCardGoesWithTheHero) {
    GE_BaseHero& recon = hero(ENUM_HeroClass::recon, {}, {.skills = {{"markEnemy", 1}}});
    const Ref<UIO_HeroCard> card = recon.heroCard;
    // Kept as a copy, because the same text is looked for both while the ability is armed and
    // after it is called off.
    const std::string prompt = recon.getActiveAbilities().at(0)->preppedDescription;
    play("tap gSkillIconMarkEnemy\n wait 0.3");
    EXPECT_TRUE(shows(prompt));
    play("tap gAbilityIconCancel\n wait 0.3");
    EXPECT_FALSE(shows(prompt));

    // Far more damage than a hero's health, so one hit is enough to bring up the panel.
    recon.dealDamage(1e9f, dmgType::special, nullptr);
    play("until text \"WAS KILLED\" 5");
    EXPECT_EQ(GE_Main::instance->engineTimeScaleMultiplier, 0.f);
    EXPECT_TRUE(playtest::findByName("gSkillIconMarkEnemy").empty());
    play("tap CONTINUE\n wait 3");
    EXPECT_EQ(GE_Main::instance->engineTimeScaleMultiplier, 1.f);
    EXPECT_TRUE(card);
}

TEST_F(HeroCardTest, TheHeroDiedPanelShowsTheFallenHeroKnockedOutWhileTheSquadStaysOnItsFeet) {
    const GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer);
    GE_BaseHero& recon = hero(ENUM_HeroClass::recon, {100.f, 0.f, 0.f});
    recon.dealDamage(1e9f, dmgType::special, nullptr);
    play("until text \"WAS KILLED\" 5\n wait 0.5");

    // all_of is true for an empty list, so a hero without animators is ruled out first. Each
    // animator below the hero must be in the knocked out state, not just one.
    const auto knockedOut = [](const GE_BaseHero& hero) {
        const auto animators = hero.object().findAllInChildren<engine::Animator>();
        return !animators.empty() && std::ranges::all_of(animators, [](const engine::Animator* animator) {
            return animator->currentState() == engine::stateHash("base.knockedOut");
        });
    };
    const auto shown = engine::scene().findAll<GE_BaseHero>();
    // The panel shows a hero object of its own, told from those on the map by isInUI. The engineer
    // on the map is the counterpart that must stay on its feet.
    const auto inPanel = std::ranges::find_if(shown, [](const GE_BaseHero* hero) { return hero->isInUI; });
    ASSERT_NE(inPanel, shown.end());
    EXPECT_TRUE(knockedOut(**inPanel));
    EXPECT_FALSE(knockedOut(engineer));
}

TEST_F(HeroCardTest, APauseClearsTheColumnFromUnderTheOptionsButtonUntilPlayGoesOn) {
    hero(ENUM_HeroClass::engineer);
    // Seen at all, even dimmed under the pause wash.
    const auto portraitShows = [] {
        return std::ranges::any_of(playtest::lookAround(),
                                   [](const auto& seen) { return seen.name == "gHeroPortraitEngineer"; });
    };
    play("wait 0.1");
    ASSERT_TRUE(portraitShows());
    // The back key closes the options and leaves the pause up, so the column has to stay hidden
    // even after the options are gone.
    play("tap gTRPause\n tap gBtnOptions\n key back\n wait 0.5");
    EXPECT_FALSE(portraitShows());
    play("tap RESUME\n wait 0.5");
    EXPECT_TRUE(portraitShows());
    // Pauses and resumes with the back key alone, without the options, and the column must be
    // there again afterwards.
    play("key back\n key back\n wait 0.5");
    EXPECT_TRUE(portraitShows());
}

TEST_F(HeroCardTest, TheFallenHeroIsShownGreyedOnAnUnlitDisc) {
    GE_BaseHero& recon = hero(ENUM_HeroClass::recon);
    hud().OpenHeroDiedPanel(recon.datafile);
    wait(0.5f);
    const auto shown = engine::scene().findAll<UIO_BaseDeadCell>();
    // Exactly one cell is expected, which also makes front() valid below.
    ASSERT_EQ(shown.size(), 1u);
    const auto* model = shown.front()->object().findInChildren<GE_BaseHero>();
    ASSERT_TRUE(model);
    for (const auto* part : model->object().findAllInChildren<engine::MeshRenderer>()) {
        if (!part->sharedMesh()) continue;
        for (const Color color : part->sharedMesh()->colors()) {
            // Grey is measured by the spread between the strongest and the weakest channel. A tint
            // of 0.5, 0.45, 0.4 has a spread of 0.1 and passes; 0.8, 0.3, 0.2 has 0.6 and fails.
            EXPECT_LT(std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}), 0.25f)
                << part->name();
        }
    }
    EXPECT_FALSE(playtest::findByName("gHeroPlinth").empty());
    EXPECT_TRUE(playtest::findByName("gHeroBackGlow").empty()) << "the disc of the fallen is switched off";
}
