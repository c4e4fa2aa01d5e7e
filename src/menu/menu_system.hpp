#pragma once
#include <string>
#include <string_view>

#include "framework/core_system.hpp"

/// The root of everything drawn in screen space. It owns the two interface cameras and the screens, of which exactly
/// one is current.
class UI_MenuSystem : public QVCoreSystem {
public:
    /// The interface is this many units high at any resolution.
    static constexpr float screenHeightInUnits = 768.f;
    static constexpr float initialUIScale = 0.75f;

    static inline Ref<UI_MenuSystem> instance;
    /// Pixels per interface unit.
    static inline float UIScale = initialUIScale;

    static void describe(engine::Fields<UI_MenuSystem>& fields);
    void init() override;
    void update() override;

    /// Hides the current screen at once and switches two updates later, so a button handler may call it.
    void openUIScreen(std::string_view dKey, std::string_view customInputVal = {}) override;
    void trackUIScreen(std::string_view screenName) override;
    /// True while a switch away from a screen is pending.
    bool Loading() const { return _loading; }
    void setLoading(bool loading) { _loading = loading; }

    bool ShowCustomCursor() const { return showCustomCursor; }
    void setShowCustomCursor(bool show);

    void ResetUICameras();
    /// Switches the camera that draws the layer QVUIMask over everything else.
    void showMaskLayer(bool shown);

    void CreateBG();
    void DestructBG(bool justHide);

    Ref<engine::Camera> uiCam;
    Ref<engine::Camera> uiCam_maskLayers;
    /// A popup over the current screen, which the back key closes before the screen hears of it.
    Ref<QVBaseObject> modalPopup;

private:
    std::string _delayedScreenOpenDest;
    std::string _delayedScreenInputVal;
    int _delayedScreenCounter = 0;
    Ref<QVBaseObject> _bg;
    bool _loading = false;
    bool showCustomCursor = false;
};
