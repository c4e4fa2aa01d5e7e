#pragma once
#include "menu/menu_screen.hpp"

class GE_LevelInfo;
class UIO_HeroGridCell;

/// The briefing: the squad on the left, the mission on the right. A level that brings a new class of hero sends the
/// player to recruit him first.
class UI_Screen_MissionView final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    static inline Ref<UI_Screen_MissionView> instance;
    /// The squad slot, 1 to 3, that team management is asked to edit or fill.
    static inline int pendingHeroSwapSlot = -1;

    /// The level that the controller has been told to play next.
    static const GE_LevelInfo& pendingLevel();

    void init(QVCoreSystem* parentSystem) override;
    void openScreen() override;
    void createScreenArrangement() override;
    void closeScreen() override;
    void goBackHandler() override;

    UIO_HeroGridCell* createHeroSquadCell(int inSlot);
    void editHero(const QVUIInteraction& interaction);
    void openHeroSelector(const QVUIInteraction& interaction);
    void rollout(const QVUIInteraction& interaction);
    void manageTeam(const QVUIInteraction& interaction);

private:
    static bool recruitsFirst();
    void createCellButton(UIO_HeroGridCell& cell, int slot, bool isEdit);
    UIO_SlicedPanel& createMissionDetails(const GE_LevelInfo& level);
    float createRating(const UIO_SlicedPanel& details, const GE_LevelInfo& level);
    QVBaseObject& createBeginButton(UIO_SlicedPanel& details, bool endless);
    void createMapView(const UIO_SlicedPanel& details, const std::string& level, float top, float bottom);

    Ref<UIO_SlicedPanel> _missionSquadFrame;
    /// The level whose picture is loaded while the screen is open.
    std::string _pictureLevel;
};
