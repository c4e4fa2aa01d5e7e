/*
 * Brings the HQ, the heroes and the towers into a level by way of deployments. Each kind of unit
 * is spawned or taken over first, then tied to a deployment that carries its text, sound, marker
 * size and delay, and last the deployment is started. Mode and delay are set before the start. For
 * heroes, spawnDovavodu shares out a squad over the level's drop points and deployHero prepares
 * one hero from its record. Listed deployments are kept in _delayedTowerPlacements, where
 * handleCustomDeploy finds them by tag.
 */
#include <algorithm>
#include <array>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "services/analytics.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

using DelayMode = GE_DelayedDeployment::ENUM_DelayMode;
using Squad = std::vector<std::shared_ptr<GE_HeroDataFile>>;

namespace {

constexpr float hqDelay = 1.f;
constexpr float towerDelay = 2.f;
// A standing turret would hide the middle of its own label, so an upgrade's label lies in front of the tower.
constexpr Vec3 labelBeforeTower{0.f, 10.f, -105.f};
// The squad lands close together: labels in front of the drop columns keep clear of those.
constexpr Vec3 labelBeforeHero{0.f, 10.f, -62.f};
constexpr float firstHeroDelay = 2.75f;
// Added once for each hero deployed earlier, so three heroes wait 2.75, 2.825 and 2.9 seconds and
// land one just after the other.
constexpr float delayBetweenHeroes = 0.075f;

constexpr float heroScale = 1.85f;
constexpr float heroHeading = 135.f;
constexpr Vec3 outOfSight{0.f, 10000.f, 0.f};

// Keeps the order of the slots. A slot whose index is not in the team is left out, so the squad
// can be shorter than three or empty.
Squad activeSquad() {
    Squad squad;
    for (const int index :
         {GE_GameData::getActiveHeroSlot1(), GE_GameData::getActiveHeroSlot2(), GE_GameData::getActiveHeroSlot3()}) {
        if (const auto* record = GE_GameData::getHeroTeam().find(index)) squad.push_back(*record);
    }
    return squad;
}

/// A class that the team lacks leaves its drop point empty.
Squad recommendedSquad(const GE_LevelArrangement& level) {
    Squad squad;
    for (const auto heroClass : {level.recommendedHeroA, level.recommendedHeroB, level.recommendedHeroC}) {
        // UNUSED takes no place, so the classes after it move up to an earlier drop point. A null
        // record does keep its place, and spawnDovavodu uses up a drop point for it.
        if (heroClass != ENUM_HeroClass::UNUSED) squad.push_back(GE_GameData::getHerobyClass(heroClass));
    }
    return squad;
}

std::string abilityPair(const GE_BaseHero& hero) {
    std::array<std::string, 2> names;
    const auto& abilities = hero.getActiveAbilities();
    for (std::size_t i = 0; i < names.size() && i < abilities.size(); ++i) names[i] = abilities[i]->skillName;
    // Sorting makes the text independent of the order in which the skills are worn: "Heal" and
    // "Blast" give "Blast / Heal" either way round. With one skill the empty name sorts to the
    // front.
    std::ranges::sort(names);
    return names[0] + " / " + names[1];
}

// Reads the class, skills, weapon and armour from the hero itself, so deployHero calls it only
// after the record is linked and equipment and skills are set up.
void reportLoadout(const GE_BaseHero& hero) {
    const std::string heroClass(heroClassName(hero.datafile->heroClass));
    const auto report = [&](std::string_view event, const std::string& key, const std::string& value) {
        Analytics::LogEvent(
            event, false,
            {"class", heroClass, key, value, "endless", GE_Main::instance->endlessMode ? "TRUE" : "FALSE"});
    };
    report("Game - Hero Skill Loadout", "skills", abilityPair(hero));
    report("Game - Hero Weapon Loadout", "weapon", hero.hasWeapon() ? hero.weapon()->weaponName : "");
    report("Game - Hero Armour Loadout", "armour", hero.getArmour() ? hero.getArmour()->armourName : "");
}

}  // namespace

