/*
 * Loads levels and follows what happens to them: drops of towers, heroes and turrets, tutorial
 * events, clean closing, and the painting of shadows, debris and stains into the ground. Many
 * tests first override the level and mission texts, then start the game, which reads them, and
 * then let game time run before they look at the units. The ground tests compare pixels read back
 * from the map's tiles, or ask the canvas and the pieces directly. Times in the waits bracket a
 * landing, so a change to a delay or a fall shows up here.
 */
#include <set>

#include "battle/fx_manager.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/level/scenery.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/map/ground_canvas.hpp"
#include "battle/map/ground_renderable.hpp"
#include "battle_fixture.hpp"
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/hero.hpp"
#include "playtest/headless.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

class Levels : public BattleTest {
protected:
    /// The arena with these build points and three drop points.
    static void loadLevelWith(std::string_view buildPoints) {
        // The argument becomes the children of the towers object, and the @ names tie the
        // arrangement's lists to objects in the same template. Both texts must be in place before
        // startNewGame.
        engine::resources::overrideText("Levels/steamCrust/yard", fmt::format(R"(
            <template name="yard">
              <GE_LevelArrangement groundList="@tile, @tile, @tile, @tile" solidCollidersContainer="@none" groundDecalsContainer="@none"
                  towerPlacements="@towers" heroPlacements="@heroes" hqPLacement="@hq" wpBaseNodes="@start"/>
              <object name="tile" mesh="plane"/><object name="none"/><object name="hq" position="-500 9 0"/>
              <object name="start"><GE_EditorWayPoint pathID="0" nextNode="@start"/></object>
              <object name="heroes"><object name="a" position="100 9 0"/><object name="b" position="200 0 0"/><object name="c"/></object>
              <object name="towers">{}</object>
            </template>)", buildPoints));
        // The wave's delay of 999 seconds keeps enemies away while a test watches the deployments.
        engine::resources::overrideText("missions/yard_normal", "<mission startingCash='0'>" + wave(spawn({}), 999.f) + "</mission>");
        game().startNewGame("yard", "normal", 8, 1);
    }

    // The order matters, since revealed() reports by position. The third has neither a tag nor a
    // prebuilt type and stays hidden throughout; the last two share one tag, so a single call has
    // to bring both.
    static constexpr const char* everyKindOfBuildPoint = R"(
        <object name="plain"/>
        <object name="prebuilt"><GE_TowerPlacement prebuiltTowerType="rocket"/></object>
        <object name="forgotten"><GE_TowerPlacement/></object>
        <object name="called"><GE_TowerPlacement identifierName="later" deployedByDefault="false"/></object>
        <object name="twin"><GE_TowerPlacement identifierName="later" deployedByDefault="false" prebuiltTowerType="gatling"/></object>)";

    // Towers are in the units' list before they have landed, so being active, not being listed,
    // tells whether one has appeared.
    static std::vector<bool> revealed() {
        std::vector<bool> shown;
        for (const auto& tower : units().getTowers()) shown.push_back(tower->object().activeInHierarchy());
        return shown;
    }
};

TEST_F(Levels, BuildPointsAppearByThemselvesOrWhenTheirTagIsCalled) {
    loadLevelWith(everyKindOfBuildPoint);
    // Five build points and the HQ's turret make six entries, all of them present but inactive
    // straight after loading.
    EXPECT_EQ(revealed(), std::vector(6, false));
    wait(4.5f);
    EXPECT_EQ(revealed(), (std::vector{true, true, false, false, false, true})) << "the last is the HQ's turret";
    map().handleCustomDeploy("later");
    wait(3.5f);
    EXPECT_EQ(revealed(), (std::vector{true, true, false, true, true, true}));
}

TEST_F(Levels, EveryDropInButTheHQsIsListedForCustomDeploys) {
    GE_GameData::addHeroToTeam(recruit(ENUM_HeroClass::engineer, {}));
    GE_GameData::setActiveHeroSlot1(0);
    loadLevelWith(everyKindOfBuildPoint);
    map().spawnDovavodu(false);
    // The order goes to the first build point, and no time has passed since loading, so the
    // points' own drops are still pending and the installation adds an entry to them.
    map().setTowerInstallationInMotion(dynamic_cast<GE_BaseTower*>(units().getTowers().front().get()), "gatling", false,
                                       false, 0);
    std::vector<const GE_BaseUnit*> listed;
    for (const auto& drop : map().delayedTowerPlacements()) listed.push_back(drop->unit.get());
    EXPECT_EQ(listed.size(), 5u + 1u + 1u) << "the build points, the hero and the tower";
    EXPECT_EQ(std::ranges::count(listed, units().getHQ()), 0);
    EXPECT_EQ(std::ranges::count(listed, units().getHero(0)), 1);
}

