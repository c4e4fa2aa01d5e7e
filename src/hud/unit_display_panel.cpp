/*
 * Lays out and fills a strip of facts about one unit. `createSubObjects` builds the icons and
 * empty texts once, and must run before `setUnit`, which writes through them unchecked. The
 * resistances are placed from the right edge and fix where the damage icon stands, while the
 * health follows the end of the name and so shifts with each unit.
 */
#include "hud/unit_display_panel.hpp"

#include <algorithm>

#include "data/code_names.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/fields.hpp"
#include "menu/layout.hpp"
#include "menu/unit_facts.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

ENGINE_COMPONENT(UIO_UnitDisplayPanel);

namespace {

constexpr float margin = 10.f;
constexpr float nameScale = 0.65f;
/// From the first resistance back to the damage icon.
constexpr float damageWidth = 110.f;

// Fractions are cut off, so 0.9 reads as 0, and negative health reads as 0 too.
std::string shownHealth(float health) {
    return std::to_string(std::clamp(engine::truncToInt(health), 0, 999'999));
}

}  // namespace

void UIO_UnitDisplayPanel::createSubObjects() {
    // The background doubles as the mark that the strip is already built.
    if (panelBG) return;
    QVUIScreenBase& screen = *_uiScreen;
    panelBG = &addSprite(screen, *this, names::sprite("gUnitDisplayBG"), {0.f, 0.f, 1.f});
    _unitName = &addText(screen, *this, "unit name", "", heading(), {margin - panelBG->w2(), 0.f, 0.f});
    _healthIcon = &addSprite(screen, *this, names::sprite("gHealthIcon"));
    _unitHealth = &addText(screen, *this, "healthBase", "", subHeading());
    _wpnIcon = &addSprite(screen, *this, names::sprite("gIconImpact"), {0.f, 0.f, -1.f});
    // Has to come before the damage text, which is placed from the right border of the weapon icon
    // that this call moves.
    createResistances();
    _DPS = &addText(screen, *this, "DPS display", "", heading(), {_wpnIcon->lBorderRight() + 5.f, 0.f, 0.f});
}

/// From the right edge leftwards, each with room for two digits; the damage comes before them.
void UIO_UnitDisplayPanel::createResistances() {
    // This order is shared with `damageLooks` and with the multipliers in `setUnit`; changing one
    // alone would put amounts beside the wrong icons.
    static constexpr std::array<std::string_view, 3> names{"resImpactAmount", "resEnergyAmount", "resFireAmount"};
    float right = panelBG->w2() - margin;
    // The decrement sits in the test because the index is unsigned: the body sees 2, 1, 0 and the
    // loop ends without wrapping into it.
    for (std::size_t kind = names.size(); kind-- > 0;) {
        _resistances[kind] =
            &addText(*_uiScreen, *this, names[kind], "99", rightAligned(subHeading()), {right, 0.f, 0.f});
        QVBaseObject& icon = addSprite(*_uiScreen, *this, damageLooks[kind].resistIcon, {0.f, 2.f, 0.f});
        // Measured while the text still holds its placeholder "99"; `setUnit` later fits the real
        // amounts into this width.
        _resistanceRoom = _resistances[kind]->w();
        // With `right` at 190, a room of 30 and an icon 20 wide, the icon is centred at 147, its
        // left edge is 137 and the next amount ends at 124.
        icon.setLx(right - _resistanceRoom - icon.w2() - 3.f);
        right = icon.lBorderLeft() - 13.f;
        if (kind == 0) _wpnIcon->setLx(icon.lx() - damageWidth);
    }
}

void UIO_UnitDisplayPanel::setUnit(GE_BaseUnit& unit) {
    showNameAndHealth(unit);
    const std::array multipliers{unit.damageTaken(dmgType::physical), unit.damageTaken(dmgType::energy),
                                 unit.damageTaken(dmgType::fire)};
    for (std::size_t kind = 0; kind < multipliers.size(); ++kind) {
        // Rounded down here, though the menus round to the nearest.
        const int percent = std::min(engine::floorToInt((1.f - multipliers[kind]) * 100.f), highestShownResistance);
        QVSpriteString& amount = *_resistances[kind];
        // The previous unit may have left the amount narrowed, so the scale goes back to 1 before
        // the new text is measured.
        amount.object().setLocalScale(1.f);
        amount.setString(std::to_string(percent), BRAXOAssets::font_subHeading, white);
        // The icons stay where two digits put them, so a weakness such as -30 narrows to fit beside its icon.
        if (amount.w() > _resistanceRoom) amount.object().setLocalScale(_resistanceRoom / amount.w());
    }
    if (unit.hasWeapon()) showDamage(unit);
}

void UIO_UnitDisplayPanel::showNameAndHealth(const GE_BaseUnit& unit) {
    _unitName->object().setLocalScale(1.f);
    _unitName->setString(engine::toUpper(unit.UnitName()), BRAXOAssets::font_heading, white);
    _unitName->object().setLocalScale(nameScale);

    // Read after the name has its text and final scale, since the health is placed from where the
    // name ends.
    _healthIcon->setLx(_unitName->lx() + _unitName->w() + _healthIcon->w2() + margin);
    _unitHealth->setLx(_healthIcon->lBorderRight() + 8.f);
    _unitHealth->setString(shownHealth(unit.getHealth()) + "/" + shownHealth(unit.maxHealth()),
                           BRAXOAssets::font_subHeading, white);
}

void UIO_UnitDisplayPanel::showDamage(GE_BaseUnit& unit) {
    // A weapon whose look has no icon leaves the present sprite in place.
    if (const std::string_view icon = damageLookOf(*unit.weapon()).icon; !icon.empty())
        _wpnIcon->swapSpriteDataByName(icon);
    _DPS->setString(engine::toText(unit.unitDPS()), BRAXOAssets::font_heading, white);
    unit.weapon()->resetLastBoostedTimePForDPSCalc();
}
