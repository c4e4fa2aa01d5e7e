/*
 * Opens the encyclopedia on the first save slot and drives it with scripted taps, drags and wheel
 * turns, then checks the shown texts, the scene's objects and the store. The static switch
 * unlockEverything decides whether entries can be read, so tests that need them open set it before
 * opening the screen. Two tests replace the page's markup instead, to try layouts that the regular
 * page need not contain.
 */
#include "screens/encyclopedia/encyclopedia.hpp"

#include "data/game_data.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/store.hpp"
#include "framework/atlas_loader.hpp"
#include "heroes/hero.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "screens/encyclopedia/list_item.hpp"
#include "support/game_test.hpp"

namespace {

using playtest::showsText;

struct EncyclopediaTest : GameTest {
    void open() {
        GE_GameData::loadSlot(0);
        UI_MenuSystem::instance->openUIScreen("encyclopedia");
        play("until screen encyclopedia\nwait 1");
    }

    // Searches the scene afresh on every call, because moving between topics changes which items
    // exist.
    static std::vector<UIO_EncyclopediaListItem*> items() {
        return engine::scene().findAll<UIO_EncyclopediaListItem>();
    }
    static Encyclopedia& book() { return *engine::scene().findAll<Encyclopedia>().at(0); }
};

TEST_F(EncyclopediaTest, EveryUnitHasAnEntryAndReadingChangesNothing) {
    open();
    // Taken after the screen has opened, so only what reading the entries writes would count as a
    // change.
    const engine::Store::Values saved = engine::store().values();
    for (const bool unlocked : {false, true}) {
        Encyclopedia::unlockEverything = unlocked;
        for (const char* topic : {"HEROES", "TOWERS", "STEAMCRUST", "NIGHTMARE", "ROBOTS"}) {
            play(std::string("tap ") + topic);
            ASSERT_GE(items().size(), 5u) << topic;
            for (UIO_EncyclopediaListItem* item : items()) {
                book().GetEncyclopediaItem(item);
                step(20);
                // A locked entry has to show one of the two placeholder texts and an unlocked one
                // neither: with unlocked false, the right side is true and so must the left be.
                EXPECT_EQ(showsText("is yet to") || showsText("???"), !unlocked) << item->itemID;
            }
            play("tap gBtnListBack\nuntil text TOPICS");
        }
    }
    EXPECT_EQ(engine::store().values(), saved);
}

TEST_F(EncyclopediaTest, MenusNestAndATowerStepsThroughItsLevels) {
    Encyclopedia::unlockEverything = true;
    open();
    // The change of the shown figure from 1000 to 1300 is what proves that the second button of
    // that name moved on to another level.
    play(R"(tap "FIELD MANUAL"
            tap DAMAGE
            tap gBtnListBack
            tap TOWERS
            tap gTowerBtnGatlingLVL1
            until text 1000
            tap gBtnBack number 2
            until text 1300)");
}

TEST_F(EncyclopediaTest, AHeroStandsInFrontOfTheGlowBehindHisDisc) {
    Encyclopedia::unlockEverything = true;
    open();
    play("tap HEROES\n tap ENGINEER\n wait 1");
    const auto sprites = engine::scene().findAll<QVBaseObject>();
    const auto glow = std::ranges::find_if(sprites, [](const QVBaseObject* sprite) {
        // Sprites without data are passed over before their name is read.
        return sprite->spriteData() && sprite->spriteData()->spriteName == "gHeroBackGlow";
    });
    ASSERT_NE(glow, sprites.end());
    const auto heroes = engine::scene().findAll<GE_BaseHero>();
    ASSERT_EQ(heroes.size(), 1u);
    // Nearer is lower; a glow in front of him washes him out.
    EXPECT_LT(engine::visibleBounds(heroes.front()->object()).max.z, (*glow)->z());
}

TEST_F(EncyclopediaTest, ADragThatEndsOnAnItemNeitherOpensItNorKeepsHoldOfTheList) {
    Encyclopedia::unlockEverything = true;
    open();
    play("tap NIGHTMARE\nwait 1\ndrag 830 500 830 480\nwait 2");
    EXPECT_FALSE(showsText("STATS"));
    // Read after the first short drag has settled, because that drag may itself move the list. The
    // second drag, at x 300 instead of 830, must then leave the first item within 0.1 of this
    // place; a list still held from the first drag would follow it.
    const float scrolled = items().front()->anchorY;
    play("drag 300 500 300 200\nwait 1");
    EXPECT_NEAR(items().front()->anchorY, scrolled, 0.1f);
}

TEST_F(EncyclopediaTest, AListOnTheRootPageAndAnEmptyListAreHarmless) {
    engine::resources::overrideText("Encyclopedia/Encyclopedia",
                                    R"(<Page><ContentList content="Towers"/><ContentList content="Armour"/></Page>)");
    open();
    // The wheel turns while there is no item at all, so scrolling has to cope with an empty list.
    play("wheel 800 400 3");
    EXPECT_TRUE(showsText("TOPICS"));
    EXPECT_TRUE(items().empty());
}

// A page may spell out the alignment and the case that an element takes when it says none.
TEST_F(EncyclopediaTest, APageMayNameTheLeftAlignmentAndTheCaseAsWritten) {
    // The capital W must survive: the case named "lower" leaves the text as written and does not
    // turn it into small letters.
    engine::resources::overrideText("Encyclopedia/Encyclopedia", R"(<Page><Content/>
        <Element type="text" text="Written as it stands" align="left" case="lower"/></Page>)");
    open();
    EXPECT_TRUE(showsText("Written as it stands"));
}

}  // namespace