TEST_F(Levels, TheSquadFillsDropPointsInSlotOrderAndTheDeadAreRevived) {
    for (const auto heroClass : {ENUM_HeroClass::engineer, ENUM_HeroClass::recon}) GE_GameData::addHeroToTeam(recruit(heroClass, {}));
    // Slots hold team indices: recon is 1 and engineer is 0. Index 7 matches nobody, so the second
    // slot adds no hero and the engineer from the third becomes hero 1.
    GE_GameData::setActiveHeroSlot1(1);
    GE_GameData::setActiveHeroSlot2(7);
    GE_GameData::setActiveHeroSlot3(0);
    // The engineer goes in dead, so the last check proves that the drop revived him.
    GE_GameData::getHeroByTeamIndex(0)->KillHero(true);
    loadLevelWith("");
    map().spawnDovavodu(false);
    // At 2.7 seconds the first hero is still above 1000; half a second later he stands on drop
    // point a, at ground height although the point itself is at 9.
    wait(2.7f);
    ASSERT_EQ(units().getHeroes().size(), 2u);
    EXPECT_GT(units().getHero(0)->y(), 1000.f);
    wait(0.5f);
    EXPECT_EQ(units().getHero(0)->datafile->heroClass, ENUM_HeroClass::recon);
    EXPECT_THAT(units().getHero(0)->position(), IsNear(Vec3(100.f, 0.f, 0.f)));
    EXPECT_FALSE(units().getHero(1)->isDead());
}

TEST_F(Levels, AnOrderedTurretLandsAfterItsDelayAndFall) {
    GE_BaseTower& built = tower(towerArchType::gatling, {});
    // The Ref turns empty when the weapon is destroyed, which lets the test see both that the old
    // turret stays in use during the fall and that it is gone after the landing.
    const Ref<GE_BaseWeapon> oldTurret = built.weapon();
    map().setTowerInstallationInMotion(&built, "", true, false, 0);
    // The swap has to fall between 2.2 and 2.4 seconds after the order.
    wait(2.2f);
    EXPECT_EQ(built.weapon(), oldTurret.get());
    wait(0.2f);
    EXPECT_FALSE(oldTurret);
    EXPECT_FALSE(built.pendingDeployment);
    EXPECT_EQ(built.getCurrentLevel(), 2);
}

TEST_F(Levels, LoadingAndClosingLeavesNothingBehind) {
    // Closes a level with bombs on their way and an enemy just killed, and returns how many
    // components remain under the map, inactive ones included. The three frames after closing give
    // pending removals time to happen before the count.
    const auto playAndClose = [&](int frames) {
        loadLevelWith(everyKindOfBuildPoint);
        map().spawnBombStrikeAtLocation({}, "frag", 2);
        dummy({}).dealDamage(1e9f, dmgType::fire, nullptr);
        step(frames);
        game().endLevel();
        EXPECT_TRUE(units().getTowers().empty());
        EXPECT_EQ(units().getHQ(), nullptr);
        step(3);
        return map().object().findAllInChildren<engine::Component>(engine::Search::includeInactive).size();
    };
    // The first, longest run sets the baseline, so whatever is created once and then kept does not
    // look like a leak.
    const auto first = playAndClose(300);
    wait(3.f);
    // Fifty rounds magnify a small leak: seven objects left by each would add 350, more than the
    // 300 allowed below.
    const int sceneObjects = engine::scene().objectCount();
    for (int round = 0; round < 50; ++round) {
        // Rounds 0, 5, 10 and so on run for 100 frames, the others for 4, so levels are closed
        // both just after loading and further into their deployments.
        ASSERT_EQ(playAndClose(round % 5 == 0 ? 100 : 4), first) << round;
    }
    wait(3.f);
    // The level list's bulletin is drawn anew each time, a letter an object.
    EXPECT_NEAR(engine::scene().objectCount(), sceneObjects, 300);
}

