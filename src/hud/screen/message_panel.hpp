#pragma once
#include <string>
#include <string_view>

#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVSpriteString;
class QVUIScreenBase;
namespace engine {
class Camera;
}

/// The plate at the foot of the battle screen. It shows one timed message while at most one more waits, and between
/// messages says what to do with an armed ability.
class MessagePanel {
public:
    void create(QVUIScreenBase& screen);
    void update();

    /// A repeat of the last message is dropped.
    void post(std::string_view message, float seconds);
    bool hasMessage() const { return !_customHUDMSG.empty(); }
    bool isFadedOut() const { return _hudMSGBGFade <= 0.f; }
    /// Whether the panel is shown at that point of the screen, in pixels from the bottom left.
    bool covers(const engine::Camera& camera, Vec2 pixel) const;
    void clearTimers();

private:
    std::string textToShow() const;
    void fadeOut();

    Ref<QVBaseObject> _hudMSGBG;
    Ref<QVSpriteString> _HUDMSGSSObj;
    float _hudMSGBGFade = 0.f;
    std::string _customHUDMSG;
    std::string _queuedHUDMSG;
    std::string _lastHUDMSG;
    float _customHUDMSGTimer = 0.f;
    float _queuedHUDMSGTimer = 0.f;
};
