/*
 * Turns taps, clicks and keys into selections, move orders and fired abilities. A press only
 * records what lay under the finger and how the camera saw it; the release uses that record to
 * work out the point aimed at. The release then fires the armed ability if there is one, and
 * otherwise tries an ally, then an enemy, then a walk to the ground. Selecting and deselecting
 * keep the list and each unit's own flag in step.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/game_map.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "enemies/enemy.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/hq.hpp"

using engine::Key;

namespace {

/// A hero above this is still dropping in.
constexpr float landedHeight = 100.f;

// The position in the array is the hero's slot, so F1 asks for slot 0.
constexpr std::array heroKeys{Key::f1, Key::f2, Key::f3};
/// Two for each hero. The first of a pair deliberately fires ability B.
constexpr std::array abilityKeys{Key::digit1, Key::digit2, Key::digit3, Key::digit4, Key::digit5, Key::digit6};

// Gives the position in the list, not the key. If several are pressed at once, the earliest in the
// list wins.
std::optional<int> firstPressed(std::span<const Key> keys) {
    const auto key = std::ranges::find_if(keys, [](Key candidate) { return engine::input::pressed(candidate); });
    return key == keys.end() ? std::nullopt : std::optional(static_cast<int>(key - keys.begin()));
}

bool tapsGiveOrders() {
    return GE_GameData::inputMode == ENUM_INPUTMODE::leftClick;
}

std::optional<Vec3> groundUnder(Vec2 screenPoint) {
    return GE_GameMap::instance->camera().groundUnder(screenPoint);
}

// The projection is part of the product, so a zoom that changes it counts as a changed view just
// as a camera move does.
engine::Mat4 seenThrough(const engine::Camera& camera) {
    return camera.projectionMatrix() * camera.viewMatrix();
}

/// An armed ability that cannot take effect (its hero fell) is simply disarmed.
void fireAt(GE_BaseActiveAbility& ability, Vec3 place, Vec3 screenPoint) {
    if (GE_BaseHero* hero = ability.heroUnit.get()) {
        const auto& abilities = hero->getActiveAbilities();
        const auto found = std::ranges::find_if(abilities, [&](const auto& own) { return own.get() == &ability; });
        const int index = static_cast<int>(found - abilities.begin());
        // When the ability is not among the hero's own, the index is past the end, and the first
        // test keeps it from being used. A false result from the order counts as success; anything
        // else falls through to the disarming.
        if (found != abilities.end() && !orders::carryOut(orders::Fire{hero, index, place, screenPoint})) return;
    }
    ability.canclePrep();
}

}  // namespace

void GE_SubSys_UnitManager::selectUnit(GE_BaseUnit* inUnit, bool centerCamera) {
    if (!inUnit) return;
    inUnit->isSelected = true;
    // Adds to what is already selected and does not look for the unit there first. To replace the
    // selection, go through selectOnly.
    _selectedUnits.emplace_back(inUnit);
    if (centerCamera) GE_GameMap::instance->targetCameraOnUnit(inUnit, 1.f);
    if (auto* hero = dynamic_cast<GE_BaseHero*>(inUnit)) hero->triggerAwatingOrderSound();
}

void GE_SubSys_UnitManager::deselectUnits() {
    for (const auto& unit : std::exchange(_selectedUnits, {})) {
        if (unit) unit->isSelected = false;
    }
}

// With a null unit this just clears the selection, as when selectHQ finds no HQ.
void GE_SubSys_UnitManager::selectOnly(GE_BaseUnit* unit, bool centerCamera) {
    deselectUnits();
    selectUnit(unit, centerCamera);
}

void GE_SubSys_UnitManager::selectAllHeroes() {
    deselectUnits();
    for (const auto& hero : _heroes) selectUnit(hero, false);
}

void GE_SubSys_UnitManager::selectHQ() {
    selectOnly(_hq, false);
}

GE_BaseUnit* GE_SubSys_UnitManager::getSelectedEnemy() const {
    return _selectedEnemy;
}

bool GE_SubSys_UnitManager::unitIsContainedInSelectedUnitsArray(const GE_BaseUnit* matchedUnit) const {
    return std::ranges::any_of(_selectedUnits, [matchedUnit](const GE_BaseUnit* unit) { return unit == matchedUnit; });
}

// Looks at the front entry only: a hero behind a selected tower or enemy is not found.
GE_BaseHero* GE_SubSys_UnitManager::firstSelectedHero() const {
    return _selectedUnits.empty() ? nullptr : dynamic_cast<GE_BaseHero*>(_selectedUnits.front().get());
}

void GE_SubSys_UnitManager::prepAbility(std::shared_ptr<GE_BaseActiveAbility> ability, bool preview) {
    if (_preppedHeroAbility && _preppedHeroAbility->activeEffectIsPrepped) {
        // Compared before the clearing, which empties the member.
        const bool sameAgain = _preppedHeroAbility == ability;
        clearPreppedAbility();
        if (sameAgain) return;
    }
    // A preview is held without prepEffect being called. Otherwise a refusal from prepEffect
    // leaves nothing armed.
    _preppedHeroAbility = preview || ability->prepEffect() ? std::move(ability) : nullptr;
}

void GE_SubSys_UnitManager::clearPreppedAbility() {
    // The member is emptied before the cancel, so anything the cancel calls back into finds no
    // ability armed.
    if (const auto ability = std::exchange(_preppedHeroAbility, nullptr)) ability->canclePrep();
}

bool GE_SubSys_UnitManager::handleDown(int /*tID*/, Vec3 tPosition) {
    _downUnit = findUnitAtScreenPosition(tPosition);
    _downOnMessage = UI_Screen_Gameplay::instance && UI_Screen_Gameplay::instance->messageCovers(tPosition);
    _downPosition = tPosition;
    _downGround = groundUnder(tPosition);
    _downView = seenThrough(*GE_GameMap::instance->mapCamera);
    return false;
}

