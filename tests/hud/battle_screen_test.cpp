/*
 * Drives the battle HUD inside a running mission and checks what a player would see: messages,
 * counters, markers, labels over the ground, popups and the speed of game time. A test acts
 * through direct calls or through scripts given to play(), lets frames or seconds pass, then reads
 * the screen back by text, by sprite name or by area. Game state sits in singletons such as
 * GE_GameMap::instance and GE_Main::instance, so the order of steps within a test matters. Tests
 * about the ground turn a pixel into a map point through a camera ray, and project the result back
 * to pixels to compare it with the controls.
 */
#include "battle/map/delayed_deployment.hpp"
#include "data/assets.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/device_data.hpp"
#include "framework/sprite_string.hpp"
#include "hud/hud_fixture.hpp"
#include "hud/map_markers.hpp"
#include "hud/radial/tower_build_info.hpp"
#include "menu/menu_system.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

#include <fmt/format.h>

#include <functional>

namespace {

}  // namespace

// The 60 second lengths are far longer than the waits here, so neither "first" nor "second" can
// run out by itself. If "third" is on the screen after 0.6 seconds, the shown message was cut
// short and the waiting one was replaced.
TEST_F(HudTest, ANewMessageEndsTheShownOneAndOnlyTheLatestWaits) {
    hud().setCustomHUDMSG("first", 60.f);
    wait(0.3f);
    hud().setCustomHUDMSG("second", 60.f);
    hud().setCustomHUDMSG("DOVAVODU third", 1.f);
    wait(0.6f);
    // The text on the screen is not the string passed in: GE_GameData::TM is put behind the
    // leading name, so the expectation has to be built the same way.
    EXPECT_TRUE(shows("DOVAVODU" + GE_GameData::TM + " third"));

    // By now 1.6 seconds have passed since "third" was handed over for one second. Sending the
    // same text again must leave nothing shown or waiting.
    wait(1.f);
    hud().setCustomHUDMSG("DOVAVODU third", 1.f);
    EXPECT_FALSE(hud().hasCustomHUDMSG()) << "a repeat is dropped, and the second never shows";
}

TEST_F(HudTest, ADragThatStartsOnTheMessageStillMovesTheCamera) {
    hud().setCustomHUDMSG("Drag the ground to have a look at your new workplace.", 60.f);
    play("wait 0.5");
    const auto panel = playtest::findByName("gHudMsgPanel");
    // The panel's position is read from front() below, so an empty result has to stop the test
    // here.
    ASSERT_EQ(panel.size(), 1u);
    // The driver counts from the top, the sighting from the bottom.
    const Vec2 middle{panel.front().point.x, static_cast<float>(engine::display::height()) - panel.front().point.y};
    const float before = GE_GameMap::instance->camera().panTotal();
    // The finger goes down on the middle of the panel and moves 250 pixels up, which is a smaller
    // y for the driver. The check below asks for a pan of only 100, to leave room for how the
    // camera turns finger travel into movement.
    play(fmt::format("drag {} {} {} {} 0.5\n wait 0.5", middle.x, middle.y, middle.x, middle.y - 250.f));
    EXPECT_GT(GE_GameMap::instance->camera().panTotal(), before + 100.f) << "the message panel took the drag";
}

// Wave 0 is raised to 01 while wave 3 stays 03, so the number is clamped from below and not
// shifted by one. A total of 0 stands for no known end and shows as dashes. The cash display stops
// at 999,999 whatever the real amount.
TEST_F(HudTest, TheCountersPadAndClamp) {
    hud().updateWaveNum(0, 12);
    EXPECT_TRUE(shows("Wave 01/12"));
    hud().updateWaveNum(3, 0);
    EXPECT_TRUE(shows("Wave 03/--"));
    setMoney(1'234'567);
    step(2);
    EXPECT_TRUE(shows("999,999"));
}