TEST_F(Levels, TutorialEventsDoWithoutTheirTowers) {
    // The level's one build point has a tag of its own, so the events below do not find the towers
    // they are about. They must neither put up a marker nor make the condition true.
    loadLevelWith(R"(<object name="other"><GE_TowerPlacement identifierName="other"/></object>)");
    step(5);
    hero(ENUM_HeroClass::engineer, {}, {.skills = {{"ultratower", 1}}});
    for (const auto* event : {"spawnTowers", "B", "E", "F", "G", "firstBuildPoint"}) map().handleEngineEvent(std::string("tutorialEvent_") + event, 0.f);
    step(2);
    EXPECT_EQ(engine::scene().findNamed("mapHUD_labeledMarker"), nullptr);
    EXPECT_FALSE(map().getWaitConditionMet("tutorialCondition_G"));
}

// Names are matched exactly, and one outside the table holds a wave for good rather than let it through.
TEST_F(Levels, AnUnknownConditionNeverHoldsAndIsReported) {
    loadLevelWith("");
    step(5);
    // The proper name already holds on this empty field, so the refusals below are due to the
    // spelling alone: a capital, a trailing space, an unknown lesson and an empty name.
    ASSERT_TRUE(map().getWaitConditionMet("allEnemiesDead"));
    for (const std::string name : {"AllEnemiesDead", "allEnemiesDead ", "tutorialCondition_lessonFramed", ""}) {
        EXPECT_FALSE(map().getWaitConditionMet(name)) << '"' << name << '"';
        EXPECT_TRUE(logged("unrecognized engine condition: " + name)) << '"' << name << '"';
    }
}

TEST_F(Levels, TheTutorialLendsThePriceOfTheTowerThatItAsksFor) {
    startMission(0);
    map().spendAllBuildMoney();
    // Asking about the condition has a side effect: with the money spent, the question itself
    // raises it to the price of a gatling.
    EXPECT_FALSE(map().getWaitConditionMet("tutorialCondition_towerA_hasInstallation"));
    EXPECT_EQ(map().buildMoney(), GE_BaseTower::getBuildCostForTowerName("gatling"));
}

TEST_F(Levels, WithoutLightsShadowsArePaintedOnce) {
    expectError("_shadowCameras List is null");
    // Both settings must be made before the level loads, because its shadows are painted during
    // the loading.
    GE_Settings::LightingQuality = 0;
    game().SetHighQualityMode(false);
    loadLevelWith("");
    // Loading has to paint without the error. The expectation set above is for the explicit second
    // call at the end, made when the shadow camera has already gone.
    EXPECT_FALSE(logged("_shadowCameras List is null"));
    step();
    EXPECT_EQ(map().object().findNamed("shadowCam"), nullptr);
    map().ground().renderEnvironmentalShadows({}, nullptr);
}

TEST_F(Levels, HelpComesOnceWhenTheHQFallsBelowHalf) {
    loadLevelWith(R"(<object name="help"><GE_TowerPlacement identifierName="energyDeploy_handHold" deployedByDefault="false" prebuiltTowerType="pulseCannon"/></object>)");
    map().handleEngineEvent("handHold_secondContact", 0.f);
    wait(5.f);
    // The event alone does not bring the tower: five seconds is longer than the 3.5 that the drop
    // takes once the HQ's health has fallen.
    EXPECT_FALSE(revealed()[0]);
    units().getHQ()->setCurrentHealth(1000);
    wait(3.5f);
    EXPECT_TRUE(revealed()[0]);
}

TEST_F(Levels, EveryMapsPathsReachTheHQAndItsBuildPointsAreOnOpenGround) {
    for (const std::string& path : engine::resources::list("Levels")) {
        // Keeps what follows the last slash, so Levels/steamCrust/yard gives yard. The mission is
        // looked up by this name and the difficulty, hence the _survey text made for each map.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name == "arena") continue;
        engine::resources::overrideText("missions/" + name + "_survey", "<mission startingCash='0'>" + wave(spawn({}), 999.f) + "</mission>");
        game().startNewGame(name, "survey", 8, 1);
        ASSERT_TRUE(map().level()) << name;
        for (const auto& tower : units().getTowers()) {
            // The factor sets the height to 0, so a tower is tested at its place on the ground
            // plane even while it hangs in the air.
            EXPECT_TRUE(units().validateTargetMovePosition(tower->position() * Vec3(1.f, 0.f, 1.f), tower)) << name << ' ' << tower->x() << ' ' << tower->z();
        }
        // A route counts as reaching the HQ when its last node lies within 300 units of the HQ's
        // place.
        for (const WaypointPath& route : units().getMapPaths()) EXPECT_LT(distance(route->back().nodePosition, map().level()->hqPLacement->position()), 300.f) << name;
        step();
    }
}

