/*
 * Sets two plates side by side and fills the left one with the weapon's icon and damage, the right
 * one with a row for each kind of damage. The plates come first, because their sizes give the
 * frame its own size and the contents are placed from their edges. Whether the unit is discovered
 * decides between real figures and question marks.
 */
#include "menu/widgets/primary_stat_frame.hpp"

#include "data/code_names.hpp"
#include "engine/core/text.hpp"
#include "menu/layout.hpp"
#include "menu/unit_facts.hpp"
#include "menu/widgets/panel.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

namespace {

constexpr std::string_view unknown = "???";

DamageLook statLookOf(const GE_BaseWeapon& weapon) {
    const DamageLook look = damageLookOf(weapon);
    // Only a healing weapon that would otherwise get the first look in damageLooks is shown in
    // green with the health icon; one with a different icon keeps its look.
    const bool heals = weapon.heals() && look.icon == damageLooks.front().icon;
    return heals ? DamageLook{.icon = names::sprite("gHealthIcon"), .color = BRAXOAssets::gcol_healthGreen} : look;
}

}  // namespace

void UIO_PrimaryStatFrame::InitFrame(QVBaseObject* parentFrame, GE_BaseUnit* unit, bool unitDiscovered) {
    QVBaseObject& left = addSprite(*_uiScreen, *this, names::sprite("gPrimaryStatFrameLeft"));
    auto* right = _uiScreen->createCustomObject<UIO_StretchedPanel>("primaryStatsRight");
    // The two plates overlap by one unit.
    right->initObject(names::sprite("gPrimaryStatFrameRight"), "", parentFrame->w() - left.w() - 2.f * innerSide + 1.f,
                      white);
    // With plates 200 and 400 wide the left one is centred at -200 and reaches from -300 to -100,
    // and the right one then runs from -101 to 299. The right plate's width must be known here, so
    // its initObject comes first.
    left.setLx(-right->w2());
    pin(right, *this, {left.lBorderRight() + right->w2() - 1.f, 0.f, 0.f});
    setW(left.w() + right->w());
    setH(left.h());

    showDamage(left, *unit, unitDiscovered);
    showResistances(*right, *unit, unitDiscovered);
}

void UIO_PrimaryStatFrame::showDamage(QVBaseObject& plate, GE_BaseUnit& unit, bool discovered) {
    const GE_BaseWeapon* weapon = unit.weapon();
    // An undiscovered unit and one without a weapon both get the default look, so the colour gives
    // nothing away.
    const DamageLook look = discovered && weapon ? statLookOf(*weapon) : DamageLook{};
    addText(*_uiScreen, plate, "dmgLabel", "DAMAGE", centred(subHeading(look.color)), {0.f, plate.h2() - 22.f, -1.f});

    QVBaseObject& icon = addSprite(*_uiScreen, plate, look.icon, {0.f, -17.f, -1.f});
    icon.object().setLocalScale(1.33f);
    // A discovered unit without a weapon shows a damage of 0, not question marks.
    const std::string dps = discovered ? engine::toText(weapon ? weapon->dps() : 0.f) : std::string(unknown);
    // The number is moved right by about half the icon's share, so that icon and number look
    // centred as a pair. An icon with a half width of 20 puts it at 25 * 0.5 + 2 = 14.5.
    const QVSpriteString& value = addText(*_uiScreen, plate, "dmgVal", dps, centred(heading(look.color)),
                                          {(icon.w2() + 5.f) * 0.5f + 2.f, icon.ly(), -1.f});
    // Comes after the text, since the width of the number decides where its left edge lies. The
    // icon ends 2 short of it.
    icon.setX(value.borderLeft() - icon.w2() - 2.f);
}

void UIO_PrimaryStatFrame::showResistances(QVBaseObject& plate, const GE_BaseUnit& unit, bool discovered) {
    struct Row {
        std::string_view labelName, label, valueName;
        float multiplier;
        float y;
    };
    // The rows must keep the order of damageLooks, because one index picks both the row and its
    // colour and icon. The array's size is taken from there as well.
    const std::array<Row, damageLooks.size()> rows{{
        {"resistImpactLabel", "RESIST IMPACT", "resistImpactVal", unit.damageTaken(dmgType::physical), 30.f},
        {"resistEnergyLabel", "RESIST ENERGY", "resistEnergyVal", unit.damageTaken(dmgType::energy), 0.f},
        {"resistFireLabel", "RESIST FIRE", "resistFireVal", unit.damageTaken(dmgType::fire), -30.f},
    }};
    for (std::size_t kind = 0; kind < rows.size(); ++kind) {
        const Row& row = rows[kind];
        const TextStyle style = body(damageLooks[kind].color);
        const std::string percent = discovered ? std::to_string(shownResistance(row.multiplier)) : std::string(unknown);
        const QVBaseObject& icon =
            addSprite(*_uiScreen, plate, damageLooks[kind].resistIcon, {15.f - plate.w2(), row.y, -1.f});
        addText(*_uiScreen, plate, row.labelName, row.label, style, {icon.lBorderRight() + 10.f, row.y, -1.f});
        addText(*_uiScreen, plate, row.valueName, percent + "%", rightAligned(style), {plate.w2() - 10.f, row.y, -1.f});
    }
}