// A camera that glides by itself while the finger is down carries the ground that the player aimed at away from under
// it, and his tap would land on whatever slid there. So the tap is taken where the finger lifts as it stood on the
// ground he saw when it came down.
Vec3 GE_SubSys_UnitManager::aimedScreenPoint(Vec3 upPosition) const {
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    if (!_downGround || seenThrough(camera) == _downView) return upPosition;
    // If the ground first seen at (400, 300) is now drawn at (430, 300), the view has carried it
    // by (30, 0), and a finger lifted at (405, 300) aims at (435, 300). The depth is left out, as
    // it is no screen offset.
    const Vec3 carried = camera.worldToScreenPoint(*_downGround) - _downPosition;
    return upPosition + Vec3(carried.x, carried.y, 0.f);
}

bool GE_SubSys_UnitManager::handleHover(int /*tID*/, Vec3 tPosition) {
    const GE_BaseUnit* unit = findUnitAtScreenPosition(tPosition);
    return unit && unit->hasWeapon() && (_selectedUnits.empty() || _selectedUnits.front() != unit);
}

bool GE_SubSys_UnitManager::handleUp(int /*tID*/, Vec3 upPosition) {
    // Leaves before the selected enemy is forgotten, so a tap on the message panel does not change
    // it.
    if (std::exchange(_downOnMessage, false)) return false;
    const Vec3 tPosition = aimedScreenPoint(upPosition);
    _selectedEnemy = nullptr;
    const auto ground = groundUnder(tPosition);
    // A drag, or a tap that meets no ground, has already dropped the selected enemy but keeps the
    // ability armed, because that is taken only below.
    if (_parentSystem->currentInterectionIsDrag() || !ground) return false;

    // Taking the ability disarms it whether or not it then fires, and the tap ends here without
    // touching the selection.
    if (const auto ability = takePreppedAbility()) {
        fireAt(*ability, *ground, tPosition);
        return true;
    }

    // selectAllyAt does the selecting, so it has to stand on the left, where the input mode cannot
    // skip it.
    const bool tapIsAnOrder = selectAllyAt(tPosition) && tapsGiveOrders();
    selectEnemyAt(tPosition);
    if (!validateTargetMovePosition(*ground, nullptr)) {
        UI_Screen_Gameplay::instance->showInvalidPosition(*ground);
    } else if (tapIsAnOrder) {
        orderSelectionTo(*ground);
    }
    return false;
}

