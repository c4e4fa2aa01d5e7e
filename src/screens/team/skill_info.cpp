// The panel beside the skill tree, about the selected skill.
#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "framework/tools.hpp"
#include "heroes/skill.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/team/manage_team.hpp"
#include "screens/team/skill_node.hpp"
#include "services/analytics.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;

namespace {

constexpr float sectionGap = 14.f;

/// Texts one below the other, down the left of a panel.
class TextColumn {
public:
    TextColumn(QVUIScreenBase& screen, const QVBaseObject& panel, float top)
        : _screen(screen), _panel(panel), _y(top) {}

    void add(std::string_view name, std::string_view text, const TextStyle& style) {
        // A margin of 12 is kept on both sides: in a panel 300 wide the text wraps at 276 and
        // starts at 12 - 150 = -138.
        auto& line =
            addText(_screen, _panel, name, text, wrapped(style, _panel.w() - 24.f), {12.f - _panel.w2(), _y, 0.f});
        // Uses the height of the text as laid out, so a description that wraps onto more lines
        // pushes what follows further down.
        _y += line.ystack() - line.stringHeight();
        lines.emplace_back(&line);
    }

    void addStats(std::string_view name, const std::vector<std::string>& stats, Color color) {
        for (const std::string& stat : stats) add(name, QVTools::ToCapitalCase(stat), body(color));
    }

    void skip(float gap) { _y -= gap; }

    // The texts made so far. createSkillInfo moves them into _skillInfoFrameItems, from where the
    // next selection discards them.
    std::vector<Ref<QVBaseObject>> lines;

private:
    QVUIScreenBase& _screen;
    const QVBaseObject& _panel;
    float _y;
};

// The cost is left out at the top rank. A skill without a stats list ends after the cost, rank 0
// reads [UNTRAINED] in place of current figures, and the next level appears only when there is one
// to reach.
void addRankDetails(TextColumn& column, const UIO_SkillTreeNode& node, ENUM_HeroClass heroClass) {
    const GE_HeroSkill& skill = *node.skill;
    if (!node.isMaxed()) column.add("skillCost", fmt::format("COST: {}", skill.getSkillCost(heroClass)), subHeading());
    const GE_HeroSkill::StatLines current = skill.getStatsListCurrent();
    if (!current) return;
    column.skip(sectionGap);
    column.add("currentLevelStats", "CURRENT LEVEL:", subHeading(node.color()));
    column.addStats("statCurrent", skill.skillRank > 0 ? *current : std::vector<std::string>{"[UNTRAINED]"},
                    node.color());

    const GE_HeroSkill::StatLines next = skill.getStatsListNext();
    if (!next || node.isMaxed()) return;
    column.skip(sectionGap);
    column.add("nextLevelStats", "NEXT LEVEL:", subHeading(node.color()));
    column.addStats("statNext", *next, node.color());
}

}  // namespace

// Clears the panel and fills it for inNode. Without an information panel only the z stack is
// reset; with a null node the old items go and nothing replaces them.
void ManageTeam::selectSkill(UIO_SkillTreeNode* inNode) {
    ResetZStack(-51.f);
    if (!_infoFrame) return;
    discardAll(_skillInfoFrameItems);
    if (!inNode) return;
    for (UIO_SkillTreeNode* node : _skillNodes) node->setSelected(node == inNode);

    const GE_HeroSkill& skill = *inNode->skill;
    const std::string name = skill.getDisplayName();
    _infoFrame->setColor(inNode->color());
    _infoFrame->objTitle()->setString(name.empty() ? QVTools::ToUpperFromCamelCase(skill.skillName) : name,
                                      centred(subHeading(inNode->color())));
    // Its entrance may still be under way, and would carry it back to the left.
    Transition::Destroy(&_infoFrame->objTitle()->object());
    _infoFrame->objTitle()->setLx(0.f);

    // In this order, because createSkillInfo assigns a new list of panel items and
    // createTrainButton appends to it. The other way round the button would drop out of the list
    // and outlive the next selection.
    createSkillInfo(*inNode);
    createTrainButton(*inNode);
    Analytics::LogEvent("UI - View Skill", false, {"skill", skill.skillName, "rank", std::to_string(skill.skillRank)});
}

void ManageTeam::createSkillInfo(const UIO_SkillTreeNode& node) {
    // The copies all have column 0, so after a look at a trained skill the copy of a locked one
    // would seem to stand on it and be drawn open. Forgetting the last name prevents that.
    _lastSkillName.clear();
    // Without its name the copy stays out of _skillNodes, which holds the tree itself. An open
    // skill is forced open, since column 0 has nothing below to open it.
    UIO_SkillTreeNode* copy = createSkillNode(node.skill, 0, 0, false, !node.isLocked, true, false);
    pin(copy, *_infoFrame, {0.f, _infoFrame->h2() - copy->h2() - 66.f, 0.f});
    Transition::Destroy(&copy->object());

    TextColumn column(*this, *_infoFrame, copy->lBorderBottom() - 26.f);
    column.add("skillDescription", node.skill->getIsActive() ? "ACTIVE ABILITY" : "PASSIVE SKILL", subHeading());
    column.skip(4.f);
    column.add("skillDescription", node.isLocked ? "[LOCKED]" : node.skill->getSkillDescription(),
               subHeading(node.color()));
    column.skip(sectionGap);
    if (!node.isLocked) addRankDetails(column, node, _inspectedHeroData->heroClass);

    _skillInfoFrameItems = std::move(column.lines);
    _skillInfoFrameItems.emplace_back(copy);
}

void ManageTeam::createTrainButton(const UIO_SkillTreeNode& node) {
    const bool affordable =
        _inspectedHeroData->getNumUnspentSkillPoints() >= node.skill->getSkillCost(_inspectedHeroData->heroClass);
    // The first obstacle that applies is named, so a locked skill says so even when points are
    // short too. A cost of 3 with 3 unspent points leaves no obstacle; with 2 it gives NOT ENOUGH
    // POINTS.
    const std::string_view obstacle = node.isLocked    ? "SKILL LOCKED"
                                      : node.isMaxed() ? "MAX RANK"
                                      : affordable     ? ""
                                                       : "NOT ENOUGH POINTS";

    QVBaseObject* button = obstacle.empty()
                               ? createFittedLabeledRectangularBtn("TRAIN", white, labelBlue, _infoFrame, false, 20.f,
                                                                   1.4f, {}, names::sprite("gRectangularBtnTrain"))
                               : createFittedLabeledRectangularBtn(obstacle, labelBlue, blue, _infoFrame, false, 20.f,
                                                                   1.4f, {}, names::sprite("gRectangularBtnB"));
    button->object().setLocalPosition({0.f, button->h2() - _infoFrame->h2() + 10.f, 0.f});
    _skillInfoFrameItems.emplace_back(button);
    // Only the TRAIN button reacts. It carries the skill's key, which trainSkill reads back as
    // stringVal.
    if (obstacle.empty())
        setObjectInteraction(button, interactionPhase::all, handlerOf(this, &ManageTeam::trainSkill),
                             sfx().sfx_uiSkillUp, 1.1f, node.skill->skillName);
}
