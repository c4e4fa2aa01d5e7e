// The lists and entries that are made of the game's own heroes, towers and enemies.
#include <algorithm>

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "enemies/bosses/kraken_tentacle.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "framework/atlas_loader.hpp"
#include "heroes/hero.hpp"
#include "menu/unit_facts.hpp"
#include "menu/widgets/panel.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/unit_display.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "screens/encyclopedia/list_item.hpp"
#include "units/towers/tower.hpp"
#include "units/towers/turrets.hpp"
#include "units/vehicles/chopper.hpp"

using namespace layout;
using ContentList = Encyclopedia::ContentList;

namespace {

constexpr float heroScale = 4.25f;
/// For towers and enemies; what is then too large for the frame is shrunk again.
constexpr float magnification = 2.f;
constexpr int highestTowerLevel = 3;
constexpr float frameMargin = 10.f;

// Pairs a world's enemy prefabs with its emblem. The list is a reference into the assets, not a
// copy.
struct World {
    const BRAXOAssets::Prefabs& enemies;
    std::string_view icon;
};

World worldOf(ContentList list) {
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    if (list == ContentList::RobotEnemies) return {assets.enemyList_robot, names::sprite("gWorldIconRO")};
    if (list == ContentList::HorrorEnemies) return {assets.enemyList_horror, names::sprite("gWorldIconHL")};
    return {assets.enemyList_steamCrust, names::sprite("gWorldIconSC")};
}

/// Each enemy is listed with its own face; one that has none falls back on its world's emblem.
std::string iconOf(const GE_BaseEnemy& enemy, std::string_view worldIcon) {
    std::string face = names::spriteStart("gEnemyIcon_") + std::string(enemy.name());
    return QVAtlasLoader::checkSpriteExists(face) ? face : std::string(worldIcon);
}

bool isDiscovered(ENUM_HeroClass heroClass) {
    // Heroes unlock in enum order: with 3 slots unlocked, the classes with values 0, 1 and 2 are
    // known.
    return Encyclopedia::unlockEverything || static_cast<int>(heroClass) < GE_GameData::getHeroSlotsUnlocked();
}

bool isDiscovered(std::string_view towerName) {
    // The stored level counts from one less than the player's: a tower with 2 stored needs tech
    // level 3.
    return Encyclopedia::unlockEverything || GE_GameData::getFloatValForTower(towerName, "techLevel") + 1.f <=
                                                 static_cast<float>(GE_GameData::getTechLevel());
}

bool isDiscovered(const GE_BaseEnemy& enemy) {
    return Encyclopedia::unlockEverything || GE_GameData::getEnemyDiscovered(enemy);
}

/// A shark's own shadow makes no sense on a page, and blurred rotors would show as solid discs in a silhouette.
void hideOddParts(GE_BaseEnemy& enemy, bool discovered) {
    const bool isShark = enemy.UnitName().ends_with("Shark Boss");
    // The fragments leave out the first letter, so a name matches whether that letter is a capital
    // or not.
    const bool hidesBlades =
        !discovered && (engine::contains(enemy.name(), "elicrab") || engine::contains(enemy.name(), "harkBoss"));
    for (auto* part : enemy.object().findAllInChildren<engine::MeshRenderer>()) {
        if (isShark && engine::contains(part->name(), "shadow")) part->object().setActive(false);
        if (hidesBlades && part->name() == "m_helicrabBlades") part->setEnabled(false);
    }
}

}  // namespace

// Keeps the order of allHeroClasses, because ListHeroClasses pairs each name with the class at the
// same index.
std::vector<std::string> Encyclopedia::GetHeroClasses() {
    std::vector<std::string> names;
    for (const ENUM_HeroClass heroClass : allHeroClasses) names.emplace_back(heroClassName(heroClass));
    return names;
}

void Encyclopedia::ListHeroClasses() {
    for (int index = 0; const std::string& name : GetHeroClasses()) {
        const ENUM_HeroClass heroClass = allHeroClasses[index];
        const bool known = isDiscovered(heroClass);
        // An unknown hero has only the shown name and portrait replaced; the real class name is
        // still passed along.
        CreateEncyclopediaListItem(index++, name, known ? name : "Unknown Hero",
                                   known ? cellPortraitOf(heroClass) : unknownIcon, 0.f, -1);
    }
}

