#include <algorithm>
#include <array>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "enemies/bosses/shark.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/sprite_string.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "hud/cards/ability_card.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/map_markers.hpp"
#include "services/achievements.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace {

constexpr float noTimer = -1.f;
constexpr float labelMargin = 50.f;
constexpr Vec3 dragHintPosition{-175.f, 10.f, 500.f};

/// A firmer focus than usual, or the label that floats over the object could stay off the screen.
constexpr float lessonFocusSeconds = 1.6f;
constexpr float lessonCentredShare = 0.12f;

/// Of the way from the place to which the hero is sent back to where he stands, the point that the camera centres:
/// from about 0.4 the label over the place reaches the bar at the top of the screen, and below about 0.2 he stays
/// under the message panel at the bottom.
constexpr float walkFraming = 0.3f;
/// How far to the side of the HQ the camera centres the walk, so that the HQ he came from keeps to the edge of the
/// picture rather than under the message panel in the middle of its bottom.
constexpr float hqAside = 720.f;

constexpr float arrivalRadius = 100.f;
constexpr float repairedHealth = 0.96f;
constexpr float dragToLearn = 800.f;
constexpr int zombieSharkLevel = 19;

template <class Entry, std::size_t Count>
const Entry* findNamed(const std::array<Entry, Count>& table, std::string_view name) {
    const auto entry = std::ranges::find(table, name, &Entry::name);
    return entry == table.end() ? nullptr : &*entry;
}

bool isBoosted(const GE_BaseUnit* tower) {
    return tower && tower->getAffectorNamed("dmgBoost");
}

}  // namespace

/// The events and conditions that a mission can name. One that needs a node, a tower or a hero does nothing without.
struct GE_GameMap::Script {
    struct Event {
        std::string_view name;
        void (Script::*fire)();
    };
    struct Condition {
        std::string_view name;
        bool (Script::*holds)();
    };
    static const std::array<Event, 20> events;
    static const std::array<Condition, 8> conditions;

    GE_GameMap& map;
    GE_SubSys_UnitManager& units = *map._unitManager;

    const Vec3* node(std::string_view name) const {
        const auto entry = map._namedPositionNodes.find(name);
        return entry == map._namedPositionNodes.end() ? nullptr : &entry->second;
    }

    GE_BaseTower* practiceTower() const { return map.taggedTower("tutorialTower_B"); }

    bool squadHasUltratower() const {
        for (int slot = 0; const GE_BaseHero* hero = units.getHero(slot); ++slot) {
            for (const auto& ability : hero->getActiveAbilities()) {
                if (ability->skillName == "ultratower") return true;
            }
        }
        return false;
    }

    /// A tower's menu that stayed open would ride away on its tower while the camera glides, the ground sliding under
    /// the finger on its cards; the scripted move closes it. A selected hero stays selected, for the lesson that moves
    /// him.
    void focusOn(QVBaseObject* object) {
        if (!object) return;
        const auto& selection = units.getSelectedUnits();
        if (selection.size() == 1 && selection.front()->isTower()) units.deselectUnits();
        map._camera.focusOn(object, lessonFocusSeconds, lessonCentredShare);
    }

    /// The marker shows once the camera has come to rest, so that what it asks the player to touch stays where he
    /// first sees it; the level holds the lesson's message back for as long as the camera takes.
    UIO_HUDMapMarker* pointAt(Vec3 position, std::string_view label) {
        UIO_HUDMapMarker* marker =
            map.createLabelledMapMarker(position, label, noTimer, names::sprite("gTutorialTipbox"), 0.f);
        if (!marker) return nullptr;
        marker->setGroundMarker({position.x, 0.f, position.z});
        marker->object().setActive(false);
        map._lessonMarkersAwaitingCamera.emplace_back(marker);
        return marker;
    }

    // The tutorial

    void showDragHint() {
        map._panDragHint = map.createSpriteNamed(names::sprite("gPanDragHint"));
        map._panDragHint->object().rotate({90.f, 0.f, 0.f});
        map._panDragHint->object().setPosition(dragHintPosition);
    }

    void bringInHQ() {
        GE_DovaVoduHQ& hq = map.dropInHQ();
        hq.setMayDie(false);
        map.mountHQTurret(hq);
        map._camera.capZoom(0.33f);
        focusOn(&hq);
    }

