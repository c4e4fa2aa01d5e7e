/*
 * Shows the saved games as panels and carries the player into the chosen one. To draw a panel, its
 * slot is made the active one in QVLocalStorage and its heroes are loaded into GE_GameData, so
 * both hold whatever slot was handled last, and proceed has to select its slot again. Deleting
 * goes from the trashcan through a confirmation to deleteSlot, and then closes and reopens the
 * screen so that the panels are drawn from storage anew. The cloud popup belongs to the same class
 * and is closed down along with the screen.
 */
#include "screens/save_slots/save_slot.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/local_storage.hpp"
#include "menu/unit_facts.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/story/story_intro.hpp"

using namespace layout;
using SaveSlot = UI_Screen_SaveSlot;

namespace {

constexpr int startingGems = 10;
constexpr float summaryRowPitch = 55.f;
/// Below the figures, a game in progress shows the place it has reached and its most seasoned heroes.
constexpr std::size_t portraitsShown = 3;
constexpr float portraitScale = 0.95f;
constexpr float stripHeight = 56.f;
constexpr float leastPictureRoom = 120.f;

char letterOf(int slot) {
    return static_cast<char>('A' + slot);
}

bool activeSlotHasGame() {
    return QVLocalStorage::getInt("hasData") == 1;
}

// Each level counts for three stars at most: ratings of 3, 2 and 0 on three levels give "5 / 9".
std::string starTally(const auto& levels, int (*ratingOf)(std::string_view)) {
    std::int64_t stars = 0;
    for (const auto& level : levels) stars += ratingOf(level->prefabName);
    return fmt::format("{} / {}", stars, 3 * levels.size());
}

// The old game's lists are emptied first, so that nothing of it passes into the new one. The slot
// must be active before the values are loaded and "hasData" is set, since that mark is what
// activeSlotHasGame later reads for the slot.
void beginNewGame(int slot) {
    GE_GameData::clearListsAndDictionaries();
    QVLocalStorage::setSaveSlot(slot);
    GE_GameData::loadCoreValuesOnCurrentSlot();
    QVLocalStorage::setInt("hasData", 1);
    GE_GameData::setGems(startingGems);
}

}  // namespace

void SaveSlot::createScreenArrangement() {
    instance = this;
    GE_GameData::lastLevelLost = GE_GameData::lastLevelEndless = false;
    GE_Main::instance->SetEndless(false);
    createBaseElementsWithScreenTitle("SELECT GAME", false, false);
    // Has to precede the panels, which would otherwise show games that are about to be wiped.
    wipeOutdatedSaves();

    std::vector<UIO_SlicedPanel*> panels;
    for (int slot = 0; slot < QVLocalStorage::slotCount; ++slot) panels.push_back(&createSlot(slot));
    Transition::TemplatePanel(objectsOf(panels));
    for (const UIO_SlicedPanel* panel : panels) slideInFromRight(*panel->objTitle());
}

