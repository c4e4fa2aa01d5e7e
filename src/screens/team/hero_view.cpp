/*
 * Builds the view of a single hero: the model with his figures and stats in the left frame, his
 * abilities, weapon and armour in the right one. buildHeroView clears whatever the screen showed
 * and makes everything anew from _inspectedHeroData, so changing the hero means setting that
 * record and calling it again. The model it creates becomes _inspectedHero, from which the health,
 * the equipment and the stats are read. Buttons lead on to the skill tree, to the lists that
 * replace the loadout frame, and to the neighbouring living heroes.
 */
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/sound_manager.hpp"
#include "framework/tools.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "menu/widgets/primary_stat_frame.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/unit_display.hpp"
#include "screens/team/manage_team.hpp"
#include "services/analytics.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;

// What one row of the loadout frame shows and which handler its button calls. The defaults
// describe an empty slot, and the holding() overloads replace them where there is something to
// show.
struct ManageTeam::LoadoutSlot {
    std::string_view heading;
    void (ManageTeam::*swap)(const QVUIInteraction&);
    std::string itemName = "[NONE SELECTED]";
    /// Empty for none at all.
    std::string icon = names::sprite("gIconNotFound");
    Color tint = white;

    LoadoutSlot& holding(std::string_view name, std::string_view sprite) {
        itemName = engine::toUpper(name);
        // An unknown sprite leaves the placeholder icon in place, while the name is still taken
        // over.
        if (QVAtlasLoader::checkSpriteExists(sprite)) icon = sprite;
        return *this;
    }

    LoadoutSlot& holding(const std::shared_ptr<GE_BaseActiveAbility>& ability) {
        if (!ability) {
            // An empty slot keeps its "[NONE SELECTED]" text but loses the icon, and its tint
            // makes burst, frame and text fainter, since createLoadoutSlot multiplies its colour
            // by it.
            icon.clear();
            tint = BRAXOAssets::gcol_transparency50;
        } else if (QVAtlasLoader::checkSpriteExists(ability->getSkillIcon())) {
            holding(QVTools::ToUpperFromCamelCase(ability->skillName), ability->getSkillIcon());
        }
        return *this;
    }
};

namespace {

constexpr float titleBarRoom = 58.f;
constexpr float viewDepth = -500.f;
constexpr float modelScale = 4.8f;
constexpr float swapSwell = 1.07f;
constexpr float arrowSwell = 1.1f;

QVSoundObj* saySomething(GE_BaseHero& hero) {
    switch (engine::random().range(0, 3)) {
    case 0: return hero.triggerGreetingSound(-1);
    case 1: return hero.triggerAwatingOrderSound();
    // Takes in whatever number is neither 0 nor 1, so a sound is chosen for any draw.
    default: return hero.triggerVictorySound();
    }
}

}  // namespace

// Needs _inspectedHeroData to be set. clearSubSectionItems drops the old model and frames but
// leaves that record alone, which is why the view can be rebuilt at any time. The back target is
// overwritten here, so a caller that wants another one must set it afterwards.
void ManageTeam::buildHeroView() {
    currentScreen = ENUM_CurrentScreen::inspectHero;
    backFunction =
        _customInput == editingSquad ? ENUM_BackFunction::toMissionView : ENUM_BackFunction::backToHeroSelector;
    Transition::triggerTransitions = true;
    ResetZStack();
    clearSubSectionItems();
    createBaseElementsWithScreenTitle(engine::toUpper(_inspectedHeroData->heroName), true, false);
    ResetZStack(viewDepth);

    const Vec2 size{GetPanelHalfWidth(), GetFullPanelHeight()};
    const std::string title = fmt::format("LVL {} {}", _inspectedHeroData->HeroLevel(),
                                          engine::toUpper(heroClassName(_inspectedHeroData->heroClass)));
    auto& heroFrame = makePanel(*this, nullptr, "heroFrame", {.title = title, .size = size});
    moveToLocal(heroFrame, leftBorder() + heroFrame.w2() + side, _btnBack->borderBottom() - heroFrame.h2() - vertical);
    _loadoutFrame =
        &makePanel(*this, nullptr, "loadoutFrame", {.title = "CURRENT LOADOUT", .size = size, .color = teal});
    // The same distance from the middle as the hero frame, on the other side.
    moveToLocal(*_loadoutFrame, -heroFrame.lx(), heroFrame.ly());
    _inspectedHeroItems = {&heroFrame, _loadoutFrame};

    // The model comes first: the figures, the loadout and the stats read _inspectedHero, which is
    // null between clearSubSectionItems and this call.
    createHeroModel(heroFrame);
    createHeroFigures(heroFrame);
    createSkillsButton(heroFrame);
    createLoadout();
    const QVBaseObject& stats = createHeroStats(heroFrame);
    // The arrows stand on top of the stats plate, so they need its position. A team of one has no
    // neighbour to step to.
    if (GE_GameData::getHeroTeam().size() > 1) createHeroArrows(heroFrame, stats.borderTop() + innerVertical);
    TriggerUiAnimations();
}