    void bringInSquad() {
        map.spawnDovavodu(false);
        focusOn(units.getHQ());
    }

    void bringInTowers() {
        if (map._identifiableTowers.empty()) return;
        map.handleCustomDeploy("tutorialTower_A");
        map.handleCustomDeploy("tutorialTower_B");
        if (units.getHero(0)) focusOn(map.taggedTower("tutorialTower_A"));
    }

    void askToSelect() {
        GE_BaseHero* hero = units.getHero(0);
        if (!hero) return;
        hero->setMayDie(false);
        pointAt(hero->position() + Vec3(0.f, 260.f, 0.f), "tap unit to select");
        focusOn(hero);
    }

    void askToMove() {
        const Vec3* destination = node("A");
        if (!destination) return;
        UIO_HUDMapMarker* marker = pointAt(*destination + Vec3(0.f, 260.f, -50.f), "move unit to this location");
        map._camera.capZoom(0.8f);
        const GE_BaseHero* hero = units.getHero(0);
        if (!marker || !hero) return focusOn(marker);
        // The hero who is to walk there must stay in the picture too, clear of the message panel.
        Vec3 view = engine::lerp(*destination, hero->position(), walkFraming);
        if (const GE_DovaVoduHQ* hq = units.getHQ()) {
            const float hqX = hq->position().x;
            view.x = view.x < hqX ? std::min(view.x, hqX - hqAside) : std::max(view.x, hqX + hqAside);
        }
        focusOn(lessonView(*marker, view));
    }

    /// Something for the camera to centre that goes when the marker does.
    QVBaseObject* lessonView(UIO_HUDMapMarker& marker, Vec3 place) {
        QVBaseObject* view = map.createCustomObject<QVBaseObject>("lessonView");
        if (!view) return &marker;
        view->object().setParent(&marker.object());
        view->object().setPosition({place.x, 0.f, place.z});
        return view;
    }

    void askToRepair() {
        const Vec3* spot = node("B");
        if (!spot || !practiceTower()) return;
        pointAt(*spot + Vec3(0.f, 350.f, 0.f), "stand near tower to repair it");
        focusOn(practiceTower());
    }

    void askToReadyAbility() {
        if (map.tutorialMode) handOutCards();
        if (!squadHasUltratower() || !practiceTower()) return;

        const Vec3 position = practiceTower()->position() + Vec3(-130.f, 160.f, -50.f);
        auto* marker = map.createLabelledMapMarker(position, "tap ability to ready it", noTimer,
                                                   names::sprite("gTutorialTipbox_B"), 35.f);
        if (!marker) return;
        // It leaves the map for the screen, to stand beside the ability's card.
        marker->setZ(-50.f);
        marker->object().setLayerRecursively(engine::Layer::QVUI);
        const auto& heroCard = units.getHero(0)->heroCard;
        if (const QVBaseObject* card = heroCard ? heroCard->abilityCardA.get() : nullptr) {
            marker->setX(card->x() + card->w() * 0.5f + marker->w() * 0.5f);
            marker->setY(card->y());
        }
    }

    void handOutCards() {
        for (int slot = 0; GE_BaseHero* hero = units.getHero(slot); ++slot) {
            if (std::exchange(hero->hasAbilitiesInUI, true)) continue;
            UI_Screen_Gameplay::instance->addHeroCard(hero);
            UI_Screen_Gameplay::instance->addHeroAbilityCards(hero);
        }
    }

    void askToUseAbility() {
        if (!squadHasUltratower() || !practiceTower()) return;
        pointAt(practiceTower()->position() + Vec3(0.f, 295.f, 0.f), "target the ability on this tower");
        focusOn(practiceTower());
    }

    void askToBuild() {
        GE_BaseTower* buildPoint = map.taggedTower("deploy_A");
        if (!buildPoint) return;
        focusOn(buildPoint);
        pointAt(buildPoint->position() + Vec3(0.f, 330.f, 0.f), "build a gatling tower here");
    }

    void revealBuildPoints() {
        for (const auto* tag : {"deploy_B", "deploy_C", "deploy_D"}) map.handleCustomDeploy(tag);
    }

