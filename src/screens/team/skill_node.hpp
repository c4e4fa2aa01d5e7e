#pragma once
#include "data/game_const.hpp"
#include "framework/base_object.hpp"

class GE_HeroSkill;

/// One skill in a hero's tree: its icon, rank and price, or a padlock.
class UIO_SkillTreeNode final : public QVBaseObject {
public:
    static constexpr int columns = 4;
    static constexpr int rows = 4;

    /// The key of the skill at a place in a class's tree; empty for what is no class.
    static std::string_view keyAt(ENUM_HeroClass heroClass, int column, int row);

    /// Once the fields below are set.
    void build(ENUM_HeroClass heroClass, bool showName);
    void setSelected(bool selected) { nodeFrameSelected->setVisible(selected); }
    /// Orange for an ability, blue for a passive skill.
    Color color() const;
    bool isMaxed() const;
    float entryDelay() const;
    float w() const override { return nodeFrame ? nodeFrame->w() : 1.f; }
    float h() const override { return nodeFrame ? nodeFrame->h() : 1.f; }

    /// The hero's own object, once he has the skill.
    std::shared_ptr<GE_HeroSkill> skill;
    /// From 1 at the bottom left; both 0 for the copy in the information panel.
    int column = 0;
    int row = 0;
    bool isLocked = false;

private:
    void createName();
    QVBaseObject& createRank();
    QVBaseObject& createIcon();
    void createPrice(int cost);
    QVBaseObject* createShadowedIcon();
    void finishBuild();

    Ref<QVBaseObject> nodeFrame;
    Ref<QVBaseObject> nodeFrameSelected;
};
