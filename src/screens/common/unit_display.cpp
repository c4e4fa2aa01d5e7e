/*
 * Puts real units into menus and lays out their figures as rows. `createHero` makes a hero from
 * his record; `exhibit` poses a unit, and `standOnPlinth` then measures the posed model to size
 * the disc and glow. `showFallen` recolours a model in place. The tables are chained:
 * `combatStats` supplies label and value pairs, and `createStatTable` hangs a row for each below
 * the one before.
 */
#include "screens/common/unit_display.hpp"

#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heroes/hero.hpp"
#include "screens/common/arrangement.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

namespace unit_display {
namespace {

/// A fallen hero keeps a fifth of his colour, at a little more than half its light.
constexpr float fallenHue = 0.2f;
constexpr float fallenLight = 0.6f;

// Pulls each channel toward the colour's brightness, then darkens it. Pure red has a brightness of
// 0.3 and becomes (0.264, 0.144, 0.144). The weights add up to 1, so a grey stays grey, and alpha
// is kept.
Color drained(Color color) {
    const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const auto channel = [&](float value) { return (luma + (value - luma) * fallenHue) * fallenLight; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

/// Behind the whole of a model, which stands 200 in front of its panel, and in front of the panel's glass.
constexpr float plinthDepth = -40.f;

}  // namespace

GE_BaseHero& createHero(QVUIScreenBase& screen, const std::shared_ptr<GE_HeroDataFile>& record) {
    // `record` must not be null; it is read at once.
    const engine::Template* prefab = BRAXOAssets::instance->getHeroTransformByName(heroClassName(record->heroClass));
    const Ref<GE_BaseHero> hero = screen.createTypedObjectFromPrefab<GE_BaseHero>(prefab);
    hero->isInUI = true;
    // The record goes in before `initEquipment` and `initSkills`, which are not given it as an
    // argument.
    hero->datafile = record;
    hero->setUnitHealth(record->getHeroHealth());
    hero->initEquipment();
    hero->initSkills(false);
    return *hero;
}

void exhibit(GE_BaseUnit& unit, float turn) {
    SceneObject& model = unit.object();
    // These turns add to the one the model has, and their order matters. A second call would turn
    // it further, so a unit is exhibited once, from its unturned state.
    model.rotate({0.f, 180.f, 0.f});
    model.rotate({15.f, 0.f, 0.f});
    model.rotate({0.f, turn, 0.f});
    model.setLayerRecursively(engine::Layer::QVUI);
    // Hidden parts are included, so one that is shown later does not catch touches either.
    for (auto* collider : model.findAllInChildren<engine::Collider>(engine::Search::includeInactive))
        collider->setEnabled(false);
}

std::vector<SceneObject*> standOnPlinth(QVUIScreenBase& screen, const QVBaseObject& panel, GE_BaseUnit& unit,
                                        bool switchedOff) {
    const engine::Bounds shown = engine::visibleBounds(unit.object());
    const float height = shown.max.y - shown.min.y;
    // The disc follows the model's own position and not the middle of its bounds, so a weapon held
    // out to one side does not pull it off the feet.
    const Vec2 feet(unit.object().position().x - panel.x(), shown.min.y - panel.y());
    std::vector<SceneObject*> made;
    if (!switchedOff) {
        // All sizes follow the model's height. For 200 the glow is 260 high and centred 110 above
        // the feet, and the disc is 170 wide. The glow's depth of -30 puts it behind the disc at
        // -40.
        QVBaseObject& glow = addSprite(screen, panel, names::sprite("gHeroBackGlow"),
                                       {feet.x, feet.y + 0.55f * height, plinthDepth + 10.f});
        glow.object().setLocalScale(1.3f * height / glow.h());
        made.push_back(&glow.object());
    }
    // The disc's middle is where the feet stand, a little above its lower rim.
    QVBaseObject& plinth =
        addSprite(screen, panel, names::sprite("gHeroPlinth"), {feet.x, feet.y + 0.04f * height, plinthDepth});
    plinth.object().setLocalScale(plinthWidth * height / plinth.w());
    if (switchedOff) tint(plinth, engine::colors::grey);
    made.push_back(&plinth.object());
    return made;
}

void showFallen(GE_BaseUnit& unit) {
    // The tests read the shared mesh and material, while the changes go to the part's own, so that
    // other units drawn with the same ones keep their colours.
    for (auto* part : unit.object().findAllInChildren<engine::MeshRenderer>(engine::Search::includeInactive)) {
        if (!part->sharedMesh() || part->sharedMesh()->colors().empty()) {
            // Nothing to drain but the material's own colour.
            if (part->sharedMaterial())
                part->ownMaterial().color = part->sharedMaterial()->color * engine::colors::grey;
            continue;
        }
        for (Color& color : part->ownMesh().editColors()) color = drained(color);
    }
}

std::string wholeNumber(float value) {
    return std::to_string(engine::roundToInt(value));
}

std::vector<Stat> combatStats(const GE_BaseUnit& unit) {
    const GE_BaseWeapon* weapon = unit.weapon();
    // Chances are fractions: 0.05 with a bonus of 0.02 is shown as "7%".
    const float criticalChance = weapon ? weapon->criticalChance() + weapon->criticlChanceBonus : 0.f;
    // `Stat` holds its label as a view, which suits these literals; a label built at run time
    // would have to outlive the table's creation.
    return {{"Attack Range", wholeNumber(weapon ? weapon->wpnRange() : 0.f)},
            {"Critical Hit Chance", wholeNumber(criticalChance * 100.f) + "%"},
            {"Splash Damage Radius", wholeNumber(weapon ? weapon->AOERadius() : 0.f)},
            {"Movement Speed", wholeNumber(unit.topSpeed() * 10.f)}};
}

QVBaseObject& createStatItemRow(QVUIScreenBase& screen, const QVBaseObject& parentObj, float baseLY,
                                std::string_view icon, std::string_view itemName, std::string_view itemVal, Color color,
                                float xInset, float customWidth) {
    // The inset narrows the row but does not shift it: a parent of 300 and an inset of 10 give
    // 291, still centred on the parent.
    const float width = (customWidth != 0.f ? customWidth : parentObj.w()) - xInset + 1.f;
    auto& row = makeBar(screen, &parentObj, "Damage Label", {names::sprite("gItemRow"), itemName, {width, 0.f}, color});
    // The 2 lets a row overlap what is above it. At a `baseLY` of 0, a row 20 high has its centre
    // at -8 and its top at 2.
    row.object().setLocalPosition({0.f, baseLY - row.h2() + 2.f, 0.f});
    // Without a value the icon is left out as well, since it is placed by the value's width.
    if (itemVal.empty()) return row;

    const float textY = row.objTitle() ? row.objTitle()->ly() : 0.f;
    const auto& value =
        addText(screen, row, "objTitle", itemVal, rightAligned(body(color)), {row.w2() - 7.f, textY, 0.f});
    if (!icon.empty()) {
        QVBaseObject& sprite = addSprite(screen, row, icon);
        // The value is right-aligned, so `lx()` is its right end. At 140 with a width of 30 the
        // text begins at 110, and an icon 16 wide is centred at 96, ending 6 before it.
        moveToLocal(sprite, value.lx() - value.w() - sprite.w2() - 6.f, textY);
    }
    return row;
}

std::vector<QVBaseObject*> createStatTable(QVUIScreenBase& screen, const QVBaseObject& heading,
                                           const std::vector<Stat>& stats) {
    std::vector<QVBaseObject*> rows;
    for (const auto& [label, value] : stats) {
        // Rows are all children of the heading, so the last one's lower edge can serve directly as
        // the next one's top.
        const float top = rows.empty() ? -heading.h2() : rows.back()->lBorderBottom();
        rows.push_back(&createStatItemRow(screen, heading, top, {}, label, value, blue));
    }
    return rows;
}

QVBaseObject& createHealthReadout(QVUIScreenBase& screen, const QVBaseObject& panel, std::string_view health) {
    QVBaseObject& heart = addSprite(screen, panel, names::sprite("gHealthIcon"));
    // The heart's left edge is 10 inside the panel's, and its centre 82 below the top.
    moveToLocal(heart, heart.w2() - panel.w2() + 10.f, panel.h2() - 82.f);
    addText(screen, panel, "healthVal", health, subHeading(BRAXOAssets::gcol_healthGreen),
            {heart.lBorderRight() + 5.f, heart.ly(), 0.f});
    return heart;
}

}  // namespace unit_display
