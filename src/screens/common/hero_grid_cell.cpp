/*
 * Builds and runs a hero's card out of sprites and texts laid around its centre. `create` makes a
 * real hero from the record for just as long as his figures are being read. `initGridCell` then
 * lays the frame, the portrait, and either the statistics or the clone block, in that order, since
 * each step measures from the one before. The record stays in `heroData`. Parts that a card does
 * not need stay null, which `update` and `highlight` allow for. On a dead hero's card `update`
 * refreshes the countdown about once a second and calls the revive handler when the time has run
 * out.
 */
#include "screens/common/hero_grid_cell.hpp"

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "menu/menu_screen.hpp"
#include "menu/unit_facts.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/unit_display.hpp"
#include "services/achievements.hpp"
#include "services/analytics.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;
using Cell = UIO_HeroGridCell;

namespace {

constexpr float cellHeight = 197.f;
constexpr int highestShownHealth = 9999;
/// The width of a frame's outline, which the fill of a card's body keeps clear of.
constexpr float frameLine = 2.f;

float dpsOf(const GE_BaseHero& hero) {
    return hero.hasWeapon() ? hero.weapon()->dps() : 0.f;
}

/// On a card impact outranks fire, and fire energy.
const DamageLook& mainDamageOf(const GE_BaseHero& hero) {
    // The names bind by position, so their order here must be that of `damageLooks`.
    const auto& [impact, energy, fire] = damageLooks;
    const GE_BaseWeapon* weapon = hero.weapon();
    // The null test has to come first, as the other two read the weapon. Energy is what remains: a
    // weapon with physical 0, fire 5 and energy 20 shows fire, and one with neither physical nor
    // fire damage shows energy.
    return !weapon || weapon->damage(dmgType::physical) > 0.f ? impact
           : weapon->damage(dmgType::fire) > 0.f              ? fire
                                                              : energy;
}

std::string clockText(std::chrono::milliseconds span) {
    // Rounds down to whole seconds and holds at 0, so 3,725,900 ms gives 3725 and "01:02:05",
    // while -1 ms becomes -1 s and then 0.
    const auto seconds = std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(span).count());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

Cell& Cell::create(UI_Screen_BaseBRAXOMenuScreen& screen, const std::shared_ptr<GE_HeroDataFile>& record, float width,
                   bool compactMode) {
    // Without a record there is no model, and `initGridCell` takes the null as an empty card.
    Ref<GE_BaseHero> model = record ? &unit_display::createHero(screen, record) : nullptr;
    auto* cell = screen.createCustomObject<Cell>("heroGridCell");
    cell->initGridCell(model, width, ENUM_GridCellType::grid3x3,
                       handlerOf(&screen, &UI_Screen_BaseBRAXOMenuScreen::reviveHero), compactMode);
    // Only now may the model go: `initGridCell` reads its weapon, resistances and health directly.
    // The record outlives it, as the cell holds its own shared pointer.
    discard(model);
    return *cell;
}

void Cell::initGridCell(const GE_BaseHero* inHero, float inWidth, ENUM_GridCellType,
                        QVUIInteraction::Handler reviveMethod, bool compactMode) {
    _compactMode = compactMode;
    heroData = inHero ? inHero->datafile : nullptr;
    _contentContainer = &pin(_uiScreen->createCustomObject("container"), *this);
    const std::string title = heroData ? engine::toUpper(heroData->heroName) : " ";
    // `w()` and `h()` ask this frame for their answer, so it must exist before anything is placed
    // by the card's size.
    _frame = &makePanel(
        *_uiScreen, this, "HeroName",
        {heroData ? names::sprite("gFrameWithThinTitle") : names::sprite("gFrame"), title, {inWidth, cellHeight}});
    _frame->LPZ();
    // An empty card ends here, with no portrait, caption or clone block.
    if (!heroData) return;

    createPortrait();
    if (heroData->IsDead()) {
        // Kept for dead heroes only, for it is called from `rushClone` and from the countdown in
        // `update`, and neither runs on a living hero's card.
        _reviveMethod = std::move(reviveMethod);
        createCloneBlock();
    } else {
        createStatistics(*inHero);
    }
    AchievementManager::AchievementHighHP(inHero->getHealth());
    AchievementManager::AchievementHighDPS(dpsOf(*inHero));
}

// Valid only after `initGridCell` has made the frame, as are `h()` and `heroname()`.
float Cell::w() const {
    return _frame->w();
}
float Cell::h() const {
    return _frame->h();
}
QVSpriteString* Cell::heroname() const {
    return _frame->objTitle();
}

void Cell::createPortrait() {
    // A bad class is only logged, and the card is built all the same.
    if (!isRealHeroClass(heroData->heroClass)) engine::log::info("#### ERROR: bad hero class type");
    _portrait = &addSprite(*_uiScreen, *_contentContainer, cellPortraitOf(heroData->heroClass), {0.f, 0.f, -12.f});
    // Positions count from the card's centre. This puts the portrait's left edge 3 inside the
    // card's and its top 1 below the title bar: with a half height of 98.5, a bar of 20 and a
    // portrait 100 high, the centre lies at 27.5 and the top at 77.5, under the bar's lower edge
    // at 78.5.
    moveToLocal(*_portrait, _portrait->w2() - w2() + 3.f, h2() - _frame->titleBarHeight() - _portrait->h2() - 1.f);

    _portraitFrame = &framePicture(*_uiScreen, _contentContainer, *_portrait, 10.f);

    const std::string caption = fmt::format("{}{}LVL {}", engine::toUpper(heroClassName(heroData->heroClass)),
                                            _compactMode ? '\n' : ' ', heroData->HeroLevel());
    const float captionY = _compactMode ? _portrait->lBorderTop() - 16.f : _portrait->ly() + 0.15f * _portrait->h();
    _classAndLevel = &addText(*_uiScreen, *_contentContainer, "screenTitle", caption, body(blue),
                              {_portrait->lBorderRight() + 10.f, captionY, -2.f});
    // Needs the portrait's frame, from which it takes the body's left edge and height.
    if (_compactMode) dressBody();
}

/// Carries the portrait's colour across the body of a compact card, with the hero's shape faint at its right end.
void Cell::dressBody() {
    const std::string_view portrait = cellPortraitOf(heroData->heroClass);
    // An empty name must leave before the next line, where `substr` would throw for a start beyond
    // the end.
    if (portrait.empty()) return;
    // What follows the common start of the portrait's name picks the matching wash and ghost. Only
    // the length of that start is used, so each portrait's name must begin with it.
    const std::string_view kind = portrait.substr(std::string_view(names::spriteStart("gHeroCellPortrait")).size());
    const float left = _portraitFrame->lBorderRight(), right = w2() - frameLine;
    const float top = _portraitFrame->lBorderTop(), bottom = _portraitFrame->lBorderBottom();

    QVBaseObject& wash = addSprite(*_uiScreen, *_contentContainer, fmt::format("gHeroCellWash{}", kind));
    // Room divided by natural size, for each axis by itself: a sprite 60 wide in a room of 120 is
    // stretched by 2.
    wash.object().setLocalScale({(right - left) / wash.w(), (top - bottom) / wash.h(), 1.f});
    wash.object().setLocalPosition({(left + right) / 2.f, (top + bottom) / 2.f, -0.5f});

    QVBaseObject& ghost = addSprite(*_uiScreen, *_contentContainer, fmt::format("gHeroCellGhost{}", kind));
    // One factor for both axes, so the shape keeps its proportions. The scale is set before `w2()`
    // is read below, to bring the right edge of the scaled ghost to the body's.
    ghost.object().setLocalScale((top - bottom) / ghost.h());
    ghost.object().setLocalPosition({right - ghost.w2(), (top + bottom) / 2.f, -1.f});
}

void Cell::createStatistics(const GE_BaseHero& hero) {
    _uiScreen->setNotificationOnObject(_portrait, heroData->getNumUnspentSkillPoints(), false, true);
    const QVBaseObject& band = createStatisticsBand();
    // The middle of one of four equal columns, counted from the right. With a band of 200 and a
    // card's half width of 100, column 0 lies at 75 and column 3 at -75.
    const auto quarter = [&](int fromRight) {
        return Vec2(w2() - (static_cast<float>(fromRight) + 0.5f) * 0.25f * band.w(), band.ly());
    };
    const auto createResistance = [&](std::string_view name, const DamageLook& look, float multiplier, int fromRight) {
        return &createFigure(name, look.resistIcon, fmt::format("{}%", shownResistance(multiplier)), look.color,
                             quarter(fromRight), 5.f);
    };

    const auto& [impact, energy, fire] = damageLooks;
    // The rightmost icon is kept because the heart is lined up with its left edge.
    const QVBaseObject* lastIcon = createResistance("FireRes", fire, hero.damageTaken(dmgType::fire), 0);
    createResistance("ShockRes", energy, hero.damageTaken(dmgType::energy), 1);
    createResistance("ImpactRes", impact, hero.damageTaken(dmgType::physical), 2);
    const DamageLook& damage = mainDamageOf(hero);
    createFigure("damage", damage.icon, engine::toText(dpsOf(hero)), damage.color, quarter(3), 2.f);

    QVBaseObject& heart = addSprite(*_uiScreen, *_contentContainer, names::sprite("gHealthIcon"), {0.f, 0.f, -3.f});
    // On a compact card the heart's centre is one heart's height above the band, which leaves half
    // a heart between them. On a wide one it shares the caption's line.
    moveToLocal(heart, lastIcon->lBorderLeft(), _compactMode ? band.lBorderTop() + heart.h() : _classAndLevel->ly());
    addText(*_uiScreen, *_contentContainer, "HeroHP", {}, body(), {heart.lBorderRight() + 3.f, heart.ly(), -3.f})
        .SetDigitSequence(hero.maxHealth(), BRAXOAssets::font_body, BRAXOAssets::gcol_healthGreen, 0,
                          highestShownHealth);
}

/// Across the bottom of a compact card, and beside the portrait on a wide one.
QVBaseObject& Cell::createStatisticsBand() {
    QVBaseObject& band = addSprite(*_uiScreen, *_contentContainer, names::sprite("gBriefingStats"), {0.f, 0.f, -1.f});
    if (_compactMode) {
        // What the title bar and the portrait's frame leave of the card: 197 less 20 and 110 would
        // be 67. The band is stretched to fill it, and its lower edge meets the card's.
        const float roomBelowPortrait = h() - _frame->titleBarHeight() - _portraitFrame->h();
        band.object().setLocalScale({w() / band.w(), roomBelowPortrait / band.h(), 1.f});
        moveToLocal(band, 0.f, band.h2() - h2());
    } else {
        band.object().setLocalScale({(w() - _portraitFrame->w()) / band.w(), 1.f, 1.f});
        // Overlaps the portrait's frame by 2 and ends 0.25 below it.
        moveToLocal(band, _portraitFrame->lBorderRight() + band.w2() - 2.f,
                    _portraitFrame->lBorderBottom() + band.h2() - 0.25f);
    }
    return band;
}

/// An icon and its number, together centred on `place`. Returns the icon.
QVBaseObject& Cell::createFigure(std::string_view name, std::string_view icon, std::string_view value, Color color,
                                 Vec2 place, float gap) {
    QVBaseObject& sprite = addSprite(*_uiScreen, *_contentContainer, icon);
    QVSpriteString& number = addText(*_uiScreen, *_contentContainer, name, value, body(color));
    // Shifting the icon left by half of number and gap centres the pair. For an icon of 20, a gap
    // of 5 and a number of 35 around 0, the icon's centre is at -20 and the pair spans -30 to 30.
    // The number comes second, as it starts from the icon's edge.
    sprite.object().setLocalPosition({place.x - (number.w() + gap) / 2.f, place.y, -3.f});
    number.object().setLocalPosition({sprite.lBorderRight() + gap, place.y, -3.f});
    return sprite;
}

void Cell::createCloneBlock() {
    tint(*_portrait, engine::colors::red);

    // Tinted white, so its own orange shows: the cell's one action.
    _reviveBtn = _uiScreen->createLabeledRectangularBtn("RUSH CLONE", white, labelBlue, false, 0.9f, 0.75f, {},
                                                        names::sprite("gRectangularBtnOrange"));
    // The button and the texts around it hang on the cell and not on `_contentContainer`, so `dim`
    // leaves them as they are.
    _reviveBtn->object().setParent(&object());
    _reviveBtn->object().setLocalPosition({w2() - _reviveBtn->w2() - 5.f, _reviveBtn->h2() - h2() + 5.f, -3.f});
    _uiScreen->setObjectInteraction(_reviveBtn, interactionPhase::all, handlerOf(this, &Cell::rushClone), {}, 1.f,
                                    heroData->heroName);

    // Everything in the block starts at the button's own place and is then moved along the axes
    // that need it, so a coordinate left alone stays level with the button.
    const Vec3 button = _reviveBtn->object().localPosition();
    _gemIcon = &addSprite(*_uiScreen, *this, names::sprite("gGemIcon"), button);
    _gemAmount = &addText(*_uiScreen, *this, "ReviveCost", {},
                          _compactMode ? rightAligned(heading()) : centred(heading()), button);
    _reviveTime = &addText(*_uiScreen, *this, "reviveTime", {}, centred(heading(blue)), button);
    // Must precede the first `UpdateReviveDisplay`, which sets the gem beside the amount's left
    // edge.
    if (_compactMode) _gemAmount->setLx(_reviveBtn->lBorderLeft() - 10.f);
    UpdateReviveDisplay(heroData->TimeTillRevived());

    // From here the wide card stacks upward from the button: cost, time, message. A compact one
    // has its cost beside the button, so the time sits directly above it.
    if (!_compactMode) _gemAmount->setLy(_reviveBtn->lBorderTop() + 0.95f * _gemAmount->fieldHeight());
    _gemIcon->setLy(_gemAmount->ly());
    _reviveTime->setLy((_compactMode ? _reviveBtn->lBorderTop() : _gemAmount->lBorderTop()) +
                       _reviveTime->fieldHeight());
    auto& message = addText(*_uiScreen, *this, "reviveMessage", "CLONED IN", centred(body(blue)), button);
    message.setLy(_reviveTime->lBorderTop() + message.fieldHeight());
}

void Cell::UpdateReviveDisplay(std::chrono::milliseconds timeLeft) {
    _reviveTime->setString(clockText(timeLeft), BRAXOAssets::font_heading, blue);
    const int cost = heroData->GetReviveCost();
    // The clock changes at each call, but the cost is laid out again only when it differs. The
    // starting value of -1 lets the first real cost through.
    if (std::exchange(_lastReviveCost, cost) == cost) return;

    const bool affordable = GE_GameData::getNumGems() >= cost;
    _gemAmount->setString(fmt::format("x{}", cost), BRAXOAssets::font_heading,
                          affordable ? white : BRAXOAssets::gcol_healthRed);
    // Half a gem to the right makes room for the icon, so the pair stays centred within 1: for a
    // gem of 20 and an amount of 40 it spans -32 to 30 around the button. The icon follows, since
    // it is placed by the amount's edge.
    if (!_compactMode) _gemAmount->setX(_reviveBtn->x() + _gemIcon->w2());
    _gemIcon->setX(_gemAmount->borderLeft() - _gemIcon->w2() - 2.f);
}

void Cell::rushClone(QVUIInteraction& interaction) {
    // Logged here and not in the handler's other caller, `update`, so a clone that was simply
    // waited for does not count as rushed.
    Analytics::LogEvent("Game - Revive", false,
                        {"class", std::string(heroClassName(heroData->heroClass)), "hero level",
                         std::to_string(heroData->HeroLevel())});
    _reviveMethod(interaction);
}

void Cell::update() {
    if (_reviveTime && (_secondsTimer -= QVTime::deltaTime) < 0.f) {
        // Adding 1 instead of setting it keeps the overshoot, so the ticks don't drift: 0.01 left
        // and a frame of 0.03 give -0.02, then 0.98.
        _secondsTimer += 1.f;
        // Exactly 0 is still shown as a time; only a negative rest means that the clone is ready.
        if (const auto timeLeft = heroData->TimeTillRevived(); timeLeft.count() >= 0) {
            UpdateReviveDisplay(timeLeft);
        } else {
            // Stands in for a press, with the hero's name as the button's interaction carries it,
            // so one handler serves both ways.
            QVUIInteraction cloneIsReady = QVUIInteraction::release(0, heroData->heroName);
            _reviveMethod(cloneIsReady);
        }
    }
    QVBaseObject::update();
}

void Cell::highlight(Color color) {
    if (!heroData) return;
    tintAll(*_frame, color);
    tintAll(*_portraitFrame, color);
    tintAll(*_classAndLevel, color);
}

void Cell::dim() {
    tintAll(*_contentContainer, BRAXOAssets::gcol_transparency50);
    // Comes after the container's tint, which covers the portrait too and would otherwise replace
    // the red.
    if (heroData && heroData->IsDead())
        tint(*_portrait, BRAXOAssets::gcol_healthRed * BRAXOAssets::gcol_transparency75);
}
