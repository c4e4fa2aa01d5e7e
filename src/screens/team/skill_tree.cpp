/*
 * Builds the view of one hero's skill tree and carries out training and resetting. buildSkillTree
 * clears the old view and makes it anew from the hero's record, so a change goes into the record
 * first and the rebuild shows it. Nodes are made up each column from the bottom, because
 * createSkillNode decides whether a skill is open partly by the node it made just before. The
 * branches and the selection come after the nodes they need. Training a skill and resetting them
 * both save the team after the rebuild.
 */
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/passive_skill.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/team/manage_team.hpp"
#include "screens/team/skill_node.hpp"
#include "services/achievements.hpp"
#include "services/analytics.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;
using Node = UIO_SkillTreeNode;

namespace {

/// The space kept between a branch and the nodes it joins, and below a node for its name.
constexpr float branchGap = 3.f;
constexpr float nameRoom = 24.f;
constexpr float shortestBranch = 6.f;
/// A branch that leads to an open node is drawn thicker, as well as brighter.
constexpr float litBranchWidth = 2.f;

constexpr int lowestRespecLevel = 7;
constexpr int pointsPerGem = 9;
constexpr int highestRespecPrice = 10;
constexpr int cannotPay = -1;

/// 0 when there is no respec to be had.
int respecPriceOf(const GE_HeroDataFile& hero) {
    if (hero.getHeroLevel() < lowestRespecLevel) return 0;
    // One gem for each full 9 points spent: 8 points give 0 and so no button, 40 give 4, and 100
    // give 11, held down to 10.
    const int spent = hero.getTotalSkillPointsByLevel(hero.HeroLevel()) - hero.getNumUnspentSkillPoints();
    return std::min(spent / pointsPerGem, highestRespecPrice);
}

std::shared_ptr<GE_HeroSkill> createSkill(std::string_view key) {
    // Abilities are asked first, so a key known to both lists gives the ability.
    if (auto ability = GE_GameData::getActiveAbilityByName(key, false)) return ability;
    return GE_GameData::getPassiveSkillByName(key, true);
}

/// The middle of one of `count` equal parts of a length that is centred on 0.
float middleOfPart(int part, int count, float length) {
    // Parts count from 1: with 4 parts of a length of 400, part 1 has its middle at 400 * (0.125 -
    // 0.5) = -150 and part 4 at 150.
    return length * ((static_cast<float>(part) - 0.5f) / static_cast<float>(count) - 0.5f);
}

}  // namespace

// selectedSkill comes by value, so clearing the old view cannot take the name away. If no node has
// that name, the panel keeps its [SELECT A SKILL] text.
void ManageTeam::buildSkillTree(std::string selectedSkill) {
    const GE_HeroDataFile& hero = *_inspectedHeroData;
    currentScreen = ENUM_CurrentScreen::skills;
    backFunction = _customInput == skillNotice ? ENUM_BackFunction::toLevelSelect : ENUM_BackFunction::backToHeroView;
    ResetZStack(-50.f);
    clearSubSectionItems();
    createBaseElementsWithScreenTitle(engine::toUpper(hero.heroName), false, true);
    setSkillPoints(hero.getNumUnspentSkillPointsByLevel(hero.HeroLevel()));

    // Both panels must exist before the nodes, which are pinned to the first, and before
    // selectSkill, which fills the second.
    _skillsFrame = &makePanel(*this, nullptr, "skillsFrame",
                              {.title = "SKILLS", .size = {2.f * GetPanelThirdWidth(), GetFullPanelHeight()}});
    moveToLocal(*_skillsFrame, leftBorder() + _skillsFrame->w2() + side,
                bottomBorder() + _skillsFrame->h2() + vertical);
    _infoFrame = &makePanel(*this, nullptr, "infoFrame",
                            {.title = "INFORMATION", .size = {GetPanelThirdWidth(), _skillsFrame->h()}});
    moveToLocal(*_infoFrame, rightBorder() - _infoFrame->w2() - side, _skillsFrame->ly());
    _inspectedHeroItems = {_skillsFrame, _infoFrame};
    _skillInfoFrameItems = {&addText(*this, *_infoFrame, "nothingSelected", "[SELECT A SKILL]", centred(body(blue)))};

    _resetSkillCost = respecPriceOf(hero);
    if (_resetSkillCost > 0) createRespecButton();
    // Rows run inside columns, so the node made last is the one below. The bottom row is forced
    // open, having nothing beneath it.
    for (int column = 1; column <= Node::columns; ++column)
        for (int row = 1; row <= Node::rows; ++row)
            createSkillNode(createSkill(Node::keyAt(hero.heroClass, column, row)), column, row, true, row == 1, false,
                            true);
    createBranches();
    for (Node* node : std::vector(_skillNodes))
        if (node->skill->skillName == selectedSkill) selectSkill(node);

    Transition::TemplatePanel({&_infoFrame->object(), &_skillsFrame->object()});
    slideInFromRight(*_infoFrame->objTitle());
    slideInFromRight(*_skillsFrame->objTitle());
    TriggerUiAnimations();
}