void Encyclopedia::ListTowers() {
    // Relies on the listed towers being consecutive enum values, both ends included. A type
    // declared outside this range is not listed.
    constexpr int first = static_cast<int>(towerArchType::gatling),
                  last = static_cast<int>(towerArchType::shieldEmitter);
    for (int number = first; number <= last; ++number) {
        const auto type = static_cast<towerArchType>(number);
        const std::string name = GE_GameData::getTowerInternalName(type);
        if (isDiscovered(name))
            CreateEncyclopediaListItem(number - first, name, GE_GameData::getTowerDisplayName(type),
                                       GE_GameData::getTowerIconName(type), 0.f, 1);
        else
            CreateEncyclopediaListItem(number - first, name, "Undiscovered Tower", unknownIcon, 0.f, -1);
    }
}

// Orders by maximum health, then by the first letter of the name alone. Two enemies with 100
// health named "Crab" and "Cobra" therefore count as equal.
bool Encyclopedia::CompareEnemy(const GE_BaseEnemy* x, const GE_BaseEnemy* y) {
    return std::pair(x->maxHealth(), x->UnitName().substr(0, 1)) <
           std::pair(y->maxHealth(), y->UnitName().substr(0, 1));
}

void Encyclopedia::ListEnemies(ContentList type, const std::vector<std::string>& exceptions) {
    const World world = worldOf(type);
    std::vector<const GE_BaseEnemy*> enemies;
    // Prefabs without an enemy component are skipped, and so are those whose prefab name is among
    // the exceptions.
    for (const engine::Template* prefab : world.enemies)
        if (const auto* enemy = prefab->get<GE_BaseEnemy>();
            enemy && std::ranges::count(exceptions, prefab->name()) == 0)
            enemies.push_back(enemy);
    // CompareEnemy leaves ties, so a stable sort is needed to keep tied enemies in the order of
    // the asset list.
    std::ranges::stable_sort(enemies, CompareEnemy);
    for (int index = 0; const GE_BaseEnemy* enemy : enemies) {
        const bool known = isDiscovered(*enemy);
        CreateEncyclopediaListItem(index++, enemy->name(), known ? enemy->UnitName() : "Undiscovered",
                                   known ? iconOf(*enemy, world.icon) : unknownIcon, 0.f, -1);
    }
}

// Clears the former entry before building the new one. The title is set before the dispatch, so
// that DisplayTower can still replace it. The last test depends on enum order: types from
// SteamcrustEnemies on are treated as enemy lists, so a new list of another kind has to be
// declared before it.
void Encyclopedia::DisplayContentInformation(ContentList inType, const Item& inItem) {
    RemoveEntryContents();
    setEntryTitle(inItem.itemDisplayName);
    if (inType == ContentList::Heroes) DisplayHeroClass(inItem);
    if (inType == ContentList::Towers) DisplayTower(inItem);
    if (inType >= ContentList::SteamcrustEnemies) DisplayEnemy(inType, inItem);
}

void Encyclopedia::DisplayHeroClass(const Item& item) {
    const ENUM_HeroClass heroClass = allHeroClasses[item.itemIndex];
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    const Ref<GE_BaseHero> hero =
        _uiScreen->createTypedObjectFromPrefab<GE_BaseHero>(assets.getHeroTransformByName(item.itemID));
    hero->isInUI = true;
    // The datafile has to be set before the weapon is chosen, because the default weapon is looked
    // up from it.
    hero->datafile = GE_GameData::createNewHero(heroClass);
    // Not by `initEquipment`, which would issue the gear to this stand-in and save it in the player's inventory.
    hero->setWeaponFromPrefab(
        assets.getHeroWeaponByName(GE_GameData::createDefaultWeaponForHero(*hero->datafile, false)->prefabName),
        hero->handR);
    hero->object().setLocalScale(heroScale);

    const bool known = isDiscovered(heroClass);
    const std::string text =
        known ? GE_GameData::getClassDescription(heroClass) + "\n\n" + GE_GameData::getClassEncyclopediaExtra(heroClass)
              : "Dovavodu" + GE_GameData::TM +
                    " is yet to recruit this hero. Come back after you have wasted some more enemies.";
    Create3DView(hero, text, known, false, false);
    // Follows Create3DView, which parents the hero to the entry and gives it its position.
    unit_display::standOnPlinth(*_uiScreen, *_entryContent, *hero);
}