GE_DelayedDeployment& GE_GameMap::makeDeployment(GE_BaseUnit& unit, Vec3 position, Listing listing) {
    const Ref drop = createTypedObjectFromPrefab<GE_DelayedDeployment>(BRAXOAssets::instance->delayedTowerDeployment);
    drop->object().setPosition(position);
    drop->unit = &unit;
    // Only listed drops can be started by a mission tag; the HQ's drop is unlisted and is started
    // directly by dropInHQ.
    if (listing == Listing::listed) _delayedTowerPlacements.push_back(drop);
    return *drop;
}

GE_DelayedDeployment& GE_GameMap::makeTowerDeployment(GE_BaseTower& tower) {
    GE_DelayedDeployment& drop = makeDeployment(tower, tower.position());
    // These sizes replace the larger defaults of 100, 1 and 4.5, which the HQ's drop keeps.
    drop.motionLineOffsetWidth = 40.f;
    drop.dropBlurScale = 0.5f;
    drop.markerScale = 3.f;
    drop.landingSound = "towerThud";
    return drop;
}

GE_DovaVoduHQ& GE_GameMap::dropInHQ() {
    const Ref hq = _unitManager->spawnHQ(BRAXOAssets::instance->dovavodu_hq);
    hq->setPosition(_hqPosition);
    // The HQ already stands at its final place, so it is switched off before its drop is set up;
    // otherwise it would be seen before it lands.
    hq->object().setActive(false);

    GE_DelayedDeployment& drop = makeDeployment(*hq, _hqPosition, Listing::unlisted);
    drop.deployMSG = "mobile HQ inbound";
    drop.shakeVel = 200.f;
    drop.landingSound = "hqThud";
    drop.setMode(DelayMode::hasInstall_customDeploy, hqDelay);
    drop.initateDeployment();
    return *hq;
}

// A new build takes its name from inBuildName and keeps the default level of 1; an upgrade keeps
// the tower's own name, and a transformation looks its name up by path. If both flags are set, the
// upgrade wins.
GE_DelayedDeployment* GE_GameMap::setTowerInstallationInMotion(GE_BaseTower* inTower, std::string_view inBuildName,
                                                               bool isUpgrade, bool isTransform, int inTransformPath) {
    GE_DelayedDeployment& drop = makeTowerDeployment(*inTower);
    drop.towerInstallationName = inBuildName;
    if (isUpgrade) {
        drop.towerInstallationName = inTower->towerIDName;
        // A tower at level 2 gets 3 here. The level is read before setUpgradeNum is called.
        drop.installationLevel = inTower->getCurrentLevel() + 1;
        inTower->setUpgradeNum();
    } else if (isTransform) {
        drop.towerInstallationName = inTower->getTransormationIDByPathNum(inTransformPath);
        // The level is looked up under the new name, so the name has to be set first. A result of
        // 0 is raised to 1, while 3 stays 3.
        drop.installationLevel = std::max(inTower->getCurrentLevelByType(drop.towerInstallationName), 1);
    }
    // The tower takes on the new identity when the drop is ordered, not when it lands. The links
    // run both ways: the drop holds the tower as its unit, and the tower holds the drop as
    // pending.
    inTower->setTowerIdentity(std::nullopt, drop.towerInstallationName);
    inTower->pendingDeployment = &drop;
    inTower->markerObj->setActive(false);

    if (isUpgrade || isTransform) drop.labelPosition = labelBeforeTower;
    drop.deployMSG = "tower inbound";
    drop.setMode(DelayMode::towerInstall, towerDelay);
    drop.initateDeployment();
    return &drop;
}

void GE_GameMap::handleCustomDeploy(std::string_view inTag) {
    engine::log::info("custom deploy > inTag: {}", inTag);
    bool found = false;
    for (const auto& drop : _delayedTowerPlacements) {
        // An empty tag matches nothing; without that test it would start each drop that has no
        // deploymentID. The search goes on after a match, so several drops can share one tag.
        if (!drop || inTag.empty() || drop->deploymentID != inTag) continue;
        drop->initateDeployment();
        found = true;
    }
    if (!found) engine::log::info("handleCustomDeploy > tag not found: {}", inTag);
}