    void deselectHero() {
        const auto& selection = units.getSelectedUnits();
        if (selection.size() == 1 && selection.front()->isHero()) units.deselectUnits();
    }

    void clearMarkers() { map.clearMarkers(); }
    void zoomOutFully() { map.setZoom(0.f); }
    void zoomOutMostly() { map._camera.capZoom(0.2f); }

    // The campaign

    void keepHelpReady() {
        map._handHoldDeployments.emplace_back("energyDeploy_handHold");
        map._handHoldDeployments.emplace_back("energyDeploy_handHoldB");
    }

    void unlockTech() {
        const int newTechlevel = GE_Main::instance->getLevelNum() + 1;
        engine::log::info("newTechlevel: {}", newTechlevel);
        const bool isNew = GE_GameData::getTechLevel() < newTechlevel;
        GE_GameData::setTechLevel(newTechlevel, false);
        if (isNew) UI_Screen_Gameplay::instance->showTechTip(newTechlevel, true);
    }

    void spawnVillain() {
        const auto record = GE_GameData::createNewHero(ENUM_HeroClass::rocketeer, "");
        engine::log::info("villainData: {}", record->heroName);
        GE_BaseHero* villain = units.spawnVillainFromPrefab(BRAXOAssets::instance->hero_rocketeer);
        if (!villain) return;
        villain->datafile = record;
        villain->setUnitHealth(record->getHeroHealth());
        villain->initSkills(false);
        standHeroAt(*villain, Vec3(0.f));
        engine::log::info("villain.datafile: {}", villain->datafile->heroName);
        villain->initVillain();
    }

    void krakenDown() {
        engine::log::info("kraken down");
        AchievementManager::AchievementKrakenDefeated();
        endBossBattle("KRAKEN");
    }

    void sharkBossDown() {
        const bool sharkRemains = std::ranges::any_of(units.getEnemies(), [](const Ref<GE_BaseUnit>& enemy) {
            return dynamic_cast<const GE_SharkBoss*>(enemy.get()) && !enemy->isDead();
        });
        engine::log::info("#################### SHARK BOSS DOWN sharkBossStillRemaining: {}",
                          sharkRemains ? "True" : "False");
        if (sharkRemains) return;

        if (GE_Main::instance->getLevelNum() == zombieSharkLevel) {
            endBossBattle("ZOMBIE SHARKS");
            AchievementManager::AchievementZombieSharksDefeated();
        } else {
            endBossBattle("SHARK BOSS");
            AchievementManager::AchievementSharkBossDefeated();
        }
    }

    void endBossBattle(const std::string& bossName) {
        map._missionManager->clearRemainingWaves();
        UI_Screen_Gameplay::instance->setBossDefeated(bossName);
        map._enemyApocalypseMode = true;
    }

    // Conditions. Those that the squad could not meet hold at once, so that the tutorial never stalls.

    bool cameraWasDragged() {
        if (map._camera.panTotal() <= dragToLearn) return false;
        if (const auto hint = std::exchange(map._panDragHint, nullptr)) hint->destruct();
        return true;
    }

    bool heroIsSelected() { return !units.getHero(0) || units.getHero(0)->isSelected; }

    bool heroHasArrived() {
        GE_BaseHero* hero = units.getHero(0);
        return hero && node("A") && engine::sqrDistance(hero->position(), *node("A")) < arrivalRadius * arrivalRadius;
    }

    bool towerIsRepaired() { return practiceTower() && practiceTower()->getHealthP() > repairedHealth; }
    bool abilityIsReadied() { return !squadHasUltratower() || units.getPreppedAbility(); }
    bool abilityWasUsed() {
        return practiceTower() && (!squadHasUltratower() || std::ranges::any_of(units.getTowers(), isBoosted));
    }
    bool towerIsBuilt() {
        const GE_BaseTower* buildPoint = map.taggedTower("deploy_A");
        if (!buildPoint || buildPoint->hasInstallation()) return buildPoint != nullptr;
        // A pupil who has spent everything on repairs has no way to earn more, and must still be able to go on.
        if (map.tutorialMode)
            map._buildMoney =
                std::max(map._buildMoney, engine::truncToInt(GE_BaseTower::getBuildCostForTowerName("gatling")));
        return false;
    }

