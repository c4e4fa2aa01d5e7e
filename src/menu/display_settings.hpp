#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/platform/display.hpp"
#include "framework/base_object.hpp"
#include "framework/interaction.hpp"
#include "menu/lists/drag_scroll.hpp"

class UIO_SlicedPanel;

/// A popup for full screen, the quality level and the resolution. Its screen forwards moves and the wheel to it.
class UIO_DisplaySettings final : public QVBaseObject {
public:
    void update() override;
    float w() const override;
    float h() const override;

    void createDisplaySettingsPopup();
    /// An `intVal` of 1 confirms, which stores and applies the quality level alone.
    void Close(const QVUIInteraction& interaction);
    void SetFullscreen(const QVUIInteraction& interaction);
    void SetQuality(const QVUIInteraction& interaction);
    void SetResolution(const QVUIInteraction& interaction);
    void ScrollResButtons(const QVUIInteraction& interaction) { _scroll.track(interaction); }
    void handleMoved(Vec3 tVec, Vec3 tPosition);
    bool handleMouseWheel(float wDelta, Vec3 mousePosition);
    /// Applies the chosen resolution and mode, and rebuilds the current screen for them.
    engine::Routine ResetScreen();

private:
    QVBaseObject& createFooter();
    QVBaseObject& createHeading(std::string_view name, std::string_view title, float localY);
    void createFullscreenButtons();
    void createQualityButtons();
    void createResolutionButtons();
    void createResolutionWindow(float top, float bottom);
    void tintResolutionButton(int index, Color color);

    Ref<UIO_SlicedPanel> _frame;
    Ref<QVBaseObject> _btnFullscreenOn;
    Ref<QVBaseObject> _btnFullscreenOff;
    std::array<Ref<QVBaseObject>, 4> _btnQuality;
    bool _fullscreen = false;
    engine::Resolution _resolution;
    /// -1 while the chosen resolution is not in the list.
    int _resolutionIndex = -1;
    int _lightQualityLevel = 0;
    std::vector<engine::Resolution> _validResolutions;
    std::vector<Ref<QVBaseObject>> _resButtons;
    Ref<QVBaseObject> _resContainer;
    /// The lowest scroll position; the highest is 0.
    float _yStack = 0.f;
    DragScroll _scroll;
    float _scrollPos = 0.f;
};
