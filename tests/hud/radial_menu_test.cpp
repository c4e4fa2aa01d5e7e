/*
 * Selects a tower to open the menu round it, taps the menu's cards through playtest scripts, and
 * then reads the money, the tower's state and the buttons left in the scene. The select helper
 * starts from an empty selection and returns once the menu has had time to open, and the buttons
 * helper looks up what is in the scene at that moment. Money, tech level and health belong to the
 * running game, so a test sets them before it opens the menu, unless it checks how an open menu
 * follows a change. The later tests cover what closes the menu, or gives way to it: the back key,
 * a map marker and a scripted camera move.
 */
#include "battle/map/delayed_deployment.hpp"
#include "data/assets.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/sprite_string.hpp"
#include "hud/hud_fixture.hpp"
#include "hud/map_markers.hpp"
#include "hud/radial/radial_items.hpp"
#include "menu/layout.hpp"
#include "units/towers/tower.hpp"

class RadialMenuTest : public HudTest {
protected:
    // Clearing the selection and stepping once makes this work for a target that is already
    // selected, as when paidFor opens the same gun again and again. The wait of a second lets
    // callers tap a card or read a button as soon as this returns.
    void select(GE_BaseTower& target) {
        units().deselectUnits();
        step();
        units().selectUnit(&target, true);
        wait(1.f);
    }
    // Searches the scene anew on each call, so ask again after a menu has been reopened rather
    // than keep the pointers. Callers that take at(0) also prove that the button exists, since at
    // throws on an empty vector.
    template <class Button>
    static std::vector<Button*> buttons() {
        return engine::scene().findAll<Button>();
    }
};

TEST_F(RadialMenuTest, OnlyResearchedAndAffordableTowersCanBeBuilt) {
    GE_GameData::setTechLevel(1, true);
    GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    const int price = engine::truncToInt(GE_BaseTower::getBuildCostForTowerName("gatling"));
    // One coin short of the price, the nearest amount that must still be refused.
    setMoney(price - 1);
    select(point);
    play("tap gTowerBtnGatlingLVL1");
    // The money changes while the menu is open, and the card tapped further down belongs to this
    // same menu: it has to become usable without being opened again.
    setMoney(5000);
    play("tap gIconInGameLock");
    // Covers both taps above: neither the card that was too dear nor the locked one may have
    // started a deployment.
    EXPECT_FALSE(point.pendingDeployment);

    play("tap gTowerBtnGatlingLVL1");
    EXPECT_EQ(money(), 5000 - price);
    EXPECT_TRUE(units().getSelectedUnits().empty());

    // The purchase emptied the selection, so the tower has to be selected again before its sell
    // button can be read.
    select(point);
    EXPECT_FALSE(buttons<UIO_TowerSellBtn>().at(0)->btnEnabled) << "nothing to sell until it has landed";
    EXPECT_TRUE(waitUntil([&] { return buttons<UIO_TowerSellBtn>().at(0)->btnEnabled; }));
}

TEST_F(RadialMenuTest, EachCardMovesTheMoneyThatTheTowerQuotes) {
    GE_BaseTower& gun = tower(towerArchType::gatling, {-500.f, 0.f, 0.f});
    // Returns what a tap on the card cost: going from 500 to 380 gives 120, while a sale that goes
    // from 500 to 560 gives -60. It waits for the deployment to end, so that the next price is
    // quoted by a finished tower.
    const auto paidFor = [&](std::string_view card) {
        select(gun);
        const int before = money();
        play("tap " + std::string(card));
        EXPECT_TRUE(waitUntil([&] { return !gun.pendingDeployment; }));
        return static_cast<float>(before - money());
    };
    // A price is read before its card is tapped, because the tap changes the tower that quotes it.
    const float upgrade = gun.getUpgradeCost(UIO_TowerUpgradeBtn::nextLevel);
    EXPECT_EQ(paidFor("gIconUpgrade"), upgrade);
    const float conversion = gun.getUpgradeCost(1);
    EXPECT_EQ(paidFor("gTowerBtnBlamwitzerLVL1"), conversion);

    gun.dealDamage(1e6f, dmgType::special, nullptr);
    const float repair = gun.getRepairCost();
    EXPECT_EQ(paidFor("gTowerBuildRepairIcon"), repair);
    const float sale = gun.getSellValue();
    // A sale brings money in, so paidFor returns the value with its sign turned.
    EXPECT_EQ(paidFor("gTowerBuildSellIcon"), -sale);
    EXPECT_FALSE(gun.hasInstallation());
}

