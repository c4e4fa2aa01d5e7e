/*
 * Shows a hero's XP gain as a bar that fills level by level, or a label if he was killed, and
 * builds a smaller display of portrait, XP earned and progress. initGridCell goes back to the XP
 * before the gain and measures the first pass at that level. update then waits, fills the bar and,
 * if the hero's real level is above the shown _level, calls celebrateLevel, which schedules
 * ResetXpBar for another pass. The cycle repeats until the shown level has caught up.
 */
#include "menu/cells/xp_gain_cell.hpp"

#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "framework/percentage_bar.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"
#include "menu/unit_facts.hpp"
#include "menu/widgets/notification_circle.hpp"
#include "menu/widgets/panel.hpp"
#include "services/achievements.hpp"

using namespace layout;

namespace {

// In seconds at the speed of the first pass.
constexpr float _barDelay = 0.5f;
constexpr float _barDuration = 1.f;
constexpr float tickInterval = 0.125f;

constexpr float levelUpPause = 0.5f;
// Added before each further pass. Delay and fill together last 1.5 s at speed 1, 1 s at 1.5 and
// 0.75 s at 2.
constexpr float speedUpPerLevel = 0.5f;
/// The bar of a hero at the last level: it looks full, but never brings a level-up.
constexpr float allButFull = 0.99999f;
/// The middle of the space under the title.
constexpr float contentY = -14.f;
/// How far the dark track round the bar reaches beyond it.
constexpr float trackMargin = 5.f;

/// Shared, so that heroes who level up together play one fanfare.
QVSoundObj* _levelUpSound = nullptr;
const engine::ResetHook forgetSound([] { _levelUpSound = nullptr; });

}  // namespace

void UIO_HeroXpGainCell::initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, Color inColor, float inWidth,
                                      int xpGained) {
    _textColor = inColor;
    heroData = std::move(inHeroData);
    // Without a record or a portrait the cell stays without a bar, which update takes as nothing
    // to do.
    if (!heroData) return;
    const std::string_view portraitSprite = cellPortraitOf(heroData->heroClass);
    if (portraitSprite.empty()) return engine::log::info("#### ERROR: bad hero class type");

    _portrait = _uiScreen->createSpriteNamed(portraitSprite);
    _title = _uiScreen->createCustomObject<UIO_SlicedPanel>("XpGainPanel");
    _title->initObject(names::sprite("gFrameWithThinTitle"), engine::toUpper(heroData->heroName), inWidth,
                       _portrait->h() + 4.f, inColor, _portrait->w());
    pin(_title.get(), *this);
    setW(_title->w());
    setH(_title->h());
    pin(_portrait.get(), *_title, {_portrait->w2() + 2.f - _title->w2(), 0.f, -1.f});

    const bool dead = heroData->IsDead();
    // A gain above the total is cut to it, so the count never starts below zero: 120 XP with 150
    // gained counts up from 0. The dead gain nothing.
    const int gained = dead ? 0 : std::min(xpGained, heroData->xp);
    const int xpBefore = heroData->xp - gained;
    _level = GE_HeroDataFile::getLevelFromXp(xpBefore);
    _heroClass = &addText(*_uiScreen, *this, "heroClass", "", midHeight(body(inColor)),
                          {_portrait->lBorderRight() + 15.f, contentY, -1.f});
    showClassAndLevel(_level);

    measureFirstPass(xpBefore, gained);
    if (dead)
        markKilled();
    else
        createBar();
    // Counts the points of the shown level, not of the real one, so that the number keeps step
    // with the level-ups on screen.
    _skillNotification =
        _uiScreen->setNotificationOnObject(_portrait, heroData->getNumUnspentSkillPointsByLevel(_level), false, true);
}

