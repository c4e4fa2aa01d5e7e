// What a shop row tells about its weapon or armour, and how far it must open to show it all.
#include "data/code_names.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "framework/tools.hpp"
#include "menu/layout.hpp"
#include "menu/lists/list_item.hpp"
#include "menu/lists/list_item_host.hpp"
#include "menu/unit_facts.hpp"
#include "menu/widgets/panel.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

namespace {

constexpr Color teal = BRAXOAssets::gcol_uiTeal;
constexpr float statDepth = 20.f;
constexpr float iconGap = 5.f;

struct ArmourBonus {
    ENUM_armourBonusStat stat;
    float value;
    std::string_view wording;

    // Turns a bonus into one line of text. The value is a fraction, so a stat with no wording of
    // its own and a value of 0.25 reads as the enum's name split into words, then ": +25%". A
    // value of zero or less shows the wording alone, which suits bonuses that have no figure.
    std::string text() const {
        const std::string name = wording.empty() ? QVTools::ToSpaceSeparatedStringFromCamelCase(engine::enumName(stat))
                                                 : std::string(wording);
        return value > 0.f ? name + ": +" + engine::toText(value * 100.f, 6) + "%" : name;
    }
};

std::string rounded(float value) {
    return std::to_string(engine::roundToInt(value));
}

}  // namespace

// Distance from the header's lower edge down to the top edge of `part`, less the container's own
// local y. With the header ending at 100, a part whose top is at 40 and the container at 0, the
// result is 60.
float UIO_ListItem::depthBelowHeader(const QVBaseObject& part) const {
    return headerObj->borderBottom() - part.borderTop() - _expandedContentContainer->ly();
}

// The text starts 10 units inside the row's left edge and wraps before the right one. Its y stays
// at 0 here, because each caller places it once it knows what stands above.
QVSpriteString& UIO_ListItem::createParagraph(std::string_view name, std::string_view text, std::string_view font,
                                              Color color) {
    const TextStyle style{.font = font, .color = color, .lineWidth = w() - 2.f * innerSide};
    return addText(*_uiScreen, *_expandedContentContainer, name, text, style, {10.f - w2(), 0.f, -1.f});
}

void UIO_ListItem::showWeaponDetails() {
    // Everything below is placed from the icon. A row whose kind built no weapon offer arrives
    // here without one.
    if (!_itemIcon) initWeaponBits();
    const DamageLook look = damageLookOf(*weapon);
    QVBaseObject& icon = addSprite(*_uiScreen, *headerObj, look.icon, {0.f, _itemIcon->ly(), -1.f});
    icon.setLx(_itemIcon->lBorderRight() + icon.w2() + 20.f);
    icon.object().setLocalScale(1.33f);
    const QVSpriteString& dps = addText(*_uiScreen, *headerObj, "wpnDMG", engine::toText(weapon->dps()),
                                        heading(look.color), {icon.lBorderRight() + 12.f, icon.ly(), -1.f});

    QVSpriteString& description =
        createParagraph("wpnDescription", weapon->weaponDescription, BRAXOAssets::font_subHeading, teal);
    // The description and the damage figure hang under different parents, so they are lined up by
    // y and not by the local ly.
    description.setY(dps.y() - dps.h() - 30.f);
    // The table's lines are made by the host. Without one the row ends at its description and
    // keeps the opening height it had.
    if (!host()) return;

    // Returns the new line so that the next can start at its lower edge. The depth keeps the line
    // in front of the glass, which lies at 30.
    const auto addStat = [&](float baseY, std::string_view name, const std::string& value) -> QVBaseObject& {
        QVBaseObject& row =
            *host()->createStatItemRow(_expandedContentContainer, 0.f, baseY, "", name, value, teal, 10.f, w());
        row.setLz(statDepth);
        return row;
    };
    const QVBaseObject& range = addStat(description.ly() - description.h(), "RANGE", rounded(weapon->wpnRange()));
    addDivider(*_uiScreen, *_expandedContentContainer, "Divider", range.w(), teal, {0.f, 0.f, statDepth})
        .setY(range.borderTop());
    // Both parts are fractions and are added before rounding: 0.15 and 0.05 show as "20%".
    const float criticalChance = weapon->criticalChance() + weapon->criticlChanceBonus;
    const QVBaseObject& critical = addStat(range.lBorderBottom(), "CRITICAL", rounded(criticalChance * 100.f) + "%");
    // The opening height is taken from the last line of the table, so a line added below this one
    // must be measured in its place.
    _expandedHeightAdditional =
        depthBelowHeader(addStat(critical.lBorderBottom(), "SPLASH", rounded(weapon->AOERadius())));
}

