/*
 * Plays the tutorial by looking at the screen as a player would. Each call of followLesson finds
 * the hint or prompt that is showing and answers it with taps or drags. It keeps nothing between
 * calls, so it has to be called again until the lesson moves on. True means that a step is under
 * way, even if this call tapped nothing.
 */
#include "playtest/bot/pupil.hpp"

#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "engine/render/camera.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "playtest/sight.hpp"
#include "units/towers/tower.hpp"

namespace playtest {
namespace {

void tapOnMap(Driver& driver, Vec3 place) {
    // The driver taps points on the screen, so the place is projected through the camera as it
    // stands at this moment.
    driver.tap(Vec2(GE_GameMap::instance->mapCamera->worldToScreenPoint(place)));
}

GE_BaseUnit* builtTower() {
    for (GE_BaseUnit* unit : GE_SubSys_UnitManager::instance->getTowers())
        if (const auto* tower = static_cast<GE_BaseTower*>(unit);
            tower->isLive() && tower->hasInstallation() && !tower->isHQTower)
            return unit;
    return nullptr;
}

/// The build point on which the lesson waits for a gatling: the only one that it has put down by then.
const GE_BaseTower* lessonBuildPoint(const GE_GameMap& map) {
    const GE_BaseTower* buildPoint = map.taggedTower("deploy_A");
    // A pending deployment rules the point out, so the gatling is not ordered again while it is on
    // its way.
    return buildPoint && buildPoint->isLive() && !buildPoint->pendingDeployment && !buildPoint->hasInstallation()
               ? buildPoint
               : nullptr;
}

}  // namespace

bool followLesson(Driver& driver) {
    GE_GameMap& map = *GE_GameMap::instance;
    if (!map.tutorialMode) return false;
    GE_BaseHero* hero = GE_SubSys_UnitManager::instance->getHero(0);
    if (!findByName("gPanDragHint").empty()) {
        const Vec2 middle = Vec2(engine::display::width(), engine::display::height()) / 2.f;
        driver.drag(middle, middle * 1.5f, 0.3f);
        driver.drag(middle * 1.5f, middle, 0.3f);
    } else if (showsText("TAP UNIT TO SELECT")) {
        tapOnMap(driver, hero->hitPoint());
    } else if (showsText("MOVE UNIT TO THIS LOCATION")) {
        tapOnMap(driver, map.getPositionOfNamedNode("A"));
    } else if (showsText("STAND NEAR TOWER")) {
        // Taps only when the hero has come to rest more than 60 from B, so a walk under way is not
        // ordered anew.
        if (hero->isAtTargetPosition() && distance(hero->position(), map.getPositionOfNamedNode("B")) > 60.f)
            tapOnMap(driver, map.getPositionOfNamedNode("B"));
    } else if (showsText("TAP ABILITY TO READY IT")) {
        for (const Sighting& card : findByName(hero->getActiveAbilities().front()->getSkillIcon()))
            driver.tap(card.point);
    } else if (const GE_BaseTower* buildPoint = lessonBuildPoint(map)) {
        // Its menu first, then the button; the lesson's label hides while the menu is open.
        if (const std::vector<Sighting> buttons = findByName("gTowerBtnGatlingLVL1"); !buttons.empty())
            driver.tap(buttons.front().point);
        else if (findByName("radialMenuItem").empty())
            tapOnMap(driver, buildPoint->hitPoint());
    } else if (GE_SubSys_UnitManager::instance->getPreppedAbility()) {
        // The readied ability is aimed at a tower that already stands, and only when none of the
        // prompts above is showing.
        tapOnMap(driver, builtTower()->hitPoint());
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
