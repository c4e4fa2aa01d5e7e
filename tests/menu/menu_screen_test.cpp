/*
 * Drives the menu system and its popups through scripted taps, then checks the screen shown, the
 * answers reported and the game data left behind. The fixture has already built the blank screen
 * once, so a build count of 2 means one rebuild within the test. Popups are created on that screen
 * and report through handlers passed to them, which here write into local vectors.
 */
#include "data/settings.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "menu/display_settings.hpp"
#include "menu/menu_fixture.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using playtest::showsText;
using testing::ElementsAre;

TEST_F(MenuTest, TheLastRequestForAScreenWinsTwoUpdatesLater) {
    UI_MenuSystem& menus = *UI_MenuSystem::instance;
    menus.openUIScreen("mainMenu");
    step();
    // Replaces the request made one update earlier and starts the wait afresh: after one more
    // update the menus are still loading, with no current screen, and after the second the blank
    // one is open.
    menus.openUIScreen("blank", "context");
    step();
    EXPECT_TRUE(menus.Loading());
    EXPECT_EQ(playtest::currentScreenKey(), "");

    step();
    EXPECT_FALSE(menus.Loading());
    EXPECT_EQ(playtest::currentScreenKey(), "blank");
    EXPECT_EQ(screen->builds, 2);
    EXPECT_EQ(screen->readCustomInputVal(), "context");
}

