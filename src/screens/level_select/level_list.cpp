#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/device_data.hpp"
#include "framework/local_storage.hpp"
#include "menu/lists/list_item.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/level_select/level_select.hpp"

using namespace layout;
using LevelSelect = UI_Screen_LevelSelect;

namespace {

constexpr float rowHeight = 113.f;
constexpr float _itemVSpacing = 7.f;
constexpr float rowPitch = rowHeight + _itemVSpacing;
/// A press that has moved this far was meant for scrolling.
constexpr float longestTap = 20.f;
/// How far the list glides into place when it opens.
constexpr float openingGlide = 100.f;
/// Rows hold their content below the title bar, around this height.
constexpr float contentY = -15.5f;
/// The room below a row's title bar, inside its frame.
constexpr float stripHeight = 76.f;
constexpr float stripInset = 4.f;
/// A strip may be drawn this much wider than its shape, so that it fills a row on a narrow screen too.
constexpr float stripStretch = 1.15f;
/// Depths in a row, behind its icons, stars and button.
constexpr float frameLayer = 0.5f;
constexpr float stripLayer = 0.25f;

int ratingOf(const GE_LevelInfo& level) {
    return level.isEndless ? GE_GameData::getEndlessLevelRecord(level.prefabName)
                           : GE_GameData::getCampaignLevelRecord(level.prefabName);
}

bool isUnplayed(const GE_LevelInfo& level) {
    return ratingOf(level) == 0 || (level.isEndless && GE_GameData::getEndlessLevelBestWave(level.prefabName) == 0);
}

int starsToUnlock(const GE_LevelInfo& level) {
    return static_cast<const GE_EndlessLevelInfo&>(level).starsToUnlock;
}

}  // namespace

void LevelSelect::BuildLevelList(bool endless) {
    discardAll(_itemList);
    const auto createRows = [&](const auto& levels) {
        for (int index = 0; index < std::ssize(levels); ++index)
            createLevelSelectButton(index, levels[index], !endless && index == 0, endless);
    };
    if (endless) {
        createRows(GE_GameData::getEndlessLevels());
    } else {
        createRows(GE_GameData::getCampaignLevels());
    }
    scrollToLatestLevel();
    stackRows();
}

/// The list stops where its last row rests on the frame's floor. That limit is reckoned with the rows' real pitch: a
/// row's collapsed height is taller than the pitch, and would let the list run past its end into an empty frame.
///
/// The list opens gliding up to the latest level, and comes to rest with whole rows from the frame's top: the latest
/// level one row down, the level after it below, and never a row cut to a strip by the frame. A list that has no need
/// to move rests at its top from the start.
void LevelSelect::scrollToLatestLevel() {
    const auto rows = static_cast<float>(_itemList.size());
    _scroll.minY = _levelFrame->h2() - 0.5f * _itemList.front()->listItemH();
    const float lastRowResting = rowPitch * (rows - 1.f) + 0.5f * rowHeight + _itemVSpacing - _levelFrame->h2();
    _scroll.maxY = std::max(lastRowResting, _scroll.minY);

    float& position = _itemList.front()->anchorY;
    position = _scroll.minY;
    const int latest = lastLevelSelected != -1 ? lastLevelSelected : GE_GameData::GetLastLevelCompleted();
    if (latest < 0) return;
    const float wanted = rowPitch * static_cast<float>(latest + 5) - _levelFrame->h() + openingGlide;
    const auto wholeRows = static_cast<float>(engine::roundToInt((wanted - _scroll.minY) / rowPitch));
    const float resting = std::clamp(_scroll.minY + rowPitch * wholeRows, _scroll.minY, _scroll.maxY);
    position = std::max(resting - openingGlide, _scroll.minY);
    _scroll.fling(DragScroll::speedToGlide(resting - position));
}

void LevelSelect::stackRows() {
    if (_itemList.empty()) return;
    float y = _itemList.front()->anchorY;
    for (UIO_ListItem* row : _itemList) {
        row->setLy(y);
        y -= rowPitch;
    }
}

bool LevelSelect::isLocked(int levelNum, const GE_LevelInfo& level) const {
    if (!useLevelLocks || QVLocalStorage::getInt("unlockOverride") > 0) return false;
    if (level.isEndless) return starsToUnlock(level) > _totalStars;
    return ratingOf(level) < 1 && GE_GameData::GetLastLevelCompleted() < levelNum - 1;
}

UIO_ListItem* LevelSelect::createLevelSelectButton(int levelNum, const std::shared_ptr<GE_LevelInfo>& levelInfo,
                                                   bool alwaysUnlock, bool endless) {
    const float depthOnEntry = zStack();
    const bool locked = !alwaysUnlock && isLocked(levelNum, *levelInfo);
    const bool isNew = !locked && isUnplayed(*levelInfo);
    const std::string name = locked ? "LOCKED" : engine::toUpper(engine::trim(levelInfo->levelDisplayName));
    const std::string title = fmt::format("{}{} - {}", endless ? "E" : "", levelNum + 1, name);

    auto& row =
        pin(createCustomObject<UIO_ListItem>("listItem_" + levelInfo->prefabName), *_levelFrame, {0.f, 0.f, -10.f});
    row.headerObj = &makePanel(
        *this, &row, "levelSelectFrame",
        {names::sprite("gFrameWithThinTitle"), title, {_levelFrame->w() - 10.f, rowHeight}, isNew ? orange : blue});
    // The frames, the strips and the rest of all rows lie in three layers, so that each draws in one batch.
    row.headerObj->object().setLocalPosition({0.f, 0.f, frameLayer});
    addMapStrip(row, levelInfo->prefabName);
    setObjectInteraction(&row, interactionPhase::all, handlerOf(this, &LevelSelect::listItemInteraction));
    if (locked) {
        fillLockedRow(row, *levelInfo);
    } else {
        fillOpenRow(row, levelNum, levelInfo, isNew);
    }
    slideInFromRight(*row.headerObj->objTitle());
    moveToMaskLayer(row);
    _itemList.emplace_back(&row);
    ResetZStack(depthOnEntry);
    return &row;
}