// The strips are loaded before the base class opens the screen, because createProgressPictures
// looks for their sprites. closeScreen unloads them, so the two calls must stay paired.
void SaveSlot::openScreen() {
    BRAXOAssets::LoadLevelStripTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void SaveSlot::closeScreen() {
    BRAXOAssets::UnloadLevelStripTextures();
    stopWaitingForCloud();
    stopRoutines();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

/// A fresh installation has no version at all, and passes through the wipe once.
void SaveSlot::wipeOutdatedSaves() {
    const bool keepsData = QVLocalStorage::getGlobalFloat("alwaysKeepData") == 1.f;
    if (!keepsData && QVLocalStorage::getGlobalFloat("gameVersion") < GE_GameData::minumDataVersion)
        for (int slot = 0; slot < QVLocalStorage::slotCount; ++slot) deleteSlot(slot);
    // Written whether or not anything was wiped, so the next visit finds a current version and
    // leaves the slots alone.
    QVLocalStorage::setGlobalFloat("gameVersion", GE_GameData::game_version);
}

UIO_SlicedPanel& SaveSlot::createSlot(int slot) {
    ResetZStack(-2.f);
    const std::string title = fmt::format("SLOT: {}", letterOf(slot));
    auto& panel = makePanel(*this, nullptr, fmt::format("frame{}", letterOf(slot)),
                            {.title = title, .size = {GetPanelThirdWidth(), GetFullPanelHeight()}});
    // Slot 0 gives a factor of -1 and stands at the left, slot 1 gives 0 and stands in the middle,
    // slot 2 gives 1 and stands at the right.
    moveToLocal(panel, static_cast<float>(slot - 1) * (rightBorder() - panel.w2() - side),
                bottomBorder() + panel.h2() + vertical);

    // Everything below reads the active slot or the loaded hero team, so a panel must be finished
    // before the next slot is begun.
    QVLocalStorage::setSaveSlot(slot);
    GE_GameData::dataLoad_heroTeam();
    const bool hasGame = activeSlotHasGame();
    const float belowRows = hasGame ? createSummary(panel, slot) : 0.f;
    if (!hasGame) tint(addSprite(*this, panel, names::sprite("gEmptySlot"), {0.f, 24.f, -1.f}), blue);
    const float buttonLine = createSlotButton(panel, slot, hasGame);
    if (hasGame) createProgressPictures(panel, belowRows, buttonLine);
    return panel;
}

float SaveSlot::createSummary(const UIO_SlicedPanel& panel, int slot) {
    const std::pair<std::string_view, std::string> summary[] = {
        {names::sprite("gCoinGoldIcon"), engine::withThousands(QVLocalStorage::getInt("heroCoins"))},
        {names::sprite("gGemIcon"), engine::withThousands(QVLocalStorage::getInt("gems"))},
        {names::sprite("gRatingStar_f0002"),
         starTally(GE_GameData::getCampaignLevels(), GE_GameData::getCampaignLevelRecord)},
        {names::sprite("gEndlessStar_f0002"),
         starTally(GE_GameData::getEndlessLevels(), GE_GameData::getEndlessLevelRecord)},
        {names::sprite("gManIcon"), fmt::format("{} / {}", GE_GameData::getHeroTeam().size(), allHeroClasses.size())},
    };
    std::vector<QVSpriteString*> rows;
    // Starts half a row above the title bar's lower edge, because y is lowered by a full row
    // before each use. The first row is thus centred 27.5 below the bar, the fifth 247.5 below it,
    // and the returned line lies at 275.
    float y = panel.h2() - panel.titleBarHeight() + 0.5f * summaryRowPitch;
    for (const auto& [icon, value] : summary) rows.push_back(createInfoRow(&panel, y -= summaryRowPitch, icon, value));
    Transition::TemplatePanel(objectsOf(rows));

    QVBaseObject& bin = addSprite(*this, panel, names::sprite("gBtnTrashcan"));
    bin.object().setLocalPosition({panel.w2() - bin.w2() - 10.f, panel.objTitle()->ly(), -5.f});
    setObjectInteraction(&bin, interactionPhase::all, handlerOf(this, &SaveSlot::deleteSlotConfirm), sfx().sfx_quit,
                         3.f, {}, slot);
    return y - 0.5f * summaryRowPitch;
}

// The height given is the middle of the row, measured from the parent's centre; the divider lies
// half a row beneath it. A width of 0 means the parent's own. The icon hangs on the text but is
// placed from the parent's left edge, so the length of the value does not shift it.
QVSpriteString* SaveSlot::createInfoRow(const QVBaseObject* parentObj, float baseLY, std::string_view icon,
                                        std::string_view itemVal, float inWidthOverride) {
    const float rowWidth = inWidthOverride != 0.f ? inWidthOverride : parentObj->w();
    auto& value = addText(*this, *parentObj, "statItemRow", itemVal, rightAligned(heading()),
                          {0.5f * rowWidth - 10.f, baseLY, -10.f});
    addSprite(*this, value, icon).setX(parentObj->borderLeft() + 30.f);
    addDivider(*this, *parentObj, "Bottom Divider", rowWidth, blue, {0.f, baseLY - 0.5f * summaryRowPitch, 0.f});
    return &value;
}

float SaveSlot::createSlotButton(UIO_SlicedPanel& panel, int slot, bool hasGame) {
    const std::string label = hasGame ? fmt::format("GAME {}", letterOf(slot)) : "EMPTY";
    QVBaseObject& button = *createFittedLabeledRectangularBtn(label, hasGame ? orange : blue, labelBlue, &panel, false,
                                                              2.f * innerSide, 1.5f, BRAXOAssets::font_heading);
    button.object().setLocalPosition({0.f, button.h2() - panel.h2() + innerVertical, -10.f});
    // The whole panel below its title bar answers as the button. The bar is left out because the
    // trashcan stands there, and a tap on it must not also open the game.
    const engine::Rect belowTitle{panel.borderLeft(), panel.borderBottom(), panel.w(),
                                  panel.h() - panel.titleBarHeight()};
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &SaveSlot::proceed), belowTitle,
                         sfx().sfx_uiPositive, {}, slot);
    addDivider(*this, panel, "divider", panel.w(), blue, {0.f, button.lBorderTop() + innerVertical, 0.f});
    flashOnEntry(button, hasGame);
    return button.lBorderTop() + innerVertical;
}

