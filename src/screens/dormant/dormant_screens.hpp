#pragma once
#include "menu/menu_screen.hpp"

// Screens to which no button of the game leads.

/// The choice is stored, but the game is balanced for one difficulty and never reads it.
class UI_Screen_Difficulty final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    /// Gives up the game that has just been begun.
    void goBackHandler() override;

    void HandleSelected(const QVUIInteraction& interaction);

private:
    void createChoice(int index);
    void CreateTitle(const QVBaseObject& frame, std::string_view title);
    void CreateDesc(const QVBaseObject& frame, std::string_view description);
};

/// The state of the sound, and cheats for the first save slot. Each cheat acts on release and flashes the screen.
class UI_Screen_DevMenu final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void createScreenArrangement() override;
    void update() override;
    void goBack(const QVUIInteraction& interaction) override;
    void flashScreen();

    void lotsOfCash(const QVUIInteraction& interaction);
    void lotsOfXP(const QVUIInteraction& interaction);
    void allTeam(const QVUIInteraction& interaction);
    void unlocklevels(const QVUIInteraction& interaction);
    void keepData(const QVUIInteraction& interaction) { setKeepsOldData(interaction, true); }
    void clearDataNewVersion(const QVUIInteraction& interaction) { setKeepsOldData(interaction, false); }
    void clearAll(const QVUIInteraction& interaction);

private:
    bool beginCheat(const QVUIInteraction& interaction);
    bool beginCheatOnFirstSlot(const QVUIInteraction& interaction);
    void setKeepsOldData(const QVUIInteraction& interaction, bool keeps);

    Ref<QVBaseObject> _whitesquare;
    bool _squaredelay = false;
};

/// An empty room.
class UI_Screen_ResearchLab final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void proceed(const QVUIInteraction&) {}
};