// False when the tap was on a unit that had not been selected: such a tap selects and orders nothing.
bool GE_SubSys_UnitManager::selectAllyAt(Vec3 screenPoint) {
    GE_BaseUnit* ally = findUnitAtScreenPosition(screenPoint);
    if (!ally) {
        // With a hero in front and taps giving orders, the selection stays, since this tap may be
        // his order to walk.
        if (!tapsGiveOrders() || !firstSelectedHero()) orders::carryOut(orders::Select{});
        return true;
    }
    // Read before the order below, which can change the selection.
    const bool wasSelected = unitIsContainedInSelectedUnitsArray(ally);
    // Press and release must meet the same unit, so a finger that slides onto another one does not
    // select it.
    if (ally == _downUnit) orders::carryOut(orders::Select{ally, false, true});
    return wasSelected;
}

void GE_SubSys_UnitManager::selectEnemyAt(Vec3 screenPoint) {
    _selectedEnemy = findEnemyByScreenPosition(screenPoint);
    if (!_selectedEnemy) return;
    if (UI_Screen_Gameplay::instance) UI_Screen_Gameplay::instance->clearMSGTimers();
    // The enemy replaces the heroes that were selected, so a walk order from this same tap no
    // longer reaches them.
    selectOnly(_selectedEnemy, false);
}

void GE_SubSys_UnitManager::orderSelectionTo(Vec3 groundPoint) {
    // The formation size counts the whole selection, including entries that the loop below leaves
    // out.
    orders::Move move{.place = groundPoint, .formation = static_cast<int>(_selectedUnits.size()), .acknowledged = true};
    for (const auto& unit : _selectedUnits)
        if (unit && !dynamic_cast<GE_BaseEnemy*>(unit.get())) move.units.emplace_back(unit);
    if (!move.units.empty()) orders::carryOut(move);
}


void GE_SubSys_UnitManager::reportIllegalPointerTarget() {
    const GE_BaseHero* hero = firstSelectedHero();
    const auto ground = hero ? groundUnder(engine::input::mousePosition()) : std::nullopt;
    // Runs on each update without waiting for a click. The hero is excluded so that his own
    // destination does not count against him.
    if (ground && !validateTargetMovePosition(*ground, hero))
        UI_Screen_Gameplay::instance->showInvalidPosition(*ground);
}

void GE_SubSys_UnitManager::handleRightClick() {
    if (!engine::input::pressed(engine::MouseButton::right)) return;
    // The right button has two roles: where left taps give orders it only deselects, otherwise it
    // gives the move order itself. Blocked ground is ignored here without a message.
    if (tapsGiveOrders()) return deselectUnits();
    const auto ground = groundUnder(engine::input::mousePosition());
    if (ground && validateTargetMovePosition(*ground, nullptr)) orderSelectionTo(*ground);
}

void GE_SubSys_UnitManager::handleHotkeys() {
    if (const auto slot = firstPressed(heroKeys)) {
        GE_BaseHero* hero = getHero(*slot);
        if (hero && hero->y() < landedHeight) orders::carryOut(orders::Select{hero, false, true});
    }
    if (const auto key = firstPressed(abilityKeys); key && UI_Screen_Gameplay::instance) {
        // Half the key's position is the hero and the remainder picks the ability: digit 4 is
        // position 3, so hero 1 and true.
        UI_Screen_Gameplay::instance->HeroAbilityHotkey(*key / 2, *key % 2 == 1);
    }
}
