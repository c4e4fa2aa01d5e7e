/*
 * Covers the team screen and the screen that greets a recruit, starting from a saved game with one
 * engineer and a full purse. Purchases, training and resets are checked through the hero's data
 * and the coins or gems left. List scrolling and the recruit's place are checked through bounds
 * and borders in the scene, for which openRecruitOn starts the game anew at each screen size.
 * Tests that depend on chance set the global random source to a fixed seed themselves.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/sprite_string.hpp"
#include "heroes/hero.hpp"
#include "menu/lists/list_item.hpp"
#include "menu_screens.hpp"
#include "screens/new_team_member.hpp"
#include "screens/team/manage_team.hpp"
#include "units/weapons/weapon.hpp"

using ManageTeam = UI_Screen_ManageTeam;
using Recruiting = UI_Screen_NewTeamMember;

class TeamScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        hero = saveGame(0, "Annabel", purse);
    }

    /// The screen that greets a new recruit of that class, on a fresh start at that size; what it shows of him.
    std::vector<GE_BaseHero*> openRecruitOn(engine::Resolution screen, ENUM_HeroClass recruit) {
        // The order matters: the size is set before the restart, the game is saved after it, and
        // the recruit's class is named before his screen opens. The models returned belong to the
        // scene of this start, so they must not be used after the next one.
        config.screen = screen;
        restart();
        boot();
        saveGame(0, "Annabel", purse);
        Recruiting::SetPendingUnlock(recruit);
        open<Recruiting>("newTeamMember");
        wait(2.f);
        return engine::scene().findAll<GE_BaseHero>();
    }

    static constexpr int purse = 100'000;
    GE_GameData::Hero hero;
};

TEST_F(TeamScreenTest, PurchasesAndTrainingOutlastARestart) {
    open<ManageTeam>("manageTeam", ManageTeam::weaponNotice);
    play(R"(tap listItem_weaponShop number 2
            tap PURCHASE
            tap SKILLS
            tap gSkillIconEndurance
            tap TRAIN)");
    // What is left of the purse. The restarted game must show exactly this sum.
    const int change = GE_GameData::getNumHeroCoins();
    EXPECT_LT(change, purse);

    restart();
    boot();
    play("tap \"START GAME\"\n tap \"GAME A\"\n until screen levelSelect 2");
    // Fetched again, so that the checks look at the hero as he was loaded and not at the one from
    // before the restart.
    hero = GE_GameData::getHeroByName("Annabel");
    EXPECT_EQ(GE_GameData::getNumHeroCoins(), change);
    // The second row of the shop is entry 1 of the weapon list, which counts from 0.
    EXPECT_EQ(hero->getWeaponPrefabName(), GE_GameData::GetWeaponList(hero->heroClass)[1]);
    EXPECT_TRUE(hero->skillRanks.contains("endurance"));
}

TEST_F(TeamScreenTest, AnExclusiveWeaponCostsNothing) {
    open<ManageTeam>("manageTeam", ManageTeam::weaponNotice);
    // Marks every weapon on offer once the rows exist, so the purchase below must leave all
    // 100,000 coins.
    for (auto* row : engine::scene().findAll<UIO_ListItem>()) row->weapon->exclusiveWeapon = true;
    play("tap listItem_weaponShop number 2\n tap PURCHASE");
    EXPECT_EQ(hero->getWeaponPrefabName(), GE_GameData::GetWeaponList(hero->heroClass)[1]);
    EXPECT_EQ(GE_GameData::getNumHeroCoins(), purse);
}

TEST_F(TeamScreenTest, ARespecCostsAGemForNinePointsAndLeavesTheFirstAbility) {
    hero->giveXP(GE_HeroDataFile::getXpFromLevel(20));
    auto& screen = open<ManageTeam>("manageTeam", ManageTeam::skillNotice);
    screen.trainAllSkills();
    const int spent = hero->getTotalSkillPointsByLevel(hero->HeroLevel()) - hero->getNumUnspentSkillPoints();
    // Nine points are the least that cost a gem, so the reset below is sure to have a price.
    ASSERT_GE(spent, 9);
    GE_GameData::setGems(20);
    screen.buildSkillTree();

    play("tap \"RESET SKILLS\"\n tap CANCEL");
    EXPECT_EQ(GE_GameData::getNumGems(), 20);
    screen.ConfirmResetSkills(1);
    // Whole nines count and the price stops at 10 gems: 17 points cost 1, 45 cost 5 and 100 cost
    // 10 instead of 11. The 20 gems set above cover the highest price.
    EXPECT_EQ(GE_GameData::getNumGems(), 20 - std::min(spent / 9, 10));
    EXPECT_EQ(hero->skillRanks.size(), 1);
    EXPECT_EQ(hero->equippedAbilityID_A, "ultratower");
    EXPECT_EQ(hero->equippedAbilityID_B, "");
}

TEST_F(TeamScreenTest, AListThatOverflowsThePanelScrollsToItsLastRow) {
    auto& screen = open<ManageTeam>("manageTeam", "heroView");
    screen.buildItemList(ManageTeam::ENUM_ItemListType::weaponShop);
    // Inactive rows are included, since the length of the list depends on all of them.
    const auto rows = screen.object().findAllInChildren<UIO_ListItem>(engine::Search::includeInactive);
    ASSERT_GT(rows.size(), 5u);
    const float top = rows.front()->anchorY;
    const float rowsHeight = rows.front()->listItemH() * static_cast<float>(rows.size());
    EXPECT_EQ(screen.listScroll().minY, top);
    // Built, the list reaches as far as its rows stand above the middle of the screen...
    EXPECT_EQ(screen.listScroll().maxY, top + rowsHeight - 384.f);
    // ...and from the next frame on, until its last row stands in view.
    play("wait 0.1");
    float combined = 0.f;
    for (const auto* row : rows) combined += row->h();
    EXPECT_EQ(screen.listScroll().maxY, top + combined - 505.f);
}

TEST_F(TeamScreenTest, TheArrowsSkipTheDeadAndStayWhenAllAre) {
    const auto second = recruit(ENUM_HeroClass::assault, "Boris");
    const auto last = recruit(ENUM_HeroClass::recon, "Cyril");
    auto& screen = open<ManageTeam>("manageTeam", "heroView");
    // Boris stands between the other two, so one step forward from Annabel has to pass him and
    // reach Cyril.
    second->KillHero(false);
    screen.nextHero(QVUIInteraction::release());
    play("until text CYRIL 2");

    hero->KillHero(false);
    last->KillHero(false);
    // Now nobody is alive to move to, and the search must end with Cyril still shown.
    screen.prevHero(QVUIInteraction::release());
    play("until text CYRIL 2");
}

TEST_F(TeamScreenTest, ANoticeForAnAbsentHeroGivesTheGridAndTheConsoleFindsNobodyThere) {
    open<ManageTeam>("manageTeam", "heroView");
    open<QVUIScreenBase>("mainMenu");
    ManageTeam::_notificationClass = ENUM_HeroClass::saboteur;
    // The team screen has been left by now, but its instance is still called, with a class that no
    // hero on the team has.
    ManageTeam::instance->giveXP(500, true);

    auto& screen = open<ManageTeam>("manageTeam", ManageTeam::skillNotice);
    EXPECT_EQ(screen.currentScreen, ManageTeam::ENUM_CurrentScreen::heroSelect);
    screen.giveXP(500, true);
    // Neither of the two grants may reach Annabel, who keeps the 2,000 she was recruited with.
    EXPECT_EQ(hero->xp, recruitXp);
}

TEST_F(TeamScreenTest, AnAnnouncementNamesTheHeroOfTheSlotBeingPlayed) {
    open<QVUIScreenBase>("levelSelect");
    play("until text ANNABEL 2");
    open<QVUIScreenBase>("saveSlot");
    // Saving makes the second slot the active one, so the name of the first slot's hero must not
    // be announced again.
    saveGame(1, "Boris", purse);
    open<QVUIScreenBase>("levelSelect");
    play("until text BORIS 2");
}

TEST_F(TeamScreenTest, RecruitsGetDistinctNamesAndJoinOnlyOnce) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Recruiting::SetPendingUnlock(ENUM_HeroClass::assault);
        auto& screen = open<Recruiting>("newTeamMember");
        // Both attempts get the same seed, so chance alone would offer the same name twice. The
        // second recruit must still get another one.
        engine::random() = engine::Random(7);
        screen.update();
        screen.goBackHandler();
        // Leaving a second time must not add him again: one hero and two recruits make a team of
        // 3.
        screen.goBackHandler();
        play("until screen missionView 2");
    }
    ASSERT_EQ(GE_GameData::getHeroTeam().size(), 3);
    EXPECT_NE(GE_GameData::getHeroByTeamIndex(1)->heroName, GE_GameData::getHeroByTeamIndex(2)->heroName);
}

TEST_F(TeamScreenTest, TheRecruitFillsHisRoomClearOfHisNameAndTheButtons) {
    // On a wide screen he is given the column's height beside both buttons, not squeezed into the corner above the
    // line to CONTINUE: of the screen's 768 units, about a quarter. On a 4:3 screen he has the cell above that line,
    // beside the name and its button.
    struct Case {
        engine::Resolution screen;
        float leastHeight;
    };
    for (const Case& size : {Case{{1920, 1080}, 170.f}, Case{{1024, 768}, 120.f}}) {
        SCOPED_TRACE(size.screen.width);
        const auto models = openRecruitOn(size.screen, ENUM_HeroClass::assault);
        ASSERT_EQ(models.size(), 1u) << "the screen has room for the recruit beside his name";
        const auto texts = engine::scene().findAll<QVSpriteString>();
        const auto name = std::ranges::find_if(texts, [](const QVSpriteString* text) {
            return text->object().name().ends_with("heroName");
        });
        ASSERT_NE(name, texts.end());
        // The name may be as wide as its lists allow, and still keeps to its side of him; nor does he stand over a
        // button, nor touch the frame's edge.
        const engine::Bounds model = engine::visibleBounds(models.front()->object());
        EXPECT_LT(engine::visibleBounds((*name)->object()).max.x, model.min.x);
        for (const char* button : {"SHUFFLE NAME", "CONTINUE"}) {
            const auto label = std::ranges::find_if(texts, [&](const QVSpriteString* text) {
                // The shown text is trimmed first, so spaces around a label do not matter.
                return engine::trim(text->currentString()) == button;
            });
            ASSERT_NE(label, texts.end()) << button;
            EXPECT_LT(engine::visibleBounds((*label)->object()).max.x, model.min.x) << button;
        }
        // Half the screen's width in units of a 768 high screen, less 20. At 1920x1080 that is
        // 682.7 - 20, about 662.7; at 1024x768 it is 512 - 20 = 492.
        EXPECT_LT(model.max.x, 0.5f * static_cast<float>(size.screen.width) / static_cast<float>(size.screen.height) *
                                   768.f - 20.f);
        EXPECT_GT(model.size().y, size.leastHeight);
    }
}

TEST_F(TeamScreenTest, TheRecruitAndHisDiscStandInsideTheFrameWithRoomToSpare) {
    // Neither pressed against the frame's edge nor against the lines of his cell, on a wide screen, a 4:3 one and a
    // window a little larger than that.
    constexpr float margin = QVUIScreenBase::_paddingSide;
    for (const engine::Resolution screen : {engine::Resolution{1280, 720}, engine::Resolution{1024, 768},
                                            engine::Resolution{1032, 774}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        const auto models = openRecruitOn(screen, ENUM_HeroClass::engineer);
        ASSERT_EQ(models.size(), 1u);
        // Starts with the model's bounds and grows to take in the disc found below. The disc's
        // corners use a depth already within the bounds, so only width and height can change.
        engine::Bounds shown = engine::visibleBounds(models.front()->object());
        const QVBaseObject* frame = nullptr;
        for (QVBaseObject* thing : engine::scene().findAll<QVBaseObject>()) {
            if (thing->object().name().ends_with("ScreenFrame")) frame = thing;
            if (thing->spriteData() && thing->spriteData()->spriteName.ends_with("gHeroPlinth")) {
                shown.enclose({thing->borderLeft(), thing->borderBottom(), shown.min.z});
                shown.enclose({thing->borderRight(), thing->borderTop(), shown.min.z});
            }
        }
        ASSERT_NE(frame, nullptr);
        // The right and the lower edge are the ones checked, each with the screens' side padding
        // as the least distance.
        EXPECT_LT(shown.max.x, frame->borderRight() - margin);
        EXPECT_GT(shown.min.y, frame->borderBottom() + margin);
    }
}

TEST_F(TeamScreenTest, TheSizeOfTheScreenLeavesTheGamesChanceAlone) {
    // Only a wide screen has room for the recruit's model; showing it must not change what chance gives next.
    std::vector<float> nextDraws;
    // The wide screen comes last, because the count of models after the loop looks at the scene
    // that the last round leaves.
    for (const engine::Resolution size : {engine::Resolution{1024, 768}, engine::Resolution{1920, 1080}}) {
        config.screen = size;
        restart();
        boot();
        saveGame(0, "Annabel", purse);
        Recruiting::SetPendingUnlock(ENUM_HeroClass::assault);
        // Seeded just before the screen opens. If building the screen drew a number at one size
        // only, the next draw would differ between the two.
        engine::random() = engine::Random(7);
        open<Recruiting>("newTeamMember");
        nextDraws.push_back(engine::random().value());
    }
    EXPECT_EQ(engine::scene().findAll<GE_BaseHero>().size(), 1u) << "the wide screen shows the model";
    EXPECT_EQ(nextDraws[0], nextDraws[1]);
}
