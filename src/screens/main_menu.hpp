#pragma once
#include "menu/menu_screen.hpp"

class UIO_DisplaySettings;

/// The title screen: a poster of hero against horde, and the buttons that lead on from it.
class UI_Screen_MainMenu final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void update() override;
    void goBackHandler() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

    void startGame(const QVUIInteraction& interaction);
    void creditsMenu(const QVUIInteraction& interaction);
    void followLink(const QVUIInteraction& interaction);
    /// A tap on the logo shows the version.
    void showDevMenu(const QVUIInteraction& interaction);

    // No button of the poster leads to these.
    void QuitGame(const QVUIInteraction& interaction);
    void manageTeam(const QVUIInteraction& interaction);
    void openDisplaySettings(const QVUIInteraction& interaction);
    void confirmDevMenu(int confirm);

    static void confirmQuit(int val);

private:
    QVBaseObject& createStartButton();
    void createPoster(float groundLevel);
    void createLogo(const engine::Rect& sky);
    void createVersionText();
    void createCornerButtons();
    bool popupIsOpen() const;

    int _devMenuTap = 0;
    bool _debugEnabled = false;
    Ref<QVSpriteString> _vnum;
    Ref<QVBaseObject> _start;
    Ref<UIO_DisplaySettings> _displaySettings;
};
