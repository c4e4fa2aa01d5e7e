/*
 * Builds the battle in which combat tests run and puts heroes, enemies, towers and walls into it.
 * SetUp replaces the level and mission texts, defines the dummy's templates and loads a slot
 * before clearArena starts the mission through the game's own screens. The spawning helpers work
 * through the unit manager and the current map, so they need that mission to be running.
 * References they return belong to the battle and should not be used after another clearArena.
 */
#include "support/arena_test.hpp"

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/hero_items.hpp"
#include "data/hero_record.hpp"
#include "enemies/enemy.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "heroes/hero.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace {

// The path runs along z = -500 from x = 900 to x = -650, which is 200 short of the HQ at -850. The
// header's hqPlace repeats the HQ's position, so the two must change together.
constexpr const char* level = R"(
<template name="arena">
  <GE_LevelArrangement groundList="@tile0, @tile1, @tile2, @tile3" solidCollidersContainer="@solids" groundDecalsContainer="@decals"
      towerPlacements="@towers" heroPlacements="@heroes" hqPLacement="@hq" hqDefenseType="NONE" wpBaseNodes="@start"
      namedPositionalNodesContainer="@bossNodes"/>
  <object name="bossNodes">
    <object name="node_00" position="850 0 0"/><object name="node_01" position="750 0 300"/>
    <object name="node_02" position="480 0 530"/><object name="node_03" position="100 0 650"/>
    <object name="node_04" position="-300 0 610"/><object name="node_05" position="-640 0 430"/>
    <object name="node_06" position="-830 0 160"/><object name="node_07" position="-830 0 -160"/>
    <object name="node_08" position="-640 0 -430"/><object name="node_09" position="-300 0 -610"/>
    <object name="node_10" position="100 0 -650"/><object name="node_11" position="480 0 -530"/>
    <object name="node_12" position="750 0 -300"/><object name="k_A" position="0 0 300"/>
    <object name="k_B" position="-350 0 100"/><object name="k_C" position="350 0 100"/>
    <object name="k_D" position="-200 0 -200"/><object name="k_E" position="200 0 -200"/>
    <object name="k_F" position="-500 0 450"/><object name="k_G" position="500 0 450"/>
  </object>
  <object name="tile0" mesh="plane" position="-512 0 -384" scale="1024 1 768"/>
  <object name="tile1" mesh="plane" position="-512 0 384" scale="1024 1 768"/>
  <object name="tile2" mesh="plane" position="512 0 -384" scale="1024 1 768"/>
  <object name="tile3" mesh="plane" position="512 0 384" scale="1024 1 768"/>
  <object name="solids"/><object name="decals"/><object name="towers"/><object name="heroes"/>
  <object name="hq" position="-850 0 -500"/>
  <object name="start" position="900 0 -500"><GE_EditorWayPoint pathID="0" nextNode="@middle"/></object>
  <object name="middle" position="0 0 -500"><GE_EditorWayPoint pathID="0" nextNode="@end"/></object>
  <object name="end" position="-650 0 -500"><GE_EditorWayPoint pathID="0"/></object>
</template>)";

// The only wave holds a single message event behind two delays of 100000 and no enemies, so the
// mission keeps running while a test works.
constexpr const char* mission = R"(
<mission startingCash="5000">
  <wave initialDelay="100000" leadOut="0"><event type="msg:never" initialDelay="100000" duration="1" waitBeforeProceed="TRUE"/></wave>
</mission>)";

// The health must match dummyHealth in the header. What is not overridden here comes from
// enemyWalker.
constexpr const char* dummyTemplate = R"(
<templates>
  <template name="dummyFists"><GE_Weapon_EmptyHanded isEmptyHands="true"/></template>
  <template name="dummy" extends="enemyWalker" model="horror/exploder">
    <GE_BaseEnemy unitName="Dummy" healthBase="1000000" canMove="false" turnSpeed="0" weaponPrefab="dummyFists"/>
  </template>
</templates>)";

}  // namespace

void ArenaTest::SetUp() {
    boot();
    // The names have to fit what clearArena selects: map "arena" with difficulty "normal" reads
    // missions/arena_normal.
    engine::resources::overrideText("Levels/steamCrust/arena", level);
    engine::resources::overrideText("missions/arena_normal", mission);
    engine::templates::define(dummyTemplate);
    GE_GameData::loadSlot(0);
    // Or the battle would open paused, under the news of a tower.
    GE_GameData::setTechLevel(99, false);
    clearArena();
}