/// A line up each column from a node to the one it opens, bright once the lower one has been trained.
void ManageTeam::createBranches() {
    for (const Node* lower : _skillNodes)
        for (const Node* upper : _skillNodes) {
            if (upper->column != lower->column || upper->row != lower->row + 1) continue;
            // An open node's name hangs below it, and the line stops short of it.
            const float top = upper->ly() - upper->h2() - (upper->isLocked ? branchGap : nameRoom);
            const float bottom = lower->ly() + lower->h2() + branchGap;
            // With 40 between two nodes, the line to an open one is 40 - 24 - 3 = 13 long and to a
            // locked one 34. With 32 an open one leaves 5, and no line is drawn.
            if (top - bottom < shortestBranch) continue;
            QVBaseObject& branch = addSprite(*this, *_skillsFrame, names::sprite("gDividerVertThick"),
                                             {lower->lx(), 0.5f * (top + bottom), 0.f});
            branch.object().setLocalScale({upper->isLocked ? 1.f : litBranchWidth, (top - bottom) / branch.h(), 1.f});
            tint(branch, lower->color() * (upper->isLocked ? BRAXOAssets::gcol_transparencyThird : white));
            branch.object().add<Transition>().SetFadeMove(upper->entryDelay(), {0.f, 16.f}, 0.8f, 0.1f);
        }
}

void ManageTeam::createRespecButton() {
    const bool affordable = GE_GameData::getNumGems() >= _resetSkillCost;
    QVBaseObject& button = makeButton(*this, _skillsFrame, "RESET SKILLS", blue);
    button.object().setLocalPosition({_skillsFrame->w2() - button.w2(), _skillsFrame->h2() - button.h2(), -5.f});
    // The price travels with the button as intVal. cannotPay takes its place when gems are short,
    // and RespecSkills then stops before asking.
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &ManageTeam::RespecSkills),
                         areaOf(button, {1.1f * button.w(), 2.f * button.h()}), sfx().sfx_uiPositive, {},
                         affordable ? _resetSkillCost : cannotPay);
    flashOnEntry(button, false);

    const auto& price = addText(*this, *_skillsFrame, "currencyClip_Gems", engine::withThousands(_resetSkillCost),
                                rightAligned(heading(affordable ? white : BRAXOAssets::gcol_uiRed)),
                                {button.lBorderLeft() - side, button.ly(), -10.f});
    QVBaseObject& gem = addSprite(*this, *_skillsFrame, names::sprite("gGemIcon"), price.object().localPosition());
    gem.setLx(price.lx() - price.w() - gem.w2() - innerSide);
}

