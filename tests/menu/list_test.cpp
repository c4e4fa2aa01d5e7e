/*
 * Builds list rows by hand on the blank screen and checks what they offer, print and measure. A
 * shop row is given its data and its type, then initialised and opened, in that order. Its buttons
 * call the screen, which notes the requests that the first test compares. The last test hands
 * plain rows to a list and follows their places over time.
 */
#include "menu/lists/vertical_item_list.hpp"
#include "menu/menu_fixture.hpp"
#include "menu/widgets/panel.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using playtest::showsText;
using ITEM_TYPE = UIO_ListItem::ITEM_TYPE;

class ListTest : public MenuTest {
protected:
    // Makes the header, sides and bottom that a row expects to have. They must be assigned before
    // arrangeBGItems runs, since that call lays them out.
    UIO_ListItem& row() {
        auto& item = *screen->createCustomObject<UIO_ListItem>("row");
        item.headerObj = &layout::pin(screen->createCustomObject<UIO_SlicedPanel>("header"), item);
        item.headerObj->initObject("gFrameFilled", "ROW", 480.f, 30.f, layout::blue);
        item.sideAObj = &layout::addSprite(*screen, item, "gShopItemSide");
        item.sideBObj = &layout::addSprite(*screen, item, "gShopItemSide");
        item.BottomObj = &layout::addSprite(*screen, item, "gShopItemBottom");
        item.requireBGItemArrange = true;
        item.arrangeBGItems();
        return item;
    }
};

TEST_F(ListTest, AShopRowOffersWhatThePlayerMayDo) {
    // The price is 100 coins, so 100 buys and 99 does not. An exclusive weapon that is not owned
    // reads SELECT, yet asks for a purchase, even with 0 coins.
    const struct {
        int coins;
        bool owned, equipped, exclusive;
        std::string_view label;
        std::vector<std::string> requests;
        bool announced;
    } cases[] = {
        {100, false, false, false, "PURCHASE", {"preview", "purchase", "restore"}, true},
        {99, false, false, false, "PURCHASE", {"preview"}, false},
        {0, false, false, true, "SELECT", {"preview", "purchase", "restore"}, false},
        {0, true, false, false, "SELECT", {"preview", "select", "restore"}, true},
        {0, true, true, false, "EQUIPPED", {}, true},
    };
    const auto hero = recruit(ENUM_HeroClass::engineer);
    const auto record = GE_GameData::createHeroWeapon(2, ENUM_weaponClass::machineGun);
    for (const auto& offer : cases) {
        SCOPED_TRACE(std::string(offer.label) + " with " + std::to_string(offer.coins));
        screen->openScreen();
        screen->requests.clear();
        GE_GameData::setHeroCoins(offer.coins);
        // The loop does not take the weapon out again, so the cases that own it must stay at the
        // end of the table.
        if (offer.owned) GE_GameData::addWeaponToInventory(record);
        auto* weapon = screen->createTypedObjectFromPrefab<GE_BaseWeapon>(
            BRAXOAssets::instance->getHeroWeaponByName(record->prefabName));
        // Fixes the price at 100 coins and no gems, so that the coins of the case decide whether
        // it can be bought.
        weapon->coinCostOverride = 100;
        weapon->gemCostOverride = 0;
        weapon->exclusiveWeapon = offer.exclusive;
        // The mark is kept by weapon name outside the row, so one left by an earlier case has to
        // be cleared.
        GE_GameData::setWeaponNotified(weapon->weaponName, false);

        UIO_ListItem& item = row();
        item.setWeaponData(hero, nullptr, weapon, record);
        item.equippedAlready = offer.equipped;
        item.setItemType(ITEM_TYPE::weaponShop);
        item.initItem();
        item.isExpanded = true;
        play("wait 0.5\n tap " + std::string(offer.label) + "\n wait 0.1");
        EXPECT_EQ(screen->requests, offer.requests);
        EXPECT_EQ(GE_GameData::getWeaponNotified(weapon->weaponName), offer.announced);
    }
}

TEST_F(ListTest, AnArmourRowCapsItsResistancesAndStopsAtTheFirstMissingBonus) {
    const auto hero = recruit(ENUM_HeroClass::engineer);
    const auto record = GE_GameData::createHeroArmour(2, ENUM_armourClass::engineer);
    auto* armour = screen->createTypedObjectFromPrefab<GE_BaseArmour>(
        BRAXOAssets::instance->getHeroArmourByName(record->prefabName));
    // A resistance is what the multiplier leaves of 1: 0 would give 100% but is capped at 99%, and
    // 1.5 gives -50%.
    armour->physicalMultiplier = 0.f;
    armour->energyMultiplier = 1.5f;
    armour->bonusStat1 = ENUM_armourBonusStat::moveSpeed;
    armour->bonusStat1_val = 0.15f;
    armour->bonusStat1_descriptionOverride = "";
    // The gap in second place ends the list of bonuses, so the third must stay hidden although it
    // is filled in.
    armour->bonusStat2 = ENUM_armourBonusStat::none;
    armour->bonusStat3 = ENUM_armourBonusStat::healSpeed;
    armour->bonusStat3_descriptionOverride = "Never shown";

    UIO_ListItem& item = row();
    item.setArmourData(hero, nullptr, armour, record);
    item.setItemType(ITEM_TYPE::armourShop);
    item.initItem();
    item.isExpanded = true;
    wait(0.5f);
    for (const auto* text : {"99%", "-50%", "Move Speed: +15%"}) EXPECT_TRUE(showsText(text)) << text;
    EXPECT_FALSE(showsText("Never shown"));
}

TEST_F(ListTest, RowsCascadeInAndMakeRoomForOneThatOpens) {
    auto& list = *screen->createCustomObject<UIO_VerticalItemList>("list");
    UIO_ListItem &first = row(), &second = row();
    for (UIO_ListItem* item : {&first, &second}) {
        list.addItem(item);
        // Rows start switched off and the list brings them in one after another: three updates are
        // enough for the first but not for the second.
        item->object().setActive(false);
    }
    step(3);
    EXPECT_TRUE(first.isLive());
    EXPECT_FALSE(second.isLive());

    first.isExpanded = true;
    wait(1.f);
    EXPECT_NEAR(first.h(), 246.f, 0.1f);
    // Heights grow upwards, so a bottom edge at -246 above a top edge at -254 leaves a gap of 8.
    EXPECT_NEAR(first.borderBottom() - second.borderTop(), 8.f, 0.1f);
    EXPECT_NEAR(list.getCombinedHeight() - list.h(), 119.f, 0.1f);
}