TEST_F(MenuTest, AQuestionReportsItsAnswerOnceAndMayAskTheNext) {
    std::vector<int> answers;
    const auto note = [&](int answer) { answers.push_back(answer); };
    // Opens the next question from inside the handler of the first, so closing the answered popup
    // must not take the new one with it.
    const auto askAgain = [&](int answer) {
        note(answer);
        screen->createConfirmationPopup("SURE?", "Really?", "yes", note, "no", note, true, false);
    };
    screen->createConfirmationPopup("QUIT", "Leave?", "ok", askAgain, "", nullptr, false, false);
    play("tap OK\n tap NO\n until no text SURE? 1");
    // 1 stands for the first button and 0 for the second.
    EXPECT_THAT(answers, ElementsAre(1, 0));

    screen->createConfirmationPopup("QUIT", "Leave?", "yes", note, "no", note, false, false);
    // A press that is dragged off its button before it ends is no answer, so the question stays.
    play("drag YES 900 100");
    EXPECT_TRUE(showsText("Leave?"));
    // Closing with -1 removes the popup without calling a handler: the two answers from before are
    // still the whole list.
    screen->closeConfirmation(QVUIInteraction::release(-1));
    step();
    EXPECT_FALSE(showsText("Leave?"));
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(MenuTest, OptionsAreSavedWhenTheBackKeyClosesThemOnTheMainMenu) {
    UI_MenuSystem::instance->openUIScreen("mainMenu");
    play(R"(tap gBtnOptions
            tap OFF
            tap MED
            drag gOptionsMusicSlider 5 400
            key back
            until no text OPTIONS 1)");
    EXPECT_FALSE(UI_MenuSystem::instance->uiCam_maskLayers->isLive());

    // Starts the game again, so the values below have to come from what was saved and not from
    // memory. The slider was dragged to the far left, which makes the volume exactly 0.
    restart();
    boot();
    EXPECT_FALSE(GE_Settings::SoundEffects);
    EXPECT_EQ(GE_Settings::MusicVolume, 0.f);
    EXPECT_EQ(GE_GameData::getGibAmount(), 2);
}

TEST_F(MenuTest, DisplaySettingsApplyTheQualityOnlyWhenConfirmed) {
    const int before = engine::display::qualityLevel();
    screen->createCustomObject<UIO_DisplaySettings>("display")->createDisplaySettingsPopup();
    play("tap LOW\n tap CANCEL");
    EXPECT_EQ(engine::display::qualityLevel(), before);

    // CANCEL closed the first popup along with its choice, so confirming needs a new one.
    screen->createCustomObject<UIO_DisplaySettings>("display")->createDisplaySettingsPopup();
    play("tap LOW\n tap CONFIRM\n until no text RESOLUTION 1");
    EXPECT_EQ(engine::display::qualityLevel(), 1);
    EXPECT_EQ(GE_Settings::LightingQuality, 1);
}

TEST_F(MenuTest, FreeRevivesFillTheSquadInClassOrderAndShowEachHero) {
    // Three of the four are dead. The free revives go to the engineer and then the recon, which
    // makes three alive with the assault, and the rocketeer stays dead.
    recruit(ENUM_HeroClass::engineer, true);
    recruit(ENUM_HeroClass::assault);
    recruit(ENUM_HeroClass::recon, true);
    const auto fourth = recruit(ENUM_HeroClass::rocketeer, true);

    screen->CheckHeroFreeRevive();
    play(R"(until text "ENGINEER IS DEAD" 1
            tap "FREE REVIVE"
            until text "RECON IS DEAD" 1
            tap "FREE REVIVE"
            until no text "IS DEAD" 1)");
    EXPECT_EQ(GE_GameData::getNumHeroesAlive(), 3);
    EXPECT_TRUE(fourth->IsDead());
}

TEST_F(MenuTest, AFreeRevivePopupLeftUnseenDoesNotTurnUpInAnotherGame) {
    recruit(ENUM_HeroClass::engineer, true);
    recruit(ENUM_HeroClass::assault, true);
    screen->CheckHeroFreeRevive();
    // Opens the screen again before the popup has come up, which must drop it rather than keep it
    // for the next slot.
    screen->openScreen();

    GE_GameData::loadSlot(1);
    recruit(ENUM_HeroClass::engineer);
    screen->CheckHeroFreeRevive();
    // Gives a leftover popup time to appear. Without the wait, the check that no such text is
    // shown could pass at once.
    wait(0.5f);
    play(R"(until no text "IS DEAD" 1)");
}

TEST_F(MenuTest, WithGemsAReviveMustBePaidFor) {
    const auto engineer = recruit(ENUM_HeroClass::engineer, true);
    const auto assault = recruit(ENUM_HeroClass::assault, true);
    GE_GameData::setGems(1);
    screen->CheckHeroFreeRevive();
    // With a gem in hand the check revives nobody, yet it sets the number of free revives used to
    // 999.
    EXPECT_EQ(GE_GameData::getNumHeroesAlive(), 0);
    EXPECT_EQ(GE_GameData::getFreeRevivesUsed(), 999);

    // The press carries the hero's name. The assault takes the single gem, so the engineer, asked
    // for second, stays dead, and the screen is rebuilt once, not twice.
    screen->reviveHero(QVUIInteraction::release(0, "assault"));
    screen->reviveHero(QVUIInteraction::release(0, "engineer"));
    EXPECT_FALSE(assault->IsDead());
    EXPECT_TRUE(engineer->IsDead());
    EXPECT_EQ(GE_GameData::getNumGems(), 0);
    EXPECT_EQ(screen->builds, 2);
}

TEST_F(MenuTest, UnlockPopupsTellTheirHandlerTheItemAndTheClass) {
    const auto hero = recruit(ENUM_HeroClass::recon);
    std::vector<std::string> viewed;
    const auto view = [&](const QVUIInteraction& press) {
        // A handler can be called for other stages of a press too, so just the release is noted.
        if (press.isUp()) viewed.push_back(press.stringVal + "/" + std::to_string(press.intVal));
    };
    const auto close = handlerOf(screen, &BlankScreen::closeUnlockPopup);
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    auto* weapon =
        screen->createTypedObjectFromPrefab<GE_BaseWeapon>(assets.getHeroWeaponByName(hero->getWeaponPrefabName()));
    auto* armour =
        screen->createTypedObjectFromPrefab<GE_BaseArmour>(assets.getHeroArmourByName(hero->getArmourPrefabName()));
    // An entry joins the item's name and the number of the hero's class, which is 2 for recon.
    const std::vector<std::string> expected{weapon->weaponName + "/2", armour->armourName + "/2", "/2"};

    screen->createWeaponUnlockPopup(hero, weapon, false, view, close);
    play("tap VIEW");
    screen->createArmourUnlockPopup(hero, armour, false, view, close);
    play("tap VIEW");
    screen->createSkillUnlockPopup(hero, false, view, close);
    // VIEW leaves this popup open, so it takes the close button to remove it.
    play("tap VIEW\n tap gBtnClose\n until no text VIEW 1");
    EXPECT_EQ(viewed, expected);
}