TEST_F(RadialMenuTest, ATowerAtItsLastLevelHasNoPriceAndUsesUpNoDepth) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {});
    gatling.installTurret(towerArchType::gatling, false, 3);
    select(gatling);
    // Read after the menu has opened, so the depth that opening takes is not counted. The second
    // that follows must add nothing to it, however many updates it holds.
    const float depth = hud().zStack();
    wait(1.f);
    EXPECT_EQ(hud().zStack(), depth);

    UIO_TowerUpgradeBtn& upgrade = *buttons<UIO_TowerUpgradeBtn>().at(0);
    EXPECT_FALSE(upgrade.btnEnabled);
    EXPECT_FALSE(upgrade.object().findNamed("gameSprite_gMoneyCapsuleFrame"));
}

TEST_F(RadialMenuTest, APartPaymentRepairsItsShareAndKeepsTheMenuOpen) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {-500.f, 0.f, 0.f});
    gatling.setCurrentHealth(engine::truncToInt(gatling.maxHealth() * 0.1f));
    const float before = gatling.getHealthP();
    const float cost = gatling.getRepairCost();
    // Less than the full repair costs, so the tap can pay for just a part of it.
    setMoney(5);
    select(gatling);
    play("tap gTowerBuildRepairIcon");
    EXPECT_EQ(money(), 0);
    // The share of the cost that was paid is added to the share of health: with a cost of 100, 5
    // coins lift 0.1 to 0.15.
    EXPECT_NEAR(gatling.getHealthP(), before + 5.f / cost, 0.01f);
    // Also shows that the menu is still open, as at(0) would throw if the repair button had gone.
    EXPECT_FALSE(buttons<UIO_TowerRepairBtn>().at(0)->btnEnabled);
}

TEST_F(RadialMenuTest, AGreyedOutButtonGreysItsPriceWithIt) {
    GE_GameData::setTechLevel(1, true);
    GE_BaseTower& gatling = tower(towerArchType::gatling, {-500.f, 0.f, 0.f});
    GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    // Set before a menu opens, so the cards are greyed out from the moment they are made.
    setMoney(0);
    // A mesh without vertex colours draws white.
    const auto colourOf = [](const engine::MeshRenderer& renderer) {
        // The first vertex speaks for the whole mesh, which is enough for a mesh of one even
        // colour.
        const std::vector<Color>& colours = renderer.sharedMesh()->colors();
        return colours.empty() ? layout::white : colours.front();
    };
    const Color grey = BRAXOAssets::gcol_transparency50;
    // The repair button learns that it is greyed out before it makes its capsule; a build button never redraws its
    // price, so that keeps white digits on a grey capsule.
    const struct {
        GE_BaseTower* opened;
        std::string_view icon;
        Color digits;
    } cases[] = {{&gatling, "gIconUpgrade", grey},
                 {&gatling, "gTowerBuildRepairIcon", grey},
                 {&point, "gTowerBtnGatlingLVL1", layout::white}};
    for (const auto& [opened, icon, digits] : cases) {
        select(*opened);
        // The local name hides the helper, hence the call through the class.
        const auto buttons = RadialMenuTest::buttons<UIO_RadialMenuItem_Base>();
        const auto button = std::ranges::find_if(buttons, [&](const UIO_RadialMenuItem_Base* button) {
            // Looks for a part of the name because a sprite's object may carry a prefix, as
            // gameSprite_gMoneyCapsuleFrame does below.
            return button->btnIcon->object().name().find(icon) != std::string::npos;
        });
        ASSERT_NE(button, buttons.end()) << icon;
        ASSERT_FALSE((*button)->btnEnabled) << icon;
        SceneObject* capsule = (*button)->object().findNamed("gameSprite_gMoneyCapsuleFrame");
        ASSERT_TRUE(capsule) << icon;
        EXPECT_EQ(colourOf(*capsule->get<engine::MeshRenderer>()), grey) << icon;
        const auto glyphs =
            capsule->findInChildren<QVSpriteString>()->object().findAllInChildren<engine::MeshRenderer>();
        // Without this, a price with no digits would pass, as the loop below would have nothing to
        // check.
        ASSERT_FALSE(glyphs.empty()) << icon;
        for (const engine::MeshRenderer* glyph : glyphs) EXPECT_EQ(colourOf(*glyph), digits) << icon;
    }
}