float UIO_HeroXpGainCell::progressAt(int xp) const {
    if (_level >= GE_HeroDataFile::maxLevel) return allButFull;
    // Level n runs from getXpFromLevel(n - 1) to getXpFromLevel(n). If that is 100 to 300, 150 XP
    // gives 0.25 and 450 is capped at 1; the rest is left to later passes.
    const int start = GE_HeroDataFile::getXpFromLevel(_level - 1);
    const int end = GE_HeroDataFile::getXpFromLevel(_level);
    return std::min(1.f, static_cast<float>(xp - start) / static_cast<float>(end - start));
}

void UIO_HeroXpGainCell::measureFirstPass(int xpBefore, int xpGained) {
    _xpPreNormalised = progressAt(xpBefore);
    _xpPostNormalised = progressAt(xpBefore + xpGained);
    if (_level >= GE_HeroDataFile::maxLevel)
        AchievementManager::AchievementCheckHeroLevel(_level);
    else
        engine::log::info("{} xp gained: {} {}", heroData->heroName, _xpPreNormalised, _xpPostNormalised);
}

void UIO_HeroXpGainCell::markKilled() {
    tint(*_portrait, BRAXOAssets::gcol_healthRed);
    QVSpriteString& label = addText(*_uiScreen, *_title, "xpLebel", "KIA",
                                    rightAligned(heading(BRAXOAssets::gcol_healthRed)), {0.f, contentY, -1.f});
    label.setLx(_title->w2() - label.w() - 10.f);
}

void UIO_HeroXpGainCell::createBar() {
    _gainBarUnder = &addSprite(*_uiScreen, *_title, names::sprite("gRectangularBtnA"), {0.f, contentY, -1.f});
    _gainBarUnder->setLx(_title->w2() - _gainBarUnder->w2() - 10.f);
    tint(*_gainBarUnder, _textColor == blue ? deepBlue : BRAXOAssets::gcol_deepRed);
    createTrack();

    // Made before the fill, which stays the label's neighbour, but drawn in front of it.
    _leadingEdge = &addSprite(*_uiScreen, *_title, names::sprite("gBarLeadingEdge"), {0.f, contentY, -2.5f});
    _leadingEdge->object().setLocalScale({1.f, _gainBarUnder->h() / _leadingEdge->h(), 1.f});
    _gainBarPost = &addSprite(*_uiScreen, *_title, names::sprite("gRectangularBtnA"), {0.f, contentY, -2.f});
    tint(*_gainBarPost, orange);
    showFill(_xpPreNormalised);
    _levelUpLabel =
        &addText(*_uiScreen, *_title, "levelUp", "XP", centred(heading()), {_gainBarUnder->lx(), contentY, -3.f});
}

/// A framed inset round the bar, so that it reads as a gauge and not as one more button.
void UIO_HeroXpGainCell::createTrack() {
    auto* track = _uiScreen->createCustomObject<UIO_SlicedPanel>("xpTrack");
    track->initObject(names::sprite("gFrame"), "", _gainBarUnder->w() + 2.f * trackMargin,
                      _gainBarUnder->h() + 2.f * trackMargin, _textColor);
    pin(track, *_title, {_gainBarUnder->lx(), contentY, -0.5f});
}

void UIO_HeroXpGainCell::showClassAndLevel(int level) {
    _heroClass->setString(engine::toUpper(heroClassName(heroData->heroClass)) + "\nLVL " + std::to_string(level),
                          BRAXOAssets::font_body, _textColor);
}

void UIO_HeroXpGainCell::showFill(float fraction) {
    _gainBarPost->object().setLocalScale({fraction, 1.f, 1.f});
    // Scaling shrinks the fill about its centre, so it is moved to keep its left edge on that of
    // the bar beneath. For a bar 200 wide with its left edge at 50, a fraction of 0.25 gives a
    // width of 50 and a centre of 75.
    _gainBarPost->setLx(_gainBarUnder->lBorderLeft() + _gainBarPost->w2());
    _leadingEdge->object().setActive(fraction > 0.f && fraction < 1.f);
    _leadingEdge->setLx(_gainBarPost->lBorderRight() - _leadingEdge->w2());
}

