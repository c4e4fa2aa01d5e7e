#pragma once
#include <optional>

#include "framework/interaction.hpp"
#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVSpriteString;
class QVUIScreenBase;

/// The top of the battle screen: the wave, the build money, and the button that calls the next wave.
class StatusBar {
public:
    /// Builds the bar to the left of the pause button.
    void create(QVUIScreenBase& screen, const QVBaseObject& pauseButton);
    void createStartButton(QVUIInteraction::Handler onPress);

    void showWave(int current, int total);
    void updateCash();
    void flashWaveButton();
    /// Offers the button, with a countdown, for as long as a wave waits out its delay.
    void updateWaveButton(const QVUIInteraction::Handler& onPress);
    void removeWaveButton();
    /// In world units, the bottom left corner of the bar and its start button; none before the bar is built.
    std::optional<Vec2> bottomLeft() const;
    /// The same with the wave button wherever it stands when it shows, so that what is laid out beside the bar need
    /// not move each time the button comes and goes between waves.
    std::optional<Vec2> reachBottomLeft() const;

private:
    void createWaveButton(QVUIInteraction::Handler onPress);
    void showCountdown();
    void showCash(int money);

    Ref<QVUIScreenBase> _screen;
    Ref<QVBaseObject> _cashWaveBG;
    Ref<QVSpriteString> _waveDisplay;
    Ref<QVSpriteString> _moneyDisplayObj;
    int _moneyDisplayVal = -1;
    Ref<QVBaseObject> _btnBringIt;
    std::optional<Vec2> _waveButtonCorner;
    Ref<QVSpriteString> _nextWaveTimeDisplay;
    float _prerollBringItFlashTimer = 0.f;
    bool _flash = false;
};