void ManageTeam::createHeroModel(const QVBaseObject& heroFrame) {
    GE_BaseHero& model = unit_display::createHero(*this, _inspectedHeroData);
    GE_BaseHero::inspectedHero = _inspectedHero = &model;
    _inspectedHeroCurrentWeapon = model.weapon();
    // Stepping quickly through the team would otherwise let the previous hero talk over the new
    // one.
    QVSoundManager::instance->stopSound(_inspectedVoice);
    _inspectedVoice = saySomething(model);

    model.object().setLocalScale(modelScale);
    // In front of the frame, whose glass would dim it.
    pin(&model, heroFrame, {0.f, -10.f, -200.f});
    // Size and pose are settled and updated once before the model is fitted under the title bar,
    // and the plinth comes last because it goes by the model's final place.
    unit_display::exhibit(model, unit_display::restingTurn);
    model.update();
    keepBelow(model, heroFrame.borderTop() - titleBarRoom);
    unit_display::standOnPlinth(*this, heroFrame, model);

    // An object without a picture that catches presses over the model, across the frame's whole
    // width and half its height. Its handler just switches _heroDrag; the turning happens in
    // handleMoved.
    QVBaseObject& turntable = pin(createCustomObject("HeroRotater"), heroFrame, {0.f, 110.f, 10.f});
    setObjectInteraction(&turntable, interactionPhase::all, handlerOf(this, &ManageTeam::heroDrag),
                         areaOf(turntable, {heroFrame.w(), heroFrame.h2()}));
}

void ManageTeam::createHeroFigures(const QVBaseObject& heroFrame) {
    const QVBaseObject& heart =
        unit_display::createHealthReadout(*this, heroFrame, engine::toText(_inspectedHero->maxHealth()));
    QVBaseObject& figure = addSprite(*this, heroFrame, names::sprite("gManIcon"));
    moveToLocal(figure, heart.lx(), heart.ly() - figure.h());
    addText(*this, heroFrame, "healthVal", fmt::format("#{}", _inspectedHeroData->TimesDied), subHeading(),
            {heart.lBorderRight() + 5.f, figure.ly(), 0.f});
}

void ManageTeam::createSkillsButton(const QVBaseObject& heroFrame) {
    QVBaseObject& button = makeButton(*this, &heroFrame, "SKILLS", orange);
    button.object().setLocalPosition({heroFrame.w2() - button.w2(), heroFrame.h2() - button.h2(), -5.f});
    // The touch area is larger than the picture: a button of 100 by 40 reacts within 110 by 80.
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &ManageTeam::openHeroSkillTree),
                         areaOf(button, {1.1f * button.w(), 2.f * button.h()}), sfx().sfx_uiPositive);
    setNotificationOnObject(&button, _inspectedHeroData->getNumUnspentSkillPoints(), false, false);
    flashOnEntry(button, true);
}