void UIO_HeroXpGainCell::update() {
    // Once a pass is over this returns until ResetXpBar zeroes the timer, so the end of a pass is
    // handled a single time.
    if (!_gainBarPost || xpBarTimer >= _barDelay + _barDuration) return;
    const float step = QVTime::deltaTime * _barSpeed;
    xpBarTimer += step;
    if (xpBarTimer <= _barDelay) {
        _levelUpSound = nullptr;
        return;
    }
    tick(step);
    if (xpBarTimer < _barDelay + _barDuration)
        return showFill(engine::lerp(_xpPreNormalised, _xpPostNormalised, (xpBarTimer - _barDelay) / _barDuration));

    // The timer can overshoot the end, so the exact final value is set here. At the last level
    // that value stays below 1, which rules out a celebration.
    showFill(_xpPostNormalised);
    if (_xpPostNormalised >= 1.f && heroData->HeroLevel() > _level) celebrateLevel();
}

void UIO_HeroXpGainCell::tick(float step) {
    xpSoundTimer -= step;
    if (xpSoundTimer > 0.f || _xpPreNormalised == _xpPostNormalised) return;
    QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_gainXp);
    // Added, not set, so that the overshoot carries over and the ticks keep their average rate:
    // -0.02 becomes 0.105.
    xpSoundTimer += tickInterval;
}

void UIO_HeroXpGainCell::celebrateLevel() {
    if (!_levelUpSound) _levelUpSound = QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_levelUp);
    callAfter(levelUpPause, [this] { ResetXpBar(); });
    // _level itself rises only in ResetXpBar, so until then the new level is written as _level +
    // 1.
    _skillNotification->SetValue(heroData->getNumUnspentSkillPointsByLevel(_level + 1));
    showClassAndLevel(_level + 1);

    _levelUpLabel->setString("LEVEL UP", BRAXOAssets::font_heading, white);
    UI_Transition_Item::TemplateTextSlide(_levelUpLabel->object());
    UI_Transition_Item::Trigger(&_levelUpLabel->object());
}

void UIO_HeroXpGainCell::ResetXpBar() {
    // Has to come before progressAt, which measures against _level. With level 2 at 100 to 300 XP,
    // level 3 at 300 to 600 and a total of 450, the pass for level 3 runs from 0 to 0.5.
    _level = std::min(_level + 1, heroData->HeroLevel());
    _barSpeed += speedUpPerLevel;
    _xpPreNormalised = _level >= GE_HeroDataFile::maxLevel ? allButFull : 0.f;
    _xpPostNormalised = progressAt(heroData->xp);
    xpBarTimer = 0.f;
    AchievementManager::AchievementCheckHeroLevel(_level);
}

void UIO_HeroLevelupDisplay::initObject(const GE_HeroDataFile& inData) {
    QVBaseObject& portrait = addSprite(*_uiScreen, *this, inData.getPortraitSprite());
    portrait.object().setLocalScale(0.5f);
    QVSpriteString& earned =
        addText(*_uiScreen, *this, "xpEarned", "XP: " + std::to_string(inData.xp - inData.xpAtStartOfMission),
                subHeading(orange));

    // The bar lies on its side, so its height runs along x.
    auto& bar = pin(_uiScreen->createTypedObjectFromPrefab<QVVerticalPercentageBar>(
                        BRAXOAssets::instance->ui_verticalPercentageBar),
                    *this);
    bar.object().rotate({0.f, 0.f, 90.f});
    bar.setPercentage(inData.calculateProgressToNextLevel());
    // The row is set out from the left with gaps of 5: if the portrait ends at 40 and the bar is
    // 100 long, the bar's centre goes to 95 and the text to 150.
    bar.setLx(portrait.lBorderRight() + bar.h2() + 5.f);
    earned.setLx(bar.lx() + bar.h2() + 5.f);
}
