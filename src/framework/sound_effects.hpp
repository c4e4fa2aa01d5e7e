/*
 * Pairs clip names with volumes and lists the interface's sounds, for playing through
 * QVSoundManager.
 */
#pragma once
#include <string>

#include "engine/math/scalar.hpp"

/// A sound effect by name, with its volume. One without a name stands for silence.
struct SfxItem {
    SfxItem() = default;
    // The volume is limited to the range 0 to 1 here, so 1.4 becomes 1. A later assignment to the
    // field is not limited.
    SfxItem(std::string clipName, float clipVolume) : name(std::move(clipName)), volume(engine::clamp01(clipVolume)) {}

    std::string name;
    float volume = 1.f;
};

/// The sounds of the interface.
struct SoundEffectsList {
    // Each name must match a loaded clip's name exactly, case and spaces included, or the manager
    // logs a warning and plays nothing.
    SfxItem sfx_uiPositive{"UI Sounds_2", 1.f};
    SfxItem sfx_uiNegative{"UI Sounds_1", 1.f};
    SfxItem sfx_uiCoins{"sfx_uiCoins", 1.f};
    SfxItem sfx_uiSkillUp{"sfx_uiSkillUp", 1.f};
    SfxItem sfx_uiSubtleClick{"sfx_uiSubtleClick", 1.f};
    SfxItem sfx_uiNotice{"sfx_uiNotice", 1.f};
    SfxItem sfx_uiWarning{"sfx_uiWarning", 1.f};
    SfxItem sfx_uiShuffle{"sfx_uiShuffle", 1.f};
    SfxItem sfx_pause{"sfx_pause", 1.f};
    SfxItem sfx_selectTower{"sfx_selectTower", 1.f};
    SfxItem sfx_buildTower{"sfx_buildTower", 1.f};
    SfxItem sfx_useAbility{"sfx_useAbility", 1.f};
    SfxItem sfx_bringItOn{"sfx_bringItOn", 1.f};
    SfxItem sfx_quit{"sfx_quit", 1.f};
    SfxItem sfx_gainXp{"sfx_gainXp", 0.6f};
    SfxItem sfx_levelUp{"sfx_levelUp", 1.f};
    SfxItem sfx_rankStars{"sfx_rankStars", 1.f};
};
