#pragma once
#include "engine/math/vector.hpp"

/// The player's settings. They belong to the installation, not to a save slot.
class GE_Settings {
public:
    static void SaveData();
    /// What the stored record lacks or garbles keeps its present value.
    static void LoadData();

    // Stored.
    static inline float MusicVolume = 1.f;
    static inline bool SoundEffects = true;
    static inline int GoreAmount = 3;
    /// Loading always clears it: a touch screen has no right button.
    static inline bool RightClick = true;
    static inline int LightingQuality = 3;
    /// Despite its name, true takes the trademark sign out of the texts.
    static inline bool useTM = true;

    // For this run only.
    static inline bool Fullscreen = true;
    static inline engine::Vec2 Resolution{0.f, 0.f};
    static inline const engine::Vec2 MinResolution{1024.f, 768.f};
    static inline int VSyncCount = 1;
};