// The panel shows the share of damage that is kept off, from the factor that gets through. A
// factor of 0 would be 100 but is capped at 99, 0.744 leaves 25.6 and is cut to 25, and 2 gives
// -100.
TEST_F(HudTest, TheUnitPanelRoundsDownAndYieldsToMessages) {
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault);
    assault.setDamageTaken(dmgType::physical, 0.f);
    assault.setDamageTaken(dmgType::energy, 0.744f);
    assault.setDamageTaken(dmgType::fire, 2.f);
    units().selectUnit(&assault, false);
    step(2);
    for (const auto* percent : {"99", "25", "-100"}) EXPECT_FALSE(playtest::findByName(percent).empty()) << percent;
    // Looks a name up among everything in sight and gives an empty rectangle if it is not there.
    const auto areaOf = [](std::string_view name) {
        const std::vector<playtest::Sighting> seen = playtest::lookAround();
        const auto found = std::ranges::find(seen, name, &playtest::Sighting::name);
        return found == seen.end() ? engine::Rect{} : found->area;
    };
    EXPECT_FALSE(areaOf("-100").overlaps(areaOf("gIconFireResist"))) << "a weakness keeps clear of its icon";

    // The hero is still selected at this point, so the percentages vanish only because the message
    // takes the panel's place.
    hud().setCustomHUDMSG("news", 1.f);
    step(2);
    EXPECT_FALSE(shows("-100"));
}

// Holding the button sets time to four times its speed and dims the map light below its base
// value. A pause that comes in while the finger is still down must put the light back to exactly
// the base value, hence the comparison for equality.
TEST_F(HudTest, FastForwardLastsWhileItIsHeldAndAPauseUndoesItsFlicker) {
    const GE_GameMap& map = *GE_GameMap::instance;
    // A press without a release leaves the finger down, so the checks that follow see the button
    // held.
    play("press gFastForwardIcon\n wait 0.1");
    EXPECT_EQ(engine::clock::timeScale(), 4.f);
    EXPECT_LT(map.mapLight->intensity, map.lightIntensity);
    play("key back\n release");
    EXPECT_EQ(map.mapLight->intensity, map.lightIntensity);

    // The drag begins on the button and ends away from it. Speed must be back to 1 afterwards, so
    // letting go somewhere else may not leave fast forward switched on.
    play("tap RESUME\n drag gFastForwardIcon 400 400\n wait 0.1");
    EXPECT_EQ(engine::clock::timeScale(), 1.f);
}

TEST_F(HudTest, AMarkerStopsAtTheEdgeAndShrinksAwayOnScreen) {
    QVBaseObject* marker = hud().createSpriteNamed("gHQWarningLarge");
    // The target lies far to the left of the view, so the marker is held at the border, inset by
    // its own width and 100 more.
    hud().updateHUDItemLocationOnMapItem({-9000.f, 0.f, 0.f}, marker, {}, true, true, false);
    EXPECT_FLOAT_EQ(marker->x(), hud().leftBorder() + marker->w() + 100.f);

    // A point straight ahead of the camera, given in the camera's own space, is in view wherever
    // the camera happens to stand.
    const Vec3 inView = GE_GameMap::instance->mapCamera->object().toWorld({0.f, 0.f, 3000.f});
    // No frame is stepped between the calls, so the shrinking and the final removal have to come
    // from the repeated calls themselves.
    for (int frame = 0; frame < 30; ++frame)
        hud().updateHUDItemLocationOnMapItem(inView, marker, {}, true, true, false);
    EXPECT_FALSE(marker->isLive());
}

TEST_F(HudTest, ALabelExpiresOnGameTime) {
    const Ref<UIO_HUDMapMarker> label =
        GE_GameMap::instance->createLabelledMapMarker({0.f, 260.f, 0.f}, "here", 1.f, "gTutorialTipbox", 0.f);
    // The back key pauses the game. Two seconds pass under the pause, twice the label's lifetime,
    // and it must survive them; after the second back key 1.2 seconds of play are enough to end
    // it.
    play("key back\n wait 2");
    EXPECT_TRUE(label);
    play("key back\n wait 1.2");
    // The Ref turns false once its object is gone, which is why it can still be asked after the
    // label has expired.
    EXPECT_FALSE(label);
}

