/*
 * Holds the skills of each class's tree by place and draws one of them as a node. keyAt answers
 * which skill stands at a column and row; build then turns a node whose fields are already set
 * into sprites and texts. An open node gets a rank, an icon, a name if asked for and, below the
 * top rank, a price, while a locked one gets a padlock, over a shadowed icon if it has one. Both
 * kinds end in finishBuild, which lets the whole node rise into place.
 */
#include "screens/team/skill_node.hpp"

#include "data/code_names.hpp"
#include "engine/core/log.hpp"
#include "framework/atlas_loader.hpp"
#include "heroes/skill.hpp"
#include "screens/common/arrangement.hpp"

using namespace layout;
using Node = UIO_SkillTreeNode;

namespace {

// A skill may give this as its own icon; it then counts as having none.
constexpr std::string_view missingIcon = names::sprite("gSkillIconNotFound");
/// A locked skill shows its own icon in shadow, so the player can see what lies ahead, with the lock over it.
constexpr float shadowedIcon = 0.4f;
constexpr float lockOverIcon = 0.6f;

/// By class, then column, then row from the bottom.
constexpr std::string_view trees[][Node::columns][Node::rows] = {
    {{"endurance", "shieldDeploy", "autoShield", "shieldWave"},
     {"remoteRepair", "mechanic", "repairRange", "repairWave"},
     {"ultratower", "impactAdept", "farSight", "mgAdept"},
     {"surgeArrest", "hqDefender", "quickFoot", "ultramechanic"}},
    {{"endurance", "thickSkin", "rapidHealing", "rebounder"},
     {"healWave", "reloadAdept", "quickFoot", "fieldMedic"},
     {"berserk", "energyAdept", "pointBlank", "berserkWave"},
     {"shockWave", "frontLine", "farSight", "vengeance"}},
    {{"cloak", "sneak", "endurance", "cloakingField"},
     {"markEnemy", "advancedRunner", "airSupport", "automark"},
     {"impactAdept", "energyAdept", "deadshot", "satCannon"},
     {"farSight", "quickFoot", "rapidHealing", "reloadAdept"}},
    {{"endurance", "quickFoot", "rapidHealing", "defenderDrone"},
     {"jetpack", "antiAir", "gotBack", "hqGuideAssist"},
     {"superStrike", "advRocketry1", "advRocketry2", "incendiaryGibs"},
     {"fireAdept", "reloadAdept", "hqDefender", "rocketHell"}},
    {{"hqDefender", "quickFoot", "rapidHealing", "endurance"},
     {"landmine", "firemine", "disruptionField", "blackhat"},
     {"pistolGenius", "impactAdept", "sharpShooter", "ouroboros"},
     {"cripplingBlast", "sabotage", "backstab", "ruin"}},
    {{"endurance", "rapidHealing", "fireproof", "hqDefender"},
     {"firebomb", "electrobomb", "fragbomb", "deathpocalypse"},
     {"fireAdept", "impactAdept", "energyAdept", "bombWhisperer"},
     {"reloadAdept", "farSight", "unstable", "nowhereToRun"}},
    {{"flameVest", "shockVest", "bulletVest", "endurance"},
     {"clone", "reloadAdept", "sharpShooter", "autoClone"},
     {"energyAdept", "farSight", "currentMaster", "quantumField"},
     {"quickFoot", "fieldProfessor", "antirealityBlast", "badPotion"}},
};
// Checks the number of trees but not their order, which must follow the values of ENUM_HeroClass,
// as keyAt uses the value as the index.
static_assert(std::size(trees) == allHeroClasses.size());

}  // namespace

// The column and row must lie from 1 to 4; only the class is checked. For the class with value 0,
// column 2 and row 3 read trees[0][1][2], which is repairRange.
std::string_view Node::keyAt(ENUM_HeroClass heroClass, int column, int row) {
    return isRealHeroClass(heroClass) ? trees[static_cast<int>(heroClass)][column - 1][row - 1] : std::string_view();
}

Color Node::color() const {
    return skill->getIsActive() ? BRAXOAssets::gcol_ref_activeSkillColor : BRAXOAssets::gcol_ref_passiveSkillColor;
}

// A rank above the maximum counts too. Such a node shows no price, and its panel offers no
// training.
bool Node::isMaxed() const {
    return skill->skillRank >= skill->getMaxRank();
}