    bool fieldIsClear() { return units.getEnemies().empty(); }
};

const std::array<GE_GameMap::Script::Event, 20> GE_GameMap::Script::events{{
    {"tutorialEvent_dragHint", &Script::showDragHint},
    {"tutorialEvent_HQInbound", &Script::bringInHQ},
    {"tutorialEvent_spawnHero", &Script::bringInSquad},
    {"tutorialEvent_spawnTowers", &Script::bringInTowers},
    {"tutorialEvent_A", &Script::askToSelect},
    {"tutorialEvent_B", &Script::askToMove},
    {"tutorialEvent_E", &Script::askToRepair},
    {"tutorialEvent_F", &Script::askToReadyAbility},
    {"tutorialEvent_G", &Script::askToUseAbility},
    {"tutorialEvent_firstBuildPoint", &Script::askToBuild},
    {"tutorialEvent_revealBuildPoints", &Script::revealBuildPoints},
    {"deselectHero", &Script::deselectHero},
    {"clearMarkers", &Script::clearMarkers},
    {"zoomout0", &Script::zoomOutFully},
    {"zoomout20", &Script::zoomOutMostly},
    {"handHold_secondContact", &Script::keepHelpReady},
    {"latentTechUnlock", &Script::unlockTech},
    {"spawnVillain", &Script::spawnVillain},
    {"krakenDown", &Script::krakenDown},
    {"sharkBossDown", &Script::sharkBossDown},
}};

const std::array<GE_GameMap::Script::Condition, 8> GE_GameMap::Script::conditions{{
    {"tutorialCondition_camControl", &Script::cameraWasDragged},
    {"tutorialCondition_A", &Script::heroIsSelected},
    {"tutorialCondition_B", &Script::heroHasArrived},
    {"tutorialCondition_E", &Script::towerIsRepaired},
    {"tutorialCondition_F", &Script::abilityIsReadied},
    {"tutorialCondition_G", &Script::abilityWasUsed},
    {"tutorialCondition_towerA_hasInstallation", &Script::towerIsBuilt},
    {"allEnemiesDead", &Script::fieldIsClear},
}};

void GE_GameMap::handleEngineEvent(std::string_view inEventName, float /*inDuration*/) {
    const auto* event = findNamed(Script::events, inEventName);
    if (!event) return engine::log::warning("unrecognized engine event: {}", inEventName);
    (Script{*this}.*event->fire)();
}

bool GE_GameMap::getWaitConditionMet(std::string_view inEventName) {
    const auto* condition = findNamed(Script::conditions, inEventName);
    if (!condition) engine::log::warning("unrecognized engine condition: {}", inEventName);
    return condition && (Script{*this}.*condition->holds)();
}

bool GE_GameMap::isKnownWaitCondition(std::string_view name) {
    return findNamed(Script::conditions, name) != nullptr;
}

UIO_HUDMapMarker* GE_GameMap::createLabelledMapMarker(Vec3 inPosition, std::string_view inLabel, float inTimer,
                                                      std::string_view inBoxSprite, float xOffset) {
    auto* marker = dynamic_cast<UIO_HUDMapMarker*>(createObjectFromPrefab(BRAXOAssets::instance->mapHUD_labeledMarker));
    if (!marker) {
        engine::log::error("failed to make map marker");
        return nullptr;
    }
    marker->setBoxSprite(inBoxSprite);

    auto& label = *createCustomObject<QVSpriteString>("markerLabel");
    label.lineWidth = marker->w() - labelMargin - xOffset;
    label.object().setParent(&marker->object());
    label.object().setLocalPosition({xOffset, 0.f, -1.f});
    label.alignment = stringAlignment::center;
    label.vertAlignment = stringVerticalAlignment::center;
    label.setString(engine::toUpper(inLabel), BRAXOAssets::font_heading, engine::colors::white, true);

    if (inTimer != noTimer) marker->setTimer(inTimer);
    marker->object().setPosition(inPosition);
    _mapMarkers.emplace_back(marker);
    return marker;
}

void GE_GameMap::clearMarkers() {
    for (const auto& marker : std::exchange(_mapMarkers, {})) {
        if (marker) marker->destruct();
    }
}