TEST_F(HudTest, ALabelOverAPointNearTheTopOfTheViewComesDownItsBeamToBeRead) {
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const Vec2 screen(engine::display::width(), engine::display::height());
    // Takes a height as a share of the screen from the bottom and returns the point where the
    // camera ray meets the ground plane y = 0. With an origin at y = 600 and a direction of y =
    // -0.5 the factor is -1200, so the point lies 1200 along the ray. The ray must not run level
    // with the ground, or this divides by zero.
    const auto groundAt = [&](float height) {
        const engine::Ray ray = camera.screenPointToRay({screen.x * 0.5f, screen.y * height});
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    };
    // At 0.9 a label 330 above its foot would reach past the top of the view and has to come down;
    // at 0.4 there is room and it must not move.
    for (const float height : {0.9f, 0.4f}) {
        const Vec3 foot = groundAt(height);
        UIO_HUDMapMarker& label = *GE_GameMap::instance->createLabelledMapMarker(
            foot + Vec3(0.f, 330.f, 0.f), "build here", -1.f, "gTutorialTipbox", 0.f);
        label.setGroundMarker(foot);
        step(2);
        // The top is a height on the map, so it is put over the foot and projected before it can
        // be compared with the screen's height in pixels.
        const float top = engine::visibleBounds(label.object()).max.y;
        EXPECT_LT(camera.worldToScreenPoint({foot.x, top, foot.z}).y, screen.y) << height;
        if (height < 0.5f) {
            EXPECT_GT(top, 330.f) << "a label in view stays where it was put";
        }
        // Removed before the next round, so that each height is judged with one label only.
        label.destruct();
    }
}

TEST_F(HudTest, ALabelOverAPointJustBelowTheWaveBarComesDownClearOfIt) {
    // Once the camera has come to rest at the start.
    wait(2.f);
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const float screenTop = static_cast<float>(engine::display::height());
    const auto controls = hud().controlsOnTheScreen();
    // Picks the control that touches the top edge, within a pixel, and is less than half the
    // screen tall, which leaves out anything that runs down a whole side.
    const auto bar = std::ranges::find_if(controls, [&](const engine::Bounds& control) {
        return control.max.y >= screenTop - 1.f && control.size().y < 0.5f * screenTop;
    });
    ASSERT_NE(bar, controls.end());
    // Same ray to the ground as in the test before, but y is in pixels and x is the middle of the
    // bar, so the label's foot lies below the bar and not beside it.
    const auto groundAt = [&](float y) {
        const engine::Ray ray = camera.screenPointToRay({bar->center().x, y});
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    };
    const auto mark = [](Vec3 foot) -> UIO_HUDMapMarker& {
        return *GE_GameMap::instance->createLabelledMapMarker(foot + Vec3(0.f, 330.f, 0.f),
                                                              "stand near tower to repair it", -1.f,
                                                              "gTutorialTipbox", 0.f);
    };
    // Where its box would stand if left where it was put: over a point low enough for the box to be whole on the
    // screen, but under the bar.
    UIO_HUDMapMarker& unmoved = mark(Vec3(0.f));
    // This label gets no ground marker, so it stays where it was put and its top gives the height
    // of an unmoved box.
    step();
    const float boxTop = engine::visibleBounds(unmoved.object()).max.y;
    unmoved.destruct();
    // Starts at the bar's lower edge and goes down in steps of 5 pixels until the top of an
    // unmoved box would reach no more than 20 pixels above that edge. The bound at 0 keeps the
    // loop from running on below the screen.
    float y = bar->min.y;
    while (y > 0.f && camera.worldToScreenPoint(groundAt(y) + Vec3(0.f, boxTop, 0.f)).y > bar->min.y + 20.f) y -= 5.f;
    const Vec3 foot = groundAt(y);

    UIO_HUDMapMarker& label = mark(foot);
    label.setGroundMarker(foot);
    step(2);
    const float top = engine::visibleBounds(label.object()).max.y;
    EXPECT_LT(camera.worldToScreenPoint({foot.x, top, foot.z}).y, bar->min.y);
}

TEST_F(HudTest, TheDamagePieSplitsAMixedWeaponInThree) {
    GE_BaseWeapon& weapon = *tower(towerArchType::gatling, {}).weapon();
    for (const dmgType type : {dmgType::physical, dmgType::energy, dmgType::fire}) weapon.setDamage(type, 10.f);
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    auto& pie = *hud().createTypedObjectFromPrefab<UIO_WPNDMGPie>(assets.ui_wpndmgPie);
    pie.setDMGDisplayFromWeapon(&weapon);

    std::string slices;
    for (const engine::MeshRenderer* slice : pie.object().findAllInChildren<engine::MeshRenderer>()) {
        // The first vertex colour stands for the whole slice. Any colour that is neither the
        // physical nor the energy one counts as 'f', so the string alone does not tell fire from a
        // wrong colour.
        const Color color = slice->sharedMesh()->colors().front();
        slices += color == assets.color_phys ? 'p' : color == assets.color_en ? 'e' : 'f';
    }
    // Equal damage does not give equal numbers of slices here, so the string pins the split as
    // well as the order of the types.
    EXPECT_EQ(slices, "ppppppppeeeeeeefffff");
}