TEST_F(RadialMenuTest, TheBackKeyClosesATipThenTheRingAndOnlyThenPauses) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {});
    select(gatling);
    hud().showTechTip(2, false);
    play("until text \"TOWER STATS\" 1\n key back\n wait 0.5");
    EXPECT_FALSE(shows("TOWER STATS"));
    EXPECT_FALSE(buttons<UIO_SelectionRing>().empty());

    play("key back\n wait 0.1");
    EXPECT_TRUE(buttons<UIO_SelectionRing>().empty());
    // The back key takes away the ring but leaves the tower selected, so the next press finds no
    // menu to close and pauses the game.
    EXPECT_TRUE(gatling.isSelected);
    play("key back\n until text \"GAME PAUSED\" 1\n key back\n until state mission_running 1");
}

TEST_F(RadialMenuTest, AMarkerOverTheMenusPlaceStepsAsideWhileTheMenuIsOpen) {
    GE_GameData::setTechLevel(1, true);
    // Zoomed out, the marker's box on its beam comes down onto the menu's upper cards.
    GE_GameMap::instance->setZoom(0.f);
    step(2);
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const engine::Ray ray = camera.screenPointToRay(
        {static_cast<float>(engine::display::width()) * 0.5f, static_cast<float>(engine::display::height()) * 0.4f});
    GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    // Follows the ray down to the ground at height 0. From a height of 1000 with a direction of
    // -0.5 in y, the quotient is -2000, so the point lies 2000 along the ray: 1000 - 0.5 * 2000 =
    // 0.
    point.object().setPosition(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
    UIO_HUDMapMarker* marker = GE_GameMap::instance->createLabelledMapMarker(
        point.position() + Vec3(0.f, 330.f, 0.f), "build here", -1.f, "gTutorialTipbox", 0.f);
    marker->setGroundMarker({point.position().x, 0.f, point.position().z});
    wait(1.f);
    // The marker has to be readable first, or its absence below would prove nothing about the
    // menu. Its text is given in small letters and shown in capitals.
    ASSERT_TRUE(shows("BUILD HERE"));

    select(point);
    EXPECT_FALSE(shows("BUILD HERE")) << "the box crowds the menu";
    units().deselectUnits();
    wait(0.5f);
    EXPECT_TRUE(shows("BUILD HERE")) << "the box comes back once the menu has closed";
}

TEST_F(RadialMenuTest, AScriptedCameraMoveClosesAnOpenMenuAndLeavesAHeroSelected) {
    GE_BaseTower& gatling = tower(towerArchType::gatling, {300.f, 0.f, 200.f});
    select(gatling);
    ASSERT_FALSE(buttons<UIO_SelectionRing>().empty());
    // It brings in the squad and glides the camera to the HQ, far off to the left.
    GE_GameMap::instance->handleEngineEvent("tutorialEvent_spawnHero", 0.f);
    // Short on purpose: the menu has to go as the camera sets off, not when it arrives.
    wait(0.1f);
    EXPECT_TRUE(buttons<UIO_SelectionRing>().empty()) << "the menu rides away on its tower";
    // Unlike the back key, the camera move ends the tower's selection along with its menu.
    EXPECT_FALSE(gatling.isSelected);

    GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer);
    units().selectUnit(&engineer, false);
    GE_GameMap::instance->handleEngineEvent("tutorialEvent_spawnHero", 0.f);
    wait(0.1f);
    EXPECT_TRUE(engineer.isSelected);
}