using Ground = BattleTest;

// Copies the pixels of the tiles in the map's own order, so two pictures are equal only if the
// tiles match byte for byte.
std::vector<std::vector<std::uint8_t>> groundPicture() {
    std::vector<std::vector<std::uint8_t>> tiles;
    for (const auto& tile : GE_GameMap::instance->getRTTGroundArray()) tiles.push_back(tile->readPixels().pixels);
    return tiles;
}

TEST_F(Ground, DebrisIsPaintedIntoEveryTileAndThenLeaves) {
    for (const bool drawsZero : {false, true}) {
        const Ref debris = map().createCustomObject<GE_DynamicGroundRenderable>("debris");
        map().setDebrisForBake(debris);
        // Waits for the last painting but one step, so that the second round can drive what
        // remains by hand.
        ASSERT_TRUE(waitUntil([&] { return debris->groundRenderCount == 1; }, 2.2f));
        if (drawsZero) {
            // The one seed in millions whose next number is exactly 0.
            std::uint64_t seed = 0;
            while (engine::Random(seed).value() != 0.f) ++seed;
            while (debris->groundRenderCount > 0) {
                // The generator is reset before each pass, so that every renderGibs call starts
                // from a draw of 0. The count must still come down, or this loop would not end.
                engine::random() = engine::Random(seed);
                map().ground().renderGibs();
            }
        }
        EXPECT_TRUE(waitUntil([&] { return !debris; }, 1.6f));
    }
}

TEST_F(Ground, GibsStayInThePictureAfterTheirObjectsHaveGone) {
    playtest::OffscreenDrawing drawing;
    clearArena();
    // Taken after the arena is cleared, so what differs later comes from the gibs.
    const auto bare = groundPicture();
    GE_SubSys_FXManager::instance->createShrapExplosionAt({0.f, 30.f, 0.f}, 10, 1.f, ENUM_gibType::horror, {}, false, false, false, false);
    // Once no ground renderable is left under the map, the pieces have been painted and removed,
    // and what remains is in the picture alone.
    ASSERT_TRUE(waitUntil([] { return !map().object().findInChildren<GE_DynamicGroundRenderable>(); }));
    EXPECT_FALSE(groundPicture() == bare);
}

TEST_F(Ground, AFullPatchTakesNoMoreStainsOrPieces) {
    playtest::OffscreenDrawing drawing;
    clearArena();
    GroundCanvas& ground = map().ground();
    using enum GroundCanvas::Mark;
    // A claim uses up room, so the order of the entries decides the results: the stain at (35, 5)
    // is refused because (20, 20) and (5, 35) came first, while the one at (60, 20) finds its own
    // patch empty. The piece at (20, 20) is likewise the fourth in its patch.
    struct Claim {
        Vec3 point;
        GroundCanvas::Mark mark;
        bool taken;
    };
    // Two stains fill a small patch, three pieces a large one, each kind apart from the other; the patches beside
    // them, on either side of the middle, are still bare.
    for (const auto& [point, mark, taken] :
         {Claim{{20.f, 0.f, 20.f}, stain, true}, Claim{{5.f, 0.f, 35.f}, stain, true},
          Claim{{35.f, 0.f, 5.f}, stain, false}, Claim{{60.f, 0.f, 20.f}, stain, true},
          Claim{{-20.f, 0.f, 20.f}, stain, true}, Claim{{20.f, 0.f, -20.f}, stain, true},
          Claim{{10.f, 0.f, 70.f}, piece, true}, Claim{{70.f, 0.f, 10.f}, piece, true},
          Claim{{40.f, 0.f, 40.f}, piece, true}, Claim{{20.f, 0.f, 20.f}, piece, false},
          Claim{{-40.f, 0.f, 40.f}, piece, true}})
        EXPECT_EQ(ground.claimMark(point, mark), taken) << point.x << ' ' << point.z;

    // Gibs that come down on full ground leave the picture as it was.
    for (float x = -40.f; x <= 120.f; x += 40.f)
        for (float z = -40.f; z <= 120.f; z += 40.f)
            for (const auto mark : {stain, piece})
                while (ground.claimMark({x, 0.f, z}, mark)) {
                }
    // The loops above cover 25 points from -40 to 120 both ways, and go on claiming at each until
    // refused. The burst at (40, 40) comes down inside that square.
    const auto bare = groundPicture();
    GE_SubSys_FXManager::instance->createShrapExplosionAt({40.f, 20.f, 40.f}, 10, 0.f, ENUM_gibType::horror, {}, false,
                                                          false, false, false);
    ASSERT_TRUE(waitUntil([] { return !map().object().findInChildren<GE_DynamicGroundRenderable>(); }));
    EXPECT_TRUE(groundPicture() == bare);
}