void LevelSelect::fillOpenRow(UIO_ListItem& row, int levelNum, const std::shared_ptr<GE_LevelInfo>& level, bool isNew) {
    const Color color = isNew ? orange : blue;
    const float gap = 0.75f * side * QVDeviceData::ratioMultier();

    QVBaseObject* previous = &addSprite(*this, row, worldIconOf(level->prefabName));
    tint(*previous, color);
    previous->object().setLocalScale(0.5f);
    moveToLocal(*previous, gap + previous->w2() - row.w2(), contentY);
    for (int star = 1; star <= 3; ++star) {
        QVBaseObject& sprite =
            addSprite(*this, row, level->isEndless ? names::sprite("gEndlessStar") : names::sprite("gRatingStar"));
        sprite.setCurrentFrame(ratingOf(*level) >= star ? 1 : 0);
        moveToLocal(sprite, previous->lBorderRight() + gap + sprite.w2(), contentY);
        previous = &sprite;
    }

    auto* button = createTypedLabeledRectangularBtn<UIO_LevelSelectBtn>(isNew ? "PLAY" : "REPLAY", color, labelBlue,
                                                                        false, 1.f, 1.f);
    pin(button, row, {row.w2() - button->w2() - 10.f, contentY, -1.f});
    button->levelInfo = level;
    button->worldType = 1 + BRAXOAssets::instance->GetTextureByName(level->prefabName);
    level->levelNum = levelNum;
    setObjectInteraction(button, interactionPhase::all, handlerOf(this, &LevelSelect::selectLevel),
                         areaOf(row, {row.w(), row.h()}), sfx().sfx_uiPositive, level->prefabName, levelNum);
    flashOnEntry(*button, isNew);
}

void LevelSelect::fillLockedRow(const UIO_ListItem& row, const GE_LevelInfo& level) {
    const Vec3 middle{0.f, contentY, -1.f};
    QVBaseObject& lock = addSprite(*this, row, names::sprite("gIconLevelLock"), middle);
    tintAll(row, blue * BRAXOAssets::gcol_transparency50);
    if (!level.isEndless) return;

    const QVBaseObject& star = addSprite(*this, row, names::sprite("gRatingStar_f0002"), middle);
    addText(*this, star, "Required Stars Label", fmt::format(": {}", starsToUnlock(level)),
            subHeading(BRAXOAssets::HUD_Blue), {star.w2() + 5.f, 0.f, 0.f});
    lock.setLx(star.lBorderLeft() - lock.w2() - 5.f);
    tint(lock, blue * BRAXOAssets::gcol_transparency75);
}

/// The level's painted ground along the row, between its frame and what the row holds, so that a row shows a place.
void LevelSelect::addMapStrip(const UIO_ListItem& row, std::string_view level) {
    const std::string sprite = BRAXOAssets::levelStripSprite(level);
    if (!QVAtlasLoader::checkSpriteExists(sprite)) return;
    QVBaseObject& strip = addSprite(*this, row, sprite, {0.f, 0.f, stripLayer});
    const float height = std::min(stripHeight, (row.w() - 2.f * stripInset) / strip.w() * strip.h());
    const float width = std::min(row.w() - 2.f * stripInset, stripStretch * height / strip.h() * strip.w());
    strip.object().setLocalScale({width / strip.w(), height / strip.h(), 1.f});
    moveToLocal(strip, 0.f, contentY);
}

void LevelSelect::selectLevel(const QVUIInteraction& interaction) {
    listItemInteraction(interaction);
    // Scrolling begins on these buttons and mostly ends far from them, which must not leave them swollen.
    if (interaction.currentPhase == interactionPhase::upOutside) interaction.parentObj->ScaleToBase();
    if (!interaction.pressButton(1.05f) || _scroll.distance() >= longestTap) return;

    GE_Main& controller = *GE_Main::instance;
    controller.selectedLevel = interaction.stringVal;
    lastLevelSelected = interaction.intVal;
    const auto* button = dynamic_cast<const UIO_LevelSelectBtn*>(interaction.parentObj.get());
    if (!button) return engine::log::error("couldn't cast obj as UIO_LevelSelectBtn");
    controller.setCurrentMap(button->levelInfo->prefabName);
    controller.setLevelNum(button->levelInfo->levelNum);
    controller.setCurrentWorldNum(button->worldType);
    goTo("missionView");
}

void LevelSelect::unlockLevels() {
    for (const UIO_ListItem* row : _itemList) {
        constexpr auto hiddenToo = engine::Search::includeInactive;
        if (auto* button = row->object().findInChildren<UIO_LevelSelectBtn>(hiddenToo))
            button->object().setActive(true);
        if (auto* title = row->object().findInChildren<QVSpriteString>(hiddenToo)) title->object().setActive(true);
    }
}