void UIO_ListItem::showArmourDetails() {
    if (!_itemIcon) initArmourBits();
    const QVSpriteString& health = showArmourProtection();
    QVSpriteString& description =
        createParagraph("armourDescription", armour->armourDescription, BRAXOAssets::font_subHeading, teal);
    description.setY(health.y() - health.h() - 25.f);
    // Holds for armour without bonuses. Each bonus line shown next replaces it with its own depth.
    _expandedHeightAdditional = depthBelowHeader(description) + 20.f;
    showArmourBonuses(description);
}

/// Returns the lowest of its texts.
QVSpriteString& UIO_ListItem::showArmourProtection() {
    const auto addFigure = [&](const QVBaseObject& icon, std::string_view name, const std::string& text,
                               Color color) -> QVSpriteString& {
        return addText(*_uiScreen, *headerObj, name, text, body(color),
                       {icon.lBorderRight() + iconGap, icon.ly(), -1.f});
    };
    // The names, the multipliers and `damageLooks` are read with the same index, so a new kind of
    // damage needs an entry in all three, at the same place.
    static constexpr std::array<std::string_view, damageLooks.size()> names{"ImpactRes", "ShockRes", "FireRes"};
    const std::array multipliers{armour->getPhysicalMultiplier(), armour->getEnergyMultiplier(),
                                 armour->getFireMultiplier()};

    const QVBaseObject* firstIcon = nullptr;
    // The right end of what is already laid out, in the header's local x. From 100, an icon 30
    // wide is centred at 120 and its figure starts at 140; a figure 40 wide moves the end to 180.
    float filledTo = _itemIcon->lBorderRight();
    for (std::size_t kind = 0; kind < damageLooks.size(); ++kind) {
        QVBaseObject& icon = addSprite(*_uiScreen, *headerObj, damageLooks[kind].resistIcon);
        icon.object().setLocalPosition({filledTo + icon.w2() + iconGap, -headerObj->h2() - icon.h2() - 16.f, -1.f});
        const QVSpriteString& figure = addFigure(
            icon, names[kind], std::to_string(shownResistance(multipliers[kind])) + "%", damageLooks[kind].color);
        filledTo = figure.lx() + figure.w();
        if (!firstIcon) firstIcon = &icon;
    }

    const QVBaseObject& cross = addSprite(*_uiScreen, *headerObj, names::sprite("gHealthIcon"),
                                          {firstIcon->lx(), firstIcon->ly() - firstIcon->h() - 10.f, -1.f});
    // Rounded down, so a bonus of 0.129 reads "+12%".
    const int bonus = engine::floorToInt(100.f * armour->getHealthBonus());
    return addFigure(cross, "HealthBonus", "Health: +" + std::to_string(bonus) + "%", BRAXOAssets::gcol_healthGreen);
}

void UIO_ListItem::showArmourBonuses(const QVSpriteString& description) {
    const std::array<ArmourBonus, 3> bonuses{{
        {armour->bonusStat1, armour->bonusStat1_val, armour->bonusStat1_descriptionOverride},
        {armour->bonusStat2, armour->bonusStat2_val, armour->bonusStat2_descriptionOverride},
        {armour->bonusStat3, armour->bonusStat3_val, armour->bonusStat3_descriptionOverride},
    }};
    float filledTo = description.ly() - description.fieldHeight();
    for (const ArmourBonus& bonus : bonuses) {
        // The first empty slot ends the list, so a bonus that follows a gap is not shown.
        if (bonus.stat == ENUM_armourBonusStat::none) return;
        QVSpriteString& line = createParagraph("armourDescription", bonus.text(), BRAXOAssets::font_body, white);
        line.setLy(filledTo - line.h2() - 10.f);
        filledTo = line.ly() - line.h2();
        // Set again for each line, so that the last one shown decides how far the row opens.
        _expandedHeightAdditional = depthBelowHeader(line);
    }
}