Node* ManageTeam::createSkillNode(std::shared_ptr<GE_HeroSkill> inSkill, int column, int row, bool showName,
                                  bool forceUnlock, bool forceActive, bool canInteract) {
    if (!inSkill) return nullptr;
    const auto& trained = _inspectedHeroData->skillRanks;
    const std::shared_ptr<GE_HeroSkill>* own = trained.find(inSkill->skillName);
    // A skill opens once the one below it in the column is trained. The last node made stands in
    // for the one below, which holds only while a column is built from the bottom up.
    const bool standsOnTrained = column == _lastSkillColumn && trained.contains(_lastSkillName);
    _lastSkillName = inSkill->skillName;
    _lastSkillColumn = column;

    auto* node = createCustomObject<Node>("skillNode_" + inSkill->skillName);
    // The hero's own object carries his rank; the one passed in serves only for a skill he lacks.
    node->skill = own ? *own : inSkill;
    node->column = column;
    node->row = row;
    node->isLocked = !forceUnlock && !own && !standsOnTrained;
    pin(node, *_skillsFrame,
        {middleOfPart(column, Node::columns, _skillsFrame->w()),
         middleOfPart(row, Node::rows, _skillsFrame->h() - 90.f) - 22.5f, 0.f});
    node->build(_inspectedHeroData->heroClass, showName);
    node->setSelected(forceActive);

    if (canInteract)
        setObjectInteraction(node, interactionPhase::all, handlerOf(this, &ManageTeam::selectSkillHandler),
                             sfx().sfx_uiSubtleClick, node->isLocked ? 1.5f : 1.25f);
    // Only named nodes belong to the tree; the panel's copy has no name and is kept by
    // createSkillInfo.
    if (showName) _skillNodes.emplace_back(node);
    return node;
}

void ManageTeam::rebuildSkillNodeByName(std::string_view inName, bool alsoSelect) {
    const auto found =
        std::ranges::find_if(_skillNodes, [&](const Node* node) { return node->skill->skillName == inName; });
    if (found == _skillNodes.end()) return;
    engine::log::info("rebuilding node");
    Node& old = **found;
    // Out of the list before the new node is made, since createSkillNode appends to it and may
    // move its contents, leaving found invalid. The new node therefore ends up last.
    _skillNodes.erase(found);
    Node* fresh = createSkillNode(old.skill, old.column, old.row, true, !old.isLocked, false, true);
    old.destruct();
    if (alsoSelect) selectSkill(fresh);
}

void ManageTeam::selectSkillHandler(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.07f)) selectSkill(dynamic_cast<Node*>(interaction.parentObj.get()));
}

void ManageTeam::trainSkill(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.05f)) return;
    Transition::triggerTransitions = false;
    // Into the record first: the rebuilt tree reads ranks and open places from it, then selects
    // the same skill again.
    _inspectedHeroData->addSkillBySkillName(interaction.stringVal, 0);
    buildSkillTree(interaction.stringVal);
    GE_GameData::dataSave_heroTeam();
    AchievementManager::AchievementOneOnEachSkill(*_inspectedHeroData);
}

void ManageTeam::trainAllSkills() {
    if (!_inspectedHeroData) return;
    for (const Node* node : _skillNodes) _inspectedHeroData->addSkillBySkillName(node->skill->skillName, 0);
    // The rebuild waits until the loop is done, as it replaces the nodes walked there.
    buildSkillTree();
}

void ManageTeam::RespecSkills(const QVUIInteraction& interaction) {
    const int price = interaction.intVal;
    // The gems are counted again here, since they may have changed after the button was made.
    if (!interaction.pressButton(1.07f) || price == cannotPay || GE_GameData::getNumGems() < price) return;
    createConfirmationPopup(
        "RESET SKILL POINTS",
        fmt::format("This will reset skill points for reassignment at the cost of {} Valor Medals. Are you sure?",
                    price),
        "RESET", [this](int answer) { ConfirmResetSkills(answer); }, "CANCEL", {}, true, false);
}

void ManageTeam::ConfirmResetSkills(int) {
    GE_HeroDataFile& hero = *_inspectedHeroData;
    Transition::triggerTransitions = false;
    GE_GameData::spendGems(_resetSkillCost);
    // Ranks and both slots are emptied together, so no slot names a skill the hero has lost.
    hero.skillRanks.clear();
    hero.equippedAbilityID_A.clear();
    hero.equippedAbilityID_B.clear();
    // Before the rebuild, so that the tree shows the class's first ability as owned again.
    hero.addSkillBySkillName(GE_GameData::GetFirstAbilityName(hero.heroClass), 1);
    buildSkillTree();
    GE_GameData::dataSave_heroTeam();
    Analytics::LogEvent(
        "UI - Skill Reset", false,
        {"class", std::string(heroClassName(hero.heroClass)), "hero level", std::to_string(hero.HeroLevel())});
}