void Encyclopedia::DisplayTower(const Item& item) {
    // An itemIntVal of -1, as NextTowerLevel leaves behind, becomes level 1; a value of 4 would
    // become 3.
    const int level = std::clamp(item.itemIntVal, 1, highestTowerLevel);
    GE_BaseTower& tower = createTowerExhibit(item, level);
    tower.object().setLocalScale(tower.object().localScale() * magnification);
    // NextTowerLevel comes here without DisplayContentInformation, so this line is what renews the
    // title when another level has another weapon name. Without a weapon the title stays as it
    // was.
    if (tower.hasWeapon()) setEntryTitle(tower.getWPN()->weaponName);
    if (!isDiscovered(item.itemID)) {
        const std::string hint =
            "Dovavodu" + GE_GameData::TM +
            " scientists are yet to research this tower. Why not kill some enemies while you are waiting?";
        // Leaves early, so an undiscovered tower gets neither level arrows nor the label of its
        // base tower.
        return Create3DView(&tower, hint, false, false, true);
    }
    Create3DView(&tower, GE_GameData::getStringValForTower(item.itemID, "description"), true, false, true);
    // Level 1 gets only the right arrow, level 2 both, and level 3 only the left one.
    if (level > 1) createLevelArrow(level - 1, false);
    if (level < highestTowerLevel) createLevelArrow(level + 1, true);
    // An empty link means that the tower has no base to name.
    if (const std::string base = GE_GameData::getStringValForTower(item.itemID, "transformLinkA"); !base.empty())
        createBaseTowerLabel(base);
}

// Creates an install point, has it install the turret of the wanted level, then lines the parts up
// for display. The type comes from the item's ID, so the same item can be shown at different
// levels.
GE_BaseTower& Encyclopedia::createTowerExhibit(const Item& item, int level) {
    const Ref<GE_BaseTower> tower =
        _uiScreen->createTypedObjectFromPrefab<GE_BaseTower>(BRAXOAssets::instance->tower_installPoint);
    tower->installTurret(GE_GameData::getTowerType(item.itemID), false, level);
    tower->object().setRotation(Quat());
    GE_BaseWeapon* turret = tower->getWPN();
    // Without a turret the bare install point is the exhibit; DisplayTower then leaves the title
    // alone.
    if (!turret) return *tower;

    // The parent is set first, because the local position and rotation are meant relative to the
    // new parent.
    const auto mount = [](SceneObject& part, SceneObject* parent, Vec3 place) {
        part.setParent(parent);
        part.setLocalPosition(place);
        part.setLocalRotation(Quat());
    };
    mount(turret->object(), tower->turretloc, Vec3(0.f));
    // This kind of turret has a drone of its own, which needs its own UI flag and mounting. It
    // hangs on the turret, 65 units to the negative side along x, and so moves and turns with it.
    if (const auto* pad = dynamic_cast<GE_TurretVelocadrone*>(turret); pad && pad->Drone()) {
        pad->Drone()->isInUI = true;
        mount(pad->Drone()->object(), &turret->object(), {-65.f, 0.f, 0.f});
    }
    return *tower;
}

void Encyclopedia::createLevelArrow(int level, bool pointsRight) {
    constexpr float aboveMiddle = 55.f;
    QVBaseObject& arrow = addSprite(*_uiScreen, *_entryContent, names::sprite("gBtnBack"));
    // Keeps the arrow's outer side a margin away from the frame's: with half widths of 300 and 30
    // this gives 260, and the left arrow sits at -260.
    const float edge = _entryFrame->w2() - arrow.w2() - frameMargin;
    moveToLocal(arrow, pointsRight ? edge : -edge, _entryFrame->y() + arrow.h2() + aboveMiddle);
    // The button carries the level it leads to, not a step; NextTowerLevel reads it back as
    // intVal.
    _uiScreen->setObjectInteraction(&arrow, interactionPhase::all, handlerOf(this, &Encyclopedia::NextTowerLevel),
                                    sfx().sfx_uiSubtleClick, 1.5f, "", level);
    // Both arrows use the same sprite, so the right one is turned round by mirroring.
    if (pointsRight) mirror(arrow);
}