void Node::build(ENUM_HeroClass heroClass, bool showName) {
    const std::string_view outline = isLocked ? names::sprite("gSkillTreeItemNoLine") : names::sprite("gSkillTreeItem");
    // Made before anything else, since w() and h() give 1 until this frame exists, and the name,
    // rank and price are placed by them.
    nodeFrame =
        &addSprite(*_uiScreen, *this, !isLocked && skill->skillRank > 0 ? names::sprite("gSkillTreeItemAA") : outline);
    // The outline again, slightly larger. setSelected shows or hides it, and so may be called only
    // after build.
    nodeFrameSelected = &addSprite(*_uiScreen, *this, outline);
    nodeFrameSelected->object().setLocalScale(1.075f);

    if (isLocked) {
        const QVBaseObject* shadow = createShadowedIcon();
        QVBaseObject& lock = addSprite(*_uiScreen, *this, names::sprite("gIconLevelLock"), {0.f, 0.f, -1.f});
        const Color dimmed = color() * BRAXOAssets::gcol_transparency75;
        tintAll(*this, dimmed);
        if (!shadow) return finishBuild();
        lock.object().setLocalScale(lockOverIcon);
        // After tintAll, which would undo it. A channel of 0.5 comes out as 0.2, and the opacity
        // stays that of the rest.
        tint(*shadow, Color(dimmed.r * shadowedIcon, dimmed.g * shadowedIcon, dimmed.b * shadowedIcon, dimmed.a));
    } else {
        if (showName) createName();
        const QVBaseObject& rank = createRank();
        const QVBaseObject& icon = createIcon();
        // Before the animations, which remember the colours they find.
        tintAll(*this, color());
        slideInFromRight(rank);
        icon.object().add<Transition>().SetFadeMove(0.2f, {0.f, 24.f}, 0.9f, 0.2f);
        flashOnEntry(icon, true);
        // Made after tintAll, so the circle keeps its own colours.
        if (!isMaxed()) createPrice(skill->getSkillCost(heroClass));
    }
    finishBuild();
}

void Node::finishBuild() {
    object().add<Transition>().SetFadeMove(entryDelay(), {0.f, 16.f}, 0.8f, 0.1f);
}

/// The nodes rise in one after another, bottom left first.
float Node::entryDelay() const {
    // Column 1, row 1 gives 0 and column 4, row 4 gives 15 * 0.02 = 0.3. The 4 nodes of a row all
    // start before the next row does.
    return static_cast<float>(column + columns * row - 5) * 0.02f;
}

/// None when the skill has no icon of its own.
QVBaseObject* Node::createShadowedIcon() {
    const std::string sprite = skill->getSkillIcon();
    if (sprite == missingIcon || !QVAtlasLoader::checkSpriteExists(sprite)) return nullptr;
    QVBaseObject& icon = addSprite(*_uiScreen, *this, sprite, {0.f, 0.f, -0.5f});
    icon.object().setLocalScale(0.85f);
    return &icon;
}

void Node::createName() {
    auto& name = addText(*_uiScreen, *this, "skillName", skill->getDisplayName(), centred(subHeading()));
    name.object().setLocalScale(0.75f);
    name.object().setLocalPosition({0.f, -h2() - 0.5f * name.stringHeight() - 5.f, -1.f});
}

QVBaseObject& Node::createRank() {
    auto& rank = addText(*_uiScreen, *this, "rankDisplay", fmt::format("{}/{}", skill->skillRank, skill->getMaxRank()),
                         subHeading());
    moveToLocal(rank, 10.f - w2(), 0.5f * rank.stringHeight() - h2() + 7.f);
    return rank;
}

QVBaseObject& Node::createIcon() {
    std::string sprite = skill->getSkillIcon();
    // Only a skill that names a sprite the atlas lacks is logged; one that gives the placeholder
    // itself is not.
    if (sprite != missingIcon && !QVAtlasLoader::checkSpriteExists(sprite)) {
        engine::log::info("### NB: skillData is specifying a custom icon sprite, but it doesn't exist: {}", sprite);
        sprite = missingIcon;
    }
    QVBaseObject& icon = addSprite(*_uiScreen, *this, sprite, {0.f, 14.f, -0.5f});
    icon.object().setLocalScale(0.85f);
    return icon;
}

void Node::createPrice(int cost) {
    QVBaseObject* circle = _uiScreen->createSkillCircle(cost, 0.5f);
    // In the lower right corner, 5 in from both edges: with half sizes of 50 for the node and 10
    // for the circle, its middle goes to 35, -35.
    pin(circle, *this, {w2() - circle->w2() - 5.f, circle->h2() - h2() + 5.f, -1.f});
}