void ArenaTest::clearArena() {
    constexpr int levelWithoutHandicaps = 8;
    GE_Main& game = *GE_Main::instance;
    // The battle screen unloads the mission's sprites as it closes, so a retry too goes by way of another screen.
    UI_MenuSystem::instance->openUIScreen("mainMenu", "");
    // These frames let the old battle close and unload its sprites before the next line loads them
    // again. In the reverse order the new battle would lose them.
    step(3);
    BRAXOAssets::LoadMissionTextures();
    game.setCurrentMap("arena");
    game.setLevelNum(levelWithoutHandicaps);
    game.startMissionOnSelectedLevel("normal");
    step(5);
    // The HQ may not exist yet, so it is checked for null before its object is asked. A timeout is
    // a fatal failure, but ASSERT leaves only this function: after SetUp googletest skips the test
    // body, while a test that calls clearArena itself carries on.
    ASSERT_TRUE(waitUntil([] {
        const GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ();
        return playtest::currentScreenKey() == "gameplay" && hq && hq->object().activeSelf();
    }));
}

// Makes a hero's record without spawning anyone. Weapon and armour start as the class's defaults
// and only the template name is swapped, so their other values stay those of the default item.
std::shared_ptr<GE_HeroDataFile> ArenaTest::recruit(ENUM_HeroClass heroClass, const Loadout& loadout) {
    auto record = std::make_shared<GE_HeroDataFile>();
    record->heroName = "Test Subject";
    record->heroClass = heroClass;
    for (const auto& [key, rank] : loadout.skills) record->addSkillBySkillName(key, rank);

    const auto weapon = GE_GameData::createDefaultWeaponByClass(heroClass);
    if (!loadout.weapon.empty()) weapon->prefabName = loadout.weapon;
    // The record refers to its items by id alone, so each one has to be put in the inventory as
    // well.
    GE_GameData::addWeaponToInventory(weapon);
    record->equippedWpnID = weapon->uniqueID;

    const auto armour = GE_GameData::createDefaultArmourByClass(heroClass);
    if (!loadout.armour.empty()) armour->prefabName = loadout.armour;
    GE_GameData::addArmourToInventory(armour);
    record->equippedArmourID = armour->uniqueID;
    return record;
}

// Turns a record into a hero on the field, in an order that matters. Health is read before the
// move, which leaves the parameter null. The record is attached before equipment and skills are
// set up, because those calls are not handed it and have only the hero to get it from.
GE_BaseHero& ArenaTest::deploy(std::shared_ptr<GE_HeroDataFile> record, Vec3 place) {
    const engine::Template* prefab = BRAXOAssets::instance->getHeroTransformByName(heroClassName(record->heroClass));
    GE_BaseHero& hero = *GE_SubSys_UnitManager::instance->spawnHeroFromPrefab(prefab);
    hero.setUnitHealth(record->getHeroHealth());
    hero.datafile = std::move(record);
    hero.initEquipment();
    hero.initSkills(false);
    GE_GameMap::initHeroBasics(&hero, place);
    hero.finaliseDeploy();
    return hero;
}

GE_BaseEnemy& ArenaTest::dummy(Vec3 place) {
    GE_BaseEnemy& enemy = *GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(engine::templates::find("dummy"), 0);
    enemy.object().setPosition(place);
    // Set along with the object's position, so that the enemy's own idea of where it stands agrees
    // with it.
    enemy.groundPosition = place;
    return enemy;
}

// Unlike dummy(), this looks the template up among the game's assets. Without a place the enemy
// stays where spawning on path 0 put it.
GE_BaseEnemy& ArenaTest::enemy(std::string_view templateName, std::optional<Vec3> place) {
    const engine::Template* prefab = BRAXOAssets::instance->getEnemyTransformByLookup(templateName);
    GE_BaseEnemy& spawned = *GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(prefab, 0);
    if (place) spawned.setPosition(*place);
    return spawned;
}

// A dummy left with 999960 has lost 40. Floats just below 1000000 lie 0.0625 apart, so where
// health is held as a float, compare small losses with a tolerance.
float ArenaTest::healthLost(const GE_BaseUnit& unit) {
    return unit.maxHealth() - unit.getHealth();
}

void ArenaTest::stepPaused(int frames) {
    GE_Main::instance->pauseGame();
    step(frames);
}

// Spawns an empty install point first and then mounts the turret on it, so the position is set
// before the turret exists.
GE_BaseTower& ArenaTest::tower(towerArchType type, Vec3 place) {
    GE_BaseTower& tower =
        *GE_SubSys_UnitManager::instance->spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    tower.setPosition(place);
    tower.installTurret(type, false, 1);
    return tower;
}

// The block hangs under the current level's object, so a level must be loaded. It has a collider
// but no mesh, and the size goes to the collider rather than the object's scale.
SceneObject& ArenaTest::wall(Vec3 place, Vec3 size) {
    SceneObject& block = SceneObject::create("wall", &GE_GameMap::instance->level()->object());
    block.setLayer(engine::Layer::cantWalk);
    block.setPosition(place);
    block.add<engine::BoxCollider>().size = size;
    return block;
}