void ManageTeam::createLoadout() {
    // The order matters, since the weapon and armour are filled in below by index 2 and 3. They
    // come from the model, while the abilities come from the hero's record. A missing weapon or
    // armour leaves the slot with its defaults.
    std::array slots{
        LoadoutSlot{"ABILITY A", &ManageTeam::swapAbilityA}.holding(_inspectedHeroData->getEquippedAbilityA()),
        LoadoutSlot{"ABILITY B", &ManageTeam::swapAbilityB}.holding(_inspectedHeroData->getEquippedAbilityB()),
        LoadoutSlot{"EQUIPPED WEAPON", &ManageTeam::openWeaponShop},
        LoadoutSlot{"EQUIPPED ARMOUR", &ManageTeam::openArmourShop}};
    if (const GE_BaseWeapon* weapon = _inspectedHero->weapon())
        slots[2].holding(weapon->weaponName, weapon->getWeaponIcon());
    if (const GE_BaseArmour* armour = _inspectedHero->getArmour())
        slots[3].holding(armour->armourName, armour->armourIconName);

    std::vector<QVBaseObject*> frames;
    float top = _loadoutFrame->h2() - _loadoutFrame->titleBarHeight() - 0.5f * innerVertical;
    for (const LoadoutSlot& slot : slots) {
        frames.push_back(&createLoadoutSlot(slot, top));
        // Two units less than the usual gap: with slots 100 high and innerVertical at 10, each
        // starts 108 below the one before, which leaves 8 between them.
        top -= frames.back()->h() + innerVertical - 2.f;
    }
    Transition::TemplatePanel({&_loadoutFrame->object()});
    Transition::TemplatePanel(objectsOf(frames));
}

QVBaseObject& ManageTeam::createLoadoutSlot(const LoadoutSlot& slot, float top) {
    const Color color = teal * slot.tint;
    QVBaseObject& burst = *createSpriteNamed(names::sprite("gEquippedItemBurst"));
    tint(burst, color);
    // Burst and frame together fill the loadout frame between its inner margins and overlap by one
    // unit. With a loadout 500 wide, a burst of 100 and a margin of 10, the frame is 381 wide and
    // spans -141 to 240, and the burst spans -240 to -140.
    const Vec2 size{_loadoutFrame->w() - burst.w() - 2.f * innerSide + 1.f, burst.h()};
    auto& frame = makePanel(*this, _loadoutFrame, "loadoutItemFrame",
                            {names::sprite("gFrameWithThinTitle"), slot.heading, size, color});
    moveToLocal(frame, _loadoutFrame->w2() - innerSide - frame.w2(), top - frame.h2());
    pin(&burst, frame, {1.f - frame.w2() - burst.w2(), 0.f, 0.f});

    if (!slot.icon.empty()) {
        QVBaseObject& icon = addSprite(*this, burst, slot.icon, {0.f, 0.f, -50.f});
        // Fits the icon to 95% of the burst's width but enlarges it to 1.5 at most. In a burst 100
        // wide, an icon of 100 is scaled by 0.95, and one of 50 by 1.5 instead of 1.9.
        icon.object().setLocalScale(std::min(1.5f, 0.95f * burst.w() / icon.w()));
    }
    addText(*this, frame, "loadoutItemName", slot.itemName, body(color),
            {frame.objTitle()->lx(), frame.h2() - 52.f, 0.f});

    QVBaseObject& button = makeButton(*this, &frame, "SWAP", blue);
    moveToLocal(button, frame.w2() - button.w2() - 10.f, button.h2() - frame.h2() + 10.f);
    // The button reacts over the entire row. The centre moves left by half a burst and the width
    // grows by a whole one, so the right edge stays at the frame's. It uses screen positions, so
    // the frame must have been placed by now.
    const auto wholeSlot =
        engine::Rect::around({frame.x() - burst.w2(), frame.y()}, {frame.w() + burst.w(), frame.h()});
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, slot.swap), wholeSlot,
                         sfx().sfx_uiSubtleClick);
    slideInAndFlash(button, false);
    return frame;
}

/// Returns the plate above the table.
QVBaseObject& ManageTeam::createHeroStats(QVBaseObject& heroFrame) {
    auto& heading = makeStrip(*this, &heroFrame, "attackTitle", "STATS", heroFrame.w() - 2.f * innerSide, blue);
    moveToLocal(heading, 0.f, -165.f);
    std::vector<unit_display::Stat> stats = unit_display::combatStats(*_inspectedHero);
    // The rate is a small fraction, shown as a whole number: 0.0012 appears as 12.
    stats.push_back({"Repair Rate", unit_display::wholeNumber(_inspectedHero->repairSpeed * 10000.f)});
    Transition::TemplatePanel(objectsOf(unit_display::createStatTable(*this, heading, stats)));

    auto* plate = createCustomObject<UIO_PrimaryStatFrame>("Primary Stats");
    plate->InitFrame(&heroFrame, _inspectedHero, true);
    // The plate's lower edge ends up innerVertical above the heading, and its left edge innerSide
    // within the frame.
    pin(plate, heroFrame,
        {plate->w2() - heroFrame.w2() + innerSide, heading.lBorderTop() + plate->h2() + innerVertical, -5.f});
    Transition::TemplatePanel({&plate->object()});
    return *plate;
}