// Pairs the level's drop points with the squad, both in order, and destroys each point it has
// handled. Points left over are destroyed without a hero, and heroes left over are not deployed.
// With a squad of A, null, B and three points, A takes the first, the second stays empty and B
// takes the third, with one hero counted before it.
void GE_GameMap::spawnDovavodu(bool autoStart) {
    const Squad squad = autoStart ? recommendedSquad(*_lvl) : activeSquad();
    auto next = squad.begin();
    int deployed = 0;
    for (SceneObject* dropPoint : _lvl->heroPlacements->children()) {
        if (dropPoint->isDoomed()) continue;
        const auto record = next == squad.end() ? nullptr : *next++;
        // The height is dropped, so a point at (120, 35, -40) puts the hero down at (120, 0, -40).
        if (record) deployHero(record, dropPoint->position() * Vec3(1.f, 0.f, 1.f), deployed++);
        dropPoint->destroy();
    }
}

void GE_GameMap::deployHero(const std::shared_ptr<GE_HeroDataFile>& record, Vec3 dropPoint, int heroesBefore) {
    record->diedDuringMission = false;
    // Reviving comes before getHeroHealth is read below, so that the unit gets the health of a
    // living hero.
    if (record->IsDead()) record->ReviveHero();
    record->xpAtStartOfMission = record->xp;

    GE_BaseHero* hero = _unitManager->spawnHeroFromPrefab(
        BRAXOAssets::instance->getHeroTransformByName(heroClassName(record->heroClass)));
    // Without a unit no drop is made, though the record has already been revived and its starting
    // XP noted.
    if (!hero) return;
    hero->setUnitName(record->heroName);
    hero->datafile = record;
    hero->setUnitHealth(record->getHeroHealth());
    hero->initEquipment();
    hero->initSkills(false);
    initHeroBasics(hero, dropPoint);
    reportLoadout(*hero);
    // Added to the map's factor, not multiplied: from 1, two heroes with 0.1 each make 1.2.
    // clearMap sets the factor back to 1.
    _buildMoneyMultiplyer += hero->buildMoneyMultiplier;
    // initHeroBasics has just stood the hero on the drop point, so this move must come after it.
    // The true destination is kept in the drop's deployPosition.
    hero->setPosition(outOfSight);

    GE_DelayedDeployment& drop = makeDeployment(*hero, dropPoint);
    drop.deployPosition = dropPoint;
    drop.motionLineOffsetWidth = 25.f;
    drop.dropBlurScale = 0.33f;
    drop.markerScale = 2.f;
    drop.shakeVel = 50.f;
    drop.deployMSG = "hero inbound";
    drop.labelPosition = labelBeforeHero;
    drop.landingSound = "heroThud";
    drop.setMode(DelayMode::hasInstall_customDeploy,
                 firstHeroDelay + delayBetweenHeroes * static_cast<float>(heroesBefore));
    drop.initateDeployment();
}

void GE_GameMap::initHeroBasics(GE_BaseHero* heroUnit, Vec3 inStartPosition) {
    standHeroAt(*heroUnit, inStartPosition);
    heroUnit->findAndLinkHitStateMaterials(nullptr);
}

void GE_GameMap::standHeroAt(GE_BaseHero& hero, Vec3 position) {
    const Quat heading = engine::fromEuler(0.f, heroHeading, 0.f);
    hero.setPosition(position);
    hero.object().setLocalScale(heroScale);
    // Body and weapon are turned alike, so that the hero does not start out aiming away from where
    // it faces.
    hero.setCurrentTurnRotation(heading);
    hero.setCurrentWeaponRotation(heading);
}

// The points are only hidden, not destroyed, since spawnDovavodu still needs their positions. A
// level must be loaded.
void GE_GameMap::hideSpawnPlacements() {
    for (SceneObject* dropPoint : _lvl->heroPlacements->children()) dropPoint->setActive(false);
}