TEST_F(Ground, ADropLeavesAStainOnlyNearWhereItsBodyFell) {
    clearArena();
    for (const auto& [landsAt, stains] : {std::pair{30.f, true}, {90.f, false}, {-200.f, false}}) {
        SceneObject& body = engine::templates::find("shrap_steamCrust_fish_fishDrop1")->instantiate(&map().object());
        auto& drop = *body.get<GE_ExplodedShrap>();
        drop.init();
        // Body and burst origin share z = 300, so the distance between them is along x alone: 30
        // leaves a stain, while 90 and 200 turn the drop into a proxy.
        body.setPosition({landsAt, 20.f, 300.f});
        drop.burstOrigin = {0.f, 0.f, 300.f};
        drop.setForce({});
        // The fall ends in one of two outcomes, and the checks below make sure that it is not
        // both.
        ASSERT_TRUE(waitUntil([&] { return drop.isProxy || drop.hasGroundMark; })) << landsAt;
        EXPECT_EQ(drop.hasGroundMark, stains) << landsAt;
        EXPECT_NE(drop.isProxy, stains) << landsAt;
    }
}

TEST_F(Ground, KeepsItsPaintThroughRepeatedLossesOfFocus) {
    playtest::OffscreenDrawing drawing;
    startMission(1);
    const engine::TexturePtr tile = map().getRTTGroundArray().front();
    const auto painted = tile->readPixels().pixels;
    // Guards against an empty comparison: a blank tile would equal itself however much paint was
    // lost.
    ASSERT_GT(std::set(painted.begin(), painted.end()).size(), 100u);

    play("focus off\nwait 0.1\nfocus on\nwait 0.1\nfocus off");
    // Read while the focus is off, before the restoring that the log reports later. The same
    // texture object is read throughout, so the paint has to come back into it and not into a new
    // one.
    EXPECT_EQ(tile->readPixels().pixels, painted);
    play("focus on\nwait 0.5");
    EXPECT_TRUE(logged("restore"));
    EXPECT_EQ(tile->readPixels().pixels, painted);
}

TEST_F(Ground, APaintedShadowGrowsWithHeightAndLeavesThePieceAsItWas) {
    for (const auto& [height, length] : {std::pair{10.f, 0.1f}, {500.f, 2.f}, {1000.f, 2.5f}}) {
        // The height goes into the template's name as well as its scale, so the three posts are
        // separate templates.
        SceneObject& piece = engine::templates::define(fmt::format(R"(<template name="post{0}" mesh="cube" scale="1 {0} 1"><GE_BaseScenery/></template>)", height))->instantiate();
        const auto material = piece.get<engine::MeshRenderer>()->sharedMaterial();
        auto& scenery = *piece.get<GE_BaseScenery>();
        scenery.beginShadow(engine::resources::material("mat_paintedShadow"));
        scenery.slideAlongShadow(0.96f);
        // For a height of 500 the length is 2, which puts the piece at x = 69.6 * 2 - 2.5 = 136.7
        // and z = -64.8 * 2 - 2.5 = -132.1. Doubling the height to 1000 lengthens the shadow only
        // to 2.5.
        EXPECT_THAT(piece.position(), IsNear(Vec3(69.6f * length - 2.5f, 0.f, -64.8f * length - 2.5f)));
        scenery.endShadow();
        // Compared exactly, since the old position has to be put back, not worked out again. The
        // material must likewise be the same shared object, or other users of it would part ways
        // with this piece.
        EXPECT_EQ(piece.position(), Vec3(0.f));
        EXPECT_EQ(piece.get<engine::MeshRenderer>()->sharedMaterial(), material);
    }
}