void ManageTeam::createHeroArrows(const QVBaseObject& heroFrame, float bottom) {
    for (const bool isNext : {false, true}) {
        QVBaseObject& arrow = *createSpriteIn(&heroFrame, names::sprite("gBtnBack"));
        // Both arrows are equally far from the frame's middle, each innerSide within its edge.
        // They share one sprite, which is mirrored for the next hero.
        const float offset = heroFrame.w2() - arrow.w2() - innerSide;
        moveTo(arrow, heroFrame.x() + (isNext ? offset : -offset), bottom + arrow.h2());
        setObjectInteraction(&arrow, interactionPhase::all,
                             handlerOf(this, isNext ? &ManageTeam::nextHero : &ManageTeam::prevHero),
                             sfx().sfx_uiSubtleClick, 1.5f);
        if (isNext) mirror(arrow);
        driftInAndFlash(arrow, false);
    }
}

QVBaseObject* ManageTeam::createStatItemRow(QVBaseObject* parentObj, float, float baseLY, std::string_view icon,
                                            std::string_view itemName, std::string_view itemVal, Color color,
                                            float xInset, float customWidth) {
    // The unnamed float is ignored, and parentObj must not be null because it is dereferenced
    // here.
    return &unit_display::createStatItemRow(*this, *parentObj, baseLY, icon, itemName, itemVal, color, xInset,
                                            customWidth);
}

void ManageTeam::openHeroSkillTree(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.05f)) buildSkillTree();
}

void ManageTeam::swapAbility(const QVUIInteraction& interaction, int slot) {
    if (!interaction.pressButton(swapSwell)) return;
    Analytics::LogEvent("UI - Swap Ability", false, {"ability", slot == 0 ? "A" : "B"});
    // Set before the list is built, because createAbilityRows copies it into each row. Slot 0 is
    // ability A.
    _pendingAbilitySlot = slot;
    buildItemList(ENUM_ItemListType::ability);
}

void ManageTeam::openWeaponShop(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(swapSwell)) return;
    Analytics::LogEvent("UI - Expand Weapon", false);
    buildItemList(ENUM_ItemListType::weaponShop);
}

void ManageTeam::openArmourShop(const QVUIInteraction& interaction) {
    if (interaction.pressButton(swapSwell)) buildItemList(ENUM_ItemListType::armourShop);
}

void ManageTeam::nextHero(const QVUIInteraction& interaction) {
    if (interaction.pressButton(arrowSwell)) stepToLivingHero(GE_GameData::getNextTeamMember);
}

void ManageTeam::prevHero(const QVUIInteraction& interaction) {
    if (interaction.pressButton(arrowSwell)) stepToLivingHero(GE_GameData::getPrevTeamMember);
}

/// When everyone is dead, one round of the team leads back to the same hero.
void ManageTeam::stepToLivingHero(HeroRecord (*neighbourOf)(const HeroRecord&)) {
    // Bounded by the team's size, so it ends even if nobody is alive. In a team of four where the
    // second and third are dead, stepping on from the first takes three steps and stops at the
    // fourth.
    for (int step = 0; step < GE_GameData::getHeroTeam().size(); ++step) {
        _inspectedHeroData = neighbourOf(_inspectedHeroData);
        if (!_inspectedHeroData->IsDead()) break;
    }
    buildHeroView();
}

/// A release far from the model leaves it following the finger, until one over it.
void ManageTeam::heroDrag(const QVUIInteraction& interaction) {
    // Phases other than press and release leave the flag as it is, so the model keeps following
    // while the finger moves.
    if (interaction.isDown() || interaction.isUp()) _heroDrag = interaction.isDown();
}
