#pragma once
#include "battle/map/ground_types.hpp"
#include "menu/menu_screen.hpp"

class UIO_SlicedPanel;

/// A terminal that reports on the world ahead, line by line, beside its slowly turning planet.
class UIO_PendingLevelDisplay final : public QVBaseObject {
public:
    static std::string GetWorldName(GROUND_TEXTURE groundTexture);

    void initDisplay();
    void CreateString(std::string_view inString, bool trailingLineSpace = false);
    void update() override;

private:
    void createPlanet(int world);
    void createReport(GROUND_TEXTURE world);
    void createTerminal();

    void growTerminal();

    /// When a line starts to appear, and how far below the top of the screen the terminal then has to reach.
    struct LineShown {
        float delay;
        float reach;
    };

    Ref<SceneObject> _planet;
    Ref<UIO_SlicedPanel> _terminal;
    std::vector<LineShown> _lines;
    /// The lines come in on real time, which a slow frame does not hold back as it does the game's.
    double _shownSince = 0;
    /// How far below the top of the screen, and how late, the next line appears.
    static constexpr float _firstLineGap = 40.f;
    float _ystack = _firstLineGap;
    float _delayStack = 0.5f;
    float _widestLine = 0.f;
};

/// The four seconds between a menu and a mission. Its context is "game_normal", or the key of a screen to go on to.
class UI_Screen_LoadingInterstitial final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    static inline Ref<UI_Screen_LoadingInterstitial> instance;

    void init(QVCoreSystem* parentSystem) override;
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void update() override;

private:
    static void startMission();

    std::string _pendingContinuation;
    float _pendingTimer = 0.f;
    float _hudOLDepth = 0.f;
};