/// The ground of the next level to play, and the portraits of the three heroes of highest level, in the middle of
/// the room left above the ground.
void SaveSlot::createProgressPictures(const UIO_SlicedPanel& panel, float top, float bottom) {
    // With less than 120 between the summary and the button, the pictures are left out altogether.
    if (top - bottom < leastPictureRoom) return;
    std::vector<HeroRecord> heroes;
    for (const auto& entry : GE_GameData::getHeroTeam()) heroes.push_back(entry.second);
    // The sort is stable, so heroes of equal level keep the team's order: levels 4, 7, 4, 2 give 7
    // and then both fours, the earlier one first.
    std::ranges::stable_sort(heroes, std::greater{}, [](const HeroRecord& hero) { return hero->HeroLevel(); });
    if (heroes.size() > portraitsShown) heroes.resize(portraitsShown);

    // Within the frame's side paddings, so that on a narrow screen the outer ones keep clear of its rim.
    const float spacing = (panel.w() - 2.f * side) / static_cast<float>(portraitsShown);
    std::vector<QVBaseObject*> portraits;
    float portraitsBottom = top;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        QVBaseObject& portrait = addSprite(*this, panel, cellPortraitOf(heroes[index]->heroClass));
        portrait.object().setLocalScale(std::min(portraitScale, (spacing - 2.f * innerSide) / portrait.w()));
        // Centres the row for any number of heroes: three stand at -1, 0 and 1 spacings, two at
        // -0.5 and 0.5, and a single one at 0.
        const float x = (static_cast<float>(index) - 0.5f * static_cast<float>(heroes.size() - 1)) * spacing;
        moveToLocal(portrait, x, top - innerVertical - portrait.h2());
        portraitsBottom = portrait.lBorderBottom();
        portraits.push_back(&portrait);
    }

    float groundTop = bottom;
    const auto& levels = GE_GameData::getCampaignLevels();
    // Once the last level is completed the index stays on it: with 20 levels, 19 + 1 is brought
    // back to 19. An empty list would make the index negative, which is why the next line tests
    // for that before using it.
    const int next = std::min(GE_GameData::GetLastLevelCompleted() + 1, static_cast<int>(levels.size()) - 1);
    const std::string sprite = levels.empty() ? "" : BRAXOAssets::levelStripSprite(levels[next]->prefabName);
    if (!sprite.empty() && QVAtlasLoader::checkSpriteExists(sprite)) {
        QVBaseObject& strip = addSprite(*this, panel, sprite);
        const float width = panel.w() - 2.f * innerSide;
        // The least of three limits: the usual strip height, the room left under the portraits,
        // and the height that keeps the picture's proportions. A strip of 600 by 90 shown 300 wide
        // gets 45; one of 600 by 160 would need 80 and is flattened to 56. Without any room the
        // result is not positive, and the strip is removed again.
        const float height =
            std::min({stripHeight, portraitsBottom - bottom - 2.f * innerVertical, width / strip.w() * strip.h()});
        if (height > 0.f) {
            strip.object().setLocalScale({width / strip.w(), height / strip.h(), 1.f});
            moveToLocal(strip, 0.f, bottom + 2.f * innerVertical + 0.5f * height);
            framePicture(*this, &panel, strip, 0.5f, names::sprite("gFrame"));
            groundTop = strip.lBorderTop();
        } else {
            strip.destruct();
        }
    }

    // The portraits already hang innerVertical below the top, so that much is taken off the gap
    // beneath before halving it. With a gap of 50 and a margin of 10 they drop by 20, leaving 30
    // above and 30 below. They are never moved up.
    const float drop = std::max(0.f, (portraitsBottom - groundTop - innerVertical) / 2.f);
    for (QVBaseObject* portrait : portraits) {
        moveToLocal(*portrait, portrait->lx(), portrait->ly() - drop);
        // Framed only now, when the portrait stands at its final height.
        framePicture(*this, &panel, *portrait, 0.5f);
    }
}