TEST_F(HudTest, QuittingTakesTheBossBannerAlong) {
    hud().setBossDefeated("KRAKEN");
    // The banner has to be up before the game is quit, otherwise its absence on the level select
    // screen would prove nothing.
    play("until text \"KRAKEN DEFEATED\" 1\n key back\n tap QUIT\n until screen levelSelect");
    EXPECT_FALSE(shows("DEFEATED"));
}

TEST_F(HudTest, AnEndlessRunInheritsNoTechLevelAndQuittingScoresIt) {
    // The running mission has to be closed first, since this test loads a save slot, adds a hero
    // and starts a mission of its own.
    GE_Main::instance->closeGame();
    UI_MenuSystem::instance->openUIScreen("mainMenu");
    step(2);
    GE_GameData::loadSlot(1);
    GE_GameData::addHeroToTeam(recruit(ENUM_HeroClass::engineer, {}));
    startMission(0, true);
    play("wait 6");
    EXPECT_EQ(GE_GameData::getTechLevel(), 0);

    setMoney(1340);
    play("key back\n tap QUIT\n until text \"MISSION ENDED\"");
    // The wave being fought does not count, only those before it, at 25,000 each plus the cash
    // left. Quitting in wave 3 would give 2 * 25,000 + 1340 = 51,340.
    const int score = (GE_GameMap::instance->WaveReached - 1) * 25'000 + 1340;
    EXPECT_EQ(GE_GameData::getEndlessLevelHighscore(GE_Main::instance->selectedLevel), score);
}

namespace {

/// Where a box on the ground shows on the screen, in pixels from the bottom left.
engine::Rect screenAreaOf(const engine::Bounds& onMap) {
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    // Both corners start at a projected point of the box itself, so that the area does not grow to
    // take in the screen's origin.
    engine::Bounds shown{camera.worldToScreenPoint(onMap.min), camera.worldToScreenPoint(onMap.min)};
    // All four ground corners are needed: under the camera's perspective the box is no upright
    // rectangle on the screen, and two opposite corners could miss its true extent.
    for (const float x : {onMap.min.x, onMap.max.x})
        for (const float z : {onMap.min.z, onMap.max.z}) shown.enclose(camera.worldToScreenPoint({x, 0.f, z}));
    return {shown.min.x, shown.min.y, shown.size().x, shown.size().y};
}

}  // namespace

TEST_F(HudTest, ADropLabelOnTheGroundMovesOutFromUnderTheButtons) {
    hero(ENUM_HeroClass::engineer);
    hud().activateHQHealthBar();
    step(1);
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const auto groundUnder = [&](Vec2 pixel) {
        const engine::Ray ray = camera.screenPointToRay(pixel);
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    };
    const auto label = [](Vec3 middle) { return engine::Bounds::around(middle, {160.f, 2.f, 24.f}); };

    const playtest::Sighting button = playtest::findByName("gFastForwardIcon").at(0);
    const engine::Rect buttonArea = engine::Rect::around(button.point, Vec2(80.f * QVDeviceData::uiScale()));
    const engine::Bounds hidden = label(groundUnder(button.point));
    // A box that did not start out under the button would make the checks on the move meaningless.
    ASSERT_TRUE(screenAreaOf(hidden).overlaps(buttonArea));
    // The move comes back as an offset in map units and is added to both corners, so the box keeps
    // its size.
    const Vec3 move = hud().moveClearOfControls(hidden);
    const engine::Rect moved = screenAreaOf({hidden.min + move, hidden.max + move});
    EXPECT_FALSE(moved.overlaps(buttonArea));
    // Pushing the label off the right edge would clear the button too; this check rules that out.
    EXPECT_LT(moved.x + moved.width, static_cast<float>(engine::display::width())) << "toward the middle";

    // Beside the hero column, but not under it.
    const Vec2 besideCard = playtest::findByName("gHeroPortraitEngineer").at(0).point + Vec2(button.point.x / 4.f, 0.f);
    // A box that covers no control must get an offset of exactly zero, so labels do not drift
    // without need.
    EXPECT_EQ(hud().moveClearOfControls(label(groundUnder(besideCard))), Vec3(0.f));
}

