#pragma once
#include "data/game_const.hpp"
#include "menu/menu_screen.hpp"

class GE_BaseHero;

/// Introduces a class of hero and recruits one. There is no declining: back does what CONTINUE does.
class UI_Screen_NewTeamMember final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    /// Before asking for the screen.
    static void SetPendingUnlock(ENUM_HeroClass pendingUnlock);

    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void update() override;
    void goBackHandler() override { proceed(QVUIInteraction::release()); }

    void randomizeName(const QVUIInteraction& interaction);
    void proceed(const QVUIInteraction& interaction);

private:
    void createClassRow(const QVBaseObject& frame);
    float createClassLabel(const QVBaseObject& frame);
    float createNameAndButtons(const QVBaseObject& frame, float belowLabel);
    static float nameColumnX(const QVBaseObject& frame, float buttonHalfWidth, float cellHeight);
    void createRecruitModel(const QVBaseObject& frame, float left, float top, float bottom);
    void createFirstAbility(const QVBaseObject& frame, float top);
    void drawName(bool isFinal);
    void recruit();

    std::string _heroName;
    Ref<QVSpriteString> _heroNameObj;
    /// How wide the name may be in its column.
    float _nameRoom = 0.f;
    /// The recruit himself, turning beside his name.
    Ref<GE_BaseHero> _recruitModel;
    /// Seconds for which the name goes on shuffling.
    float _nameRandomizeTimer = 1.f;
    bool _nameResting = false;
    bool _didGreeting = false;
};