void SaveSlot::proceed(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.05f)) return;
    const int slot = interaction.intVal;
    // Drawing the panels left another slot active, so the chosen one is selected before its
    // "hasData" is read.
    QVLocalStorage::setSaveSlot(slot);
    if (activeSlotHasGame()) {
        GE_GameData::loadSlot(slot);
    } else {
        beginNewGame(slot);
    }
    // Having seen the story is not enough: a player who left before recruiting anyone has an empty
    // team and is sent through the story again, since that is the way to the first recruit.
    if (QVLocalStorage::getInt("hasplayedIntro") == 1 && !GE_GameData::getHeroTeam().empty())
        return goTo("levelSelect");

    _pendingSlotForDelete = slot;
    QVLocalStorage::setInt("hasplayedIntro", 1);
    UI_Screen_StoryIntro::isReplay = false;
    goTo("storyIntro");
}

void SaveSlot::deleteSlotConfirm(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.25f)) return;
    // The answer handed to confirmDelete is not the slot, so the slot is remembered here until the
    // player has decided.
    _pendingSlotForDelete = interaction.intVal;
    createConfirmationPopup(
        "CONFIRM DELETE", "All of this game's heroes, coins and gems will be lost for good. Are you sure?", "DELETE",
        [this](int answer) { confirmDelete(answer); }, "CANCEL", {}, true, false);
}

void SaveSlot::confirmDelete(int) {
    deleteSlot(_pendingSlotForDelete);
    rebuild();
}

void SaveSlot::deleteSlot(int val) {
    if (val >= 0) _pendingSlotForDelete = val;
    engine::log::info("_pendingSlotForDelete: {}", _pendingSlotForDelete);
    QVLocalStorage::ResetSlotForCloud(_pendingSlotForDelete);
}

void SaveSlot::clearAll(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    GE_GameData::clearListsAndDictionaries();
    QVLocalStorage::deleteAll();
    rebuild();
}

// Closing first also ends a cloud request and the running routines, so none of them acts on the
// new panels.
void SaveSlot::rebuild() {
    closeScreen();
    openScreen();
}

void SaveSlot::goBackHandler() {
    // Back closes one layer at a time, the confirmation before the cloud popup that may lie
    // beneath it. While a cloud answer is awaited, the popup refuses to close and back has no
    // effect.
    if (_confirmationBox) return closeConfirmation(QVUIInteraction::release(-1));
    if (_boxCloud) return OnBtnCloudClosePress(QVUIInteraction::release(1));
    goTo("mainMenu");
}