TEST_F(HudTest, ADropLabelAtTheEdgeOfTheViewIsReadWhole) {
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const Vec2 screen{static_cast<float>(engine::display::width()), static_cast<float>(engine::display::height())};
    // The tower points lie 8 pixels inside the right and the left edge, so a label centred on
    // either of them would be cut off.
    for (const Vec2 pixel : {Vec2(screen.x - 8.f, screen.y * 0.5f), Vec2(8.f, screen.y * 0.3f)}) {
        SCOPED_TRACE(fmt::format("a tower built at {:.0f} {:.0f}", pixel.x, pixel.y));
        const engine::Ray ray = camera.screenPointToRay(pixel);
        GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
        point.object().setPosition(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
        GE_GameMap::instance->setTowerInstallationInMotion(&point, "gatling", false, false, 0);
        step(2);

        const auto labels = engine::scene().findAll<QVSpriteString>();
        const auto label =
            std::ranges::find_if(labels, [](auto* text) { return text->currentString() == "TOWER INBOUND"; });
        ASSERT_NE(label, labels.end());
        const engine::Bounds laid = engine::visibleBounds((*label)->object());
        const engine::Rect seen = screenAreaOf(laid);
        EXPECT_GE(seen.x, 0.f);
        EXPECT_LE(seen.x + seen.width, screen.x);
        // The drop has to finish before the next round, as the search above goes by text and would
        // otherwise find the label of the earlier tower.
        EXPECT_TRUE(waitUntil([&] { return !point.pendingDeployment; }));
    }
}

TEST_F(HudTest, ADropLabelKeepsOffTheRingOfTheNeighbouringDrop) {
    // Two towers built side by side, the second a little further up the map: the first one's label, laid on its own
    // ring, would reach over the second one's.
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const Vec2 middle{static_cast<float>(engine::display::width()) * 0.5f,
                      static_cast<float>(engine::display::height()) * 0.5f};
    const engine::Ray ray = camera.screenPointToRay(middle);
    const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    std::vector<GE_DelayedDeployment*> drops;
    for (const Vec3 place : {ground, ground + Vec3(140.f, 0.f, 40.f)}) {
        GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
        point.object().setPosition(place);
        drops.push_back(GE_GameMap::instance->setTowerInstallationInMotion(&point, "gatling", false, false, 0));
    }
    step(2);
    // value() throws if a drop has no ring on the ground, so a missing ring fails the test instead
    // of passing as no overlap.
    const auto ringOf = [](const GE_DelayedDeployment& drop) { return screenAreaOf(drop.ringOnTheGround().value()); };
    for (const GE_DelayedDeployment* drop : drops) {
        ASSERT_TRUE(drop->label() && drop->marker());
        const engine::Rect label = screenAreaOf(engine::visibleBounds(drop->label()->object()));
        // Both directions are checked, since either label could give way and land on the other's
        // ring. A label may lie over its own ring.
        for (const GE_DelayedDeployment* other : drops)
            if (other != drop) {
                EXPECT_FALSE(label.overlaps(ringOf(*other)));
            }
    }
}

TEST_F(HudTest, TheCornerButtonsAreSeenAsTheDiscsTheyAre) {
    hud().activateHQHealthBar();
    step(1);
    const std::vector<playtest::InterfacePiece> pieces = playtest::interfacePieces();
    const playtest::Sighting icon = playtest::findByName("gFastForwardIcon").at(0);
    const auto fastForward =
        std::ranges::find_if(pieces, [&](const auto& piece) { return piece.area.contains(icon.point); });
    ASSERT_NE(fastForward, pieces.end());
    EXPECT_TRUE(fastForward->round);
    const engine::Rect& area = fastForward->area;
    EXPECT_NEAR(area.width, area.height, 1.f);
    // Both probes lie 3 pixels inside the square, and only their place tells disc from square. On
    // a square 80 wide with radius 40, the rim point is 37 from the centre and inside, while the
    // corner is about 52 away and outside.
    const Vec2 centre = area.center(), corner{area.x + 3.f, area.y + 3.f}, rim{area.x + 3.f, centre.y};
    EXPECT_TRUE(fastForward->covers(centre));
    EXPECT_TRUE(fastForward->covers(rim));
    EXPECT_FALSE(fastForward->covers(corner)) << "the corner of its square is the battlefield";
    EXPECT_EQ(std::ranges::count_if(pieces, &playtest::InterfacePiece::round), 2) << "the HQ's and fast forward's";
}

TEST_F(HudTest, APanelThatComesUpUnderAFingerWaitsForItToLift) {
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault);
    // Each row holds a way to open a panel, a text that proves it is up, and whether time stops at
    // the call or only once the panel shows.
    const struct {
        std::function<void()> open;
        const char* shown;
        bool stopsAtOnce;  // the panel waits, yet game time stands still from the moment it was called for
    } panels[] = {
        {[] { hud().showTechTip(2, true); }, "NEW TOWER", false},
        {[&] { hud().OpenHeroDiedPanel(assault.datafile); }, "WAS KILLED", true},
        {[] { hud().pauseGame(QVUIInteraction::release()); }, "GAME PAUSED", true},
    };
    for (const auto& panel : panels) {
        // The finger stays down across open(), which is the state in which a panel has to hold
        // back.
        play("press 500 400\n wait 0.1");
        panel.open();
        play("wait 0.3");
        EXPECT_FALSE(shows(panel.shown)) << panel.shown << ": the drag goes on";
        // Compared both ways: a panel that stops time must do so already, and the tech tip must
        // leave the battle running while it waits.
        EXPECT_EQ(engine::clock::timeScale() == 0.f, panel.stopsAtOnce) << panel.shown;

        play(fmt::format("release\n until text \"{}\" 1\n wait 0.1", panel.shown));
        EXPECT_EQ(engine::clock::timeScale(), 0.f) << panel.shown;
        // Closing the panel brings time back to 1, which also gives the next row a clean start.
        play("key back\n wait 0.1");
        EXPECT_EQ(engine::clock::timeScale(), 1.f) << panel.shown << " closes with the back key";
    }
}

