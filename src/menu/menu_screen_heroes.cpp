/*
 * Brings dead heroes back, free or for gems, and shows the popups about free revives, weapons,
 * armour and skills. The popups share _newUnlockBox, so opening one replaces the last. Free
 * revives are carried out and saved first, then announced one at a time from heroesToRevive, with
 * closeFreeRevivePopup moving on to the next. A paid revive opens no popup and rebuilds the whole
 * screen instead.
 */
#include "data/game_data.hpp"
#include "framework/sound_manager.hpp"
#include "menu/cells/dead_cell.hpp"
#include "menu/cells/unlock_cell.hpp"
#include "menu/layout.hpp"
#include "menu/menu_screen.hpp"
#include "menu/transition.hpp"
#include "services/achievements.hpp"

using namespace layout;
using MenuScreen = UI_Screen_BaseBRAXOMenuScreen;

namespace {

/// The only value that the count of free revives ever takes.
constexpr int noMoreFreeRevives = 999;
constexpr int mostFreeRevives = 2;
constexpr int lastLevelWithFreeRevives = 9;

bool lacksASquad() {
    return GE_GameData::getNumHeroesAlive() < GE_GameData::squadSize;
}

// Having completed level 9 is not yet past the limit, level 10 is. Owning an engineer counts as
// past it at any level.
bool isPastFreeRevives() {
    return GE_GameData::GetLastLevelCompleted() > lastLevelWithFreeRevives ||
           GE_GameData::getHerobyClass(ENUM_HeroClass::engineer) != nullptr;
}

}  // namespace

void MenuScreen::CheckHeroFreeRevive() {
    // Popups that the player walked away from may be about another save slot's heroes by now.
    heroesToRevive.clear();
    if (GE_GameData::getNumGems() <= 0 && lacksASquad()) {
        reviveForFree();
        if (!heroesToRevive.empty()) showNextFreeRevive();
    } else if (GE_GameData::getFreeRevivesUsed() <= mostFreeRevives && isPastFreeRevives()) {
        // 999 fails the test against mostFreeRevives, so later calls do not write it again.
        GE_GameData::setFreeRevivesUsed(noMoreFreeRevives);
    }
}

// Works through the classes in order and asks lacksASquad again on each turn, since a revive adds
// to the living. A team that is one short with two dead heroes gets only the earlier of them back.
void MenuScreen::reviveForFree() {
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        const HeroRecord hero = GE_GameData::getHerobyClass(heroClass);
        // Classes are recruited in this order, so the first gap ends the team.
        if (!hero || !lacksASquad()) return;
        if (!hero->IsDead()) continue;
        heroesToRevive.push_back(hero);
        hero->ReviveHero();
        // Saved hero by hero and before a popup opens, so the revive does not depend on the player
        // closing the popup.
        GE_GameData::dataSave_heroTeam();
    }
}

// Needs a non-empty heroesToRevive, which both callers check. The popup takes its record by value,
// so the entry can be removed afterwards.
void MenuScreen::showNextFreeRevive() {
    createFreeRevivePopup(heroesToRevive.front(), true);
    heroesToRevive.pop_front();
}

// Returns the concrete cell because each type's initGridCell takes different arguments, while
// _newUnlockBox is enough for presenting and discarding it.
template <class Cell>
Cell& MenuScreen::replaceUnlockBox(std::string_view name) {
    discard(_newUnlockBox);
    Cell* cell = createCustomObject<Cell>(name);
    _newUnlockBox = cell;
    return *cell;
}

// Call it after replaceUnlockBox and initGridCell: it dereferences _newUnlockBox, and the
// recursive layer change reaches only the children that exist by then.
QVBaseObject* MenuScreen::presentUnlockBox(bool isMaskLayer) {
    SceneObject& box = _newUnlockBox->object();
    box.setParent(&object());
    box.setLocalPosition({0.f, 5.f, -300.f});
    if (isMaskLayer) box.setLayerRecursively(engine::Layer::QVUIMask);
    UI_Transition_Item::TemplatePanelPopup({&box});
    UI_Transition_Item::Trigger(&box);
    return _newUnlockBox;
}

QVBaseObject* MenuScreen::createFreeRevivePopup(HeroRecord inHeroData, bool isMaskLayer) {
    replaceUnlockBox<UIO_UnlockReviveCell>("freeRevive")
        .initGridCell(std::move(inHeroData), handlerOf(this, &MenuScreen::closeFreeRevivePopup));
    return presentUnlockBox(isMaskLayer);
}

QVBaseObject* MenuScreen::createWeaponUnlockPopup(HeroRecord inHeroData, GE_BaseWeapon* inWeapon, bool isMaskLayer,
                                                  Handler inCallbackYes, Handler inCallbackNo) {
    replaceUnlockBox<UIO_UnlockWeaponCell>("unlockWeapon")
        .initGridCell(std::move(inHeroData), inWeapon, std::move(inCallbackYes), std::move(inCallbackNo));
    return presentUnlockBox(isMaskLayer);
}

QVBaseObject* MenuScreen::createArmourUnlockPopup(HeroRecord inHeroData, GE_BaseArmour* inArmour, bool isMaskLayer,
                                                  Handler inCallbackYes, Handler inCallbackNo) {
    replaceUnlockBox<UIO_UnlockArmourCell>("unlockArmour")
        .initGridCell(std::move(inHeroData), inArmour, std::move(inCallbackYes), std::move(inCallbackNo));
    return presentUnlockBox(isMaskLayer);
}

QVBaseObject* MenuScreen::createSkillUnlockPopup(HeroRecord inHeroData, bool isMaskLayer, Handler inCallbackYes,
                                                 Handler inCallbackNo) {
    replaceUnlockBox<UIO_UnlockSkillCell>("unlockSkill")
        .initGridCell(std::move(inHeroData), std::move(inCallbackYes), std::move(inCallbackNo));
    return presentUnlockBox(isMaskLayer);
}

// After two free revives, the first release finds one hero waiting and shows it, and the second
// finds none and closes the box.
void MenuScreen::closeFreeRevivePopup(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    if (heroesToRevive.empty())
        closeUnlockPopup(interaction);
    else
        showNextFreeRevive();
}

void MenuScreen::closeUnlockPopup(const QVUIInteraction& interaction) {
    if (interaction.isUp()) discard(_newUnlockBox);
}

// Gems equal to the cost are enough. An unknown name or too few gems returns false before a sound
// plays or a gem is spent. Saving is left to the caller.
bool MenuScreen::buyRevive(std::string_view heroName) {
    const HeroRecord hero = GE_GameData::getHeroByName(heroName);
    if (!hero || GE_GameData::getNumGems() < hero->GetReviveCost()) return false;
    QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_uiSkillUp);
    GE_GameData::spendGems(hero->GetReviveCost());
    hero->ReviveHero();
    return true;
}

void MenuScreen::reviveHero(const QVUIInteraction& interaction) {
    if (!interaction.isUp() || !buyRevive(interaction.stringVal)) return;
    AchievementManager::AchievementHeroRevived();
    GE_GameData::dataSave_heroTeam();

    // Transitions are switched off before the rebuild, so the screen comes back with its new state
    // and without animating in again.
    UI_Transition_Item::triggerTransitions = false;
    destructObjects();
    createScreenArrangement();
}
