#pragma once
#include <string_view>

#include "framework/vocabulary.hpp"

class QVBaseObject;
class QVUIScreenBase;

/// The band across the screen that announces a boss's defeat. It lies outside the screen's own objects, so that it
/// outlasts the clearing of the HUD at the end of the mission.
class BossBanner {
public:
    /// A banner that is already up keeps its words and stays longer.
    void show(QVUIScreenBase& screen, std::string_view bossName);
    void update();
    void fadeOut() { _youDefeatedTimer = 0.f; }
    void remove();

private:
    Ref<QVBaseObject> _youDefeatedBG;
    float _youDefeatedTimer = 0.f;
    Color _youDefeatedBGColor = engine::colors::clear;
};