TEST_F(HudTest, APauseAskedForWhileAPanelWaitsForTheFingerOpensNoSecondPanel) {
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault);
    const struct {
        std::function<void()> open;
        const char* shown;
    } panels[] = {
        {[&] { hud().OpenHeroDiedPanel(assault.datafile); }, "WAS KILLED"},
        {[] { hud().showTechTip(2, true); }, "NEW TOWER"},
    };
    for (const auto& panel : panels) {
        play("press 500 400\n wait 0.1");
        panel.open();
        // This second request comes while the first panel still waits for the finger.
        hud().pauseGame(QVUIInteraction::release());
        // The extra 0.3 seconds give a pause panel the chance to turn up beside or after the first
        // one. The same wait follows the back key, where a pause kept in store would appear.
        play(fmt::format("release\n until text \"{}\" 1\n wait 0.3", panel.shown));
        EXPECT_FALSE(shows("GAME PAUSED")) << panel.shown;
        play("key back\n wait 0.3");
        EXPECT_FALSE(shows(panel.shown));
        EXPECT_FALSE(shows("GAME PAUSED")) << panel.shown;
        EXPECT_EQ(engine::clock::timeScale(), 1.f) << panel.shown << ": the battle was left standing";
    }
}

TEST_F(HudTest, AScreenThatClosesOnAWaitingHeroDiedPanelLeavesGameTimeRunning) {
    play("press 500 400\n wait 0.1");
    hud().OpenHeroDiedPanel(hero(ENUM_HeroClass::assault).datafile);
    // The hero died panel stops time when it is called for, before it can be seen. Closing the
    // screen therefore has to undo the stop, as no panel is left to do it.
    ASSERT_EQ(GE_Main::instance->engineTimeScaleMultiplier, 0.f);
    hud().resetScreen();
    EXPECT_EQ(GE_Main::instance->engineTimeScaleMultiplier, 1.f) << "the menus would stand still";
    // Lifting the finger is what lets a waiting panel come up, so this is the moment a leftover
    // one would show.
    play("release\n wait 0.2");
    EXPECT_FALSE(shows("WAS KILLED")) << "the panel of a screen that closed came up after all";
}

TEST_F(HudTest, AHudBuiltWhileTheGameIsPausedShowsTheCashAtOnce) {
    setMoney(1234);
    // The pause comes before the screen is opened, so the new HUD gets no game time in which to
    // bring its cash display up to date.
    GE_Main::instance->pauseGame();
    UI_MenuSystem::instance->openUIScreen("gameplay");
    play("until screen gameplay 1");
    EXPECT_TRUE(shows("1,234")) << "the bar shows its sign alone behind a popup";
}