void Encyclopedia::createBaseTowerLabel(std::string_view baseTower) {
    constexpr float belowTop = 65.f;
    QVBaseObject& icon =
        addSprite(*_uiScreen, *_entryContent, GE_GameData::getTowerIconName(GE_GameData::getTowerType(baseTower)));
    moveToLocal(icon, _entryFrame->w2() - icon.w2() - frameMargin, _entryFrame->h2() - icon.h2() - belowTop);
    // Right-aligned from a point just left of the icon, so the text grows away from it and cannot
    // run into it.
    addText(*_uiScreen, *_entryContent, "Parent Label", "BASE: ", rightAligned(subHeading(blue)),
            {icon.lBorderLeft() - frameMargin, icon.ly(), 0.f});
}

// Rebuilds the entry for the level on the pressed arrow. A press is ignored when the open list is
// not the towers or nothing has been selected.
void Encyclopedia::NextTowerLevel(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.1f) || _currentContentList != ContentList::Towers || !_lastSelected) return;
    RemoveEntryContents();
    // The level is lent to the item only for this call. Resetting it to -1 makes DisplayTower
    // start at level 1 when the item is next shown without an arrow.
    _lastSelected->itemIntVal = interaction.intVal;
    DisplayTower(*_lastSelected);
    _lastSelected->itemIntVal = -1;
}

void Encyclopedia::DisplayEnemy(ContentList type, const Item& item) {
    const BRAXOAssets::Prefabs& prefabs = worldOf(type).enemies;
    const auto prefab = std::ranges::find(prefabs, item.itemID, &engine::Template::name);
    // An ID that matches no prefab name leaves the entry with its title alone.
    if (prefab == prefabs.end()) return;
    const Ref<GE_BaseEnemy> enemy = _uiScreen->createTypedObjectFromPrefab<GE_BaseEnemy>(*prefab);
    const bool known = isDiscovered(*enemy);
    // Done before Create3DView, which measures the model and, for an unknown enemy, blackens it.
    hideOddParts(*enemy, known);
    constexpr std::string_view hint =
        "This enemy has not yet been discovered. Find the enemy during a mission to unlock its info in the "
        "Encyclopedia.";
    enemy->object().setLocalScale(enemy->object().localScale() * magnification);
    Create3DView(enemy, known ? enemy->unitInfo : hint, known, true, true);
    // The tentacles are added after the head has been fitted to the frame, so they do not make it
    // smaller. The silhouette inside Create3DView ran before they existed, so an undiscovered
    // kraken needs it a second time.
    if (enemy->UnitName() != "Kraken Head") return;
    addTentacles(*enemy);
    if (!known) silhouette(*enemy);
}

// Pins three tentacles to the head, each with its own turn about the vertical axis and its own
// place. They do not pass through placeExhibit, so their UI flag is set here, and their layer is
// set for the whole hierarchy.
void Encyclopedia::addTentacles(GE_BaseEnemy& kraken) {
    constexpr std::pair<float, std::array<float, 3>> turnsAndPlaces[] = {
        {0.f, {400.f, 100.f, -300.f}}, {130.f, {-300.f, 100.f, -300.f}}, {-50.f, {-300.f, 100.f, 400.f}}};
    for (const auto& [turn, place] : turnsAndPlaces) {
        const engine::Template* prefab = BRAXOAssets::instance->getEnemyTransformByLookup("krakenTentacleTesla");
        const Ref<GE_KrakenTentacle> tentacle = _uiScreen->createTypedObjectFromPrefab<GE_KrakenTentacle>(prefab);
        tentacle->isInUI = true;
        SceneObject& model = pin(tentacle.get(), kraken, {place[0], place[1], place[2]}).object();
        model.setLocalScale(0.5f);
        model.setLocalEulerAngles({0.f, turn, 0.f});
        model.setLayerRecursively(engine::Layer::QVUI);
    }
}
