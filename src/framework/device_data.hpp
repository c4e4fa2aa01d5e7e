#pragma once

/// The display's metrics. Layouts are designed for 1024 by 768 units and widen with the screen.
class QVDeviceData {
public:
    static void init();

    static float uiScale() { return 1.f; }
    static float spriteScale() { return 1.f; }
    static float deltaScale() { return 1.f; }
    static float inputMultiplier() { return 1.f; }
    /// Once true, true for the rest of the run.
    static bool isHD();
    static float dpi();

    /// How much wider than 4:3 the screen is, as a factor; 0 before `init`.
    static float ratioMultier();
    static float ratioSurplusP() { return ratioMultier() - 1.f; }
    /// The screen's width in interface units.
    static float ratioAdjustedBaseWidth() { return ratioMultier() * 1024.f; }
    static float ratioAdjustedHalfWidth() { return ratioAdjustedBaseWidth() * 0.5f; }
};
