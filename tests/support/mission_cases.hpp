#pragma once
#include <array>
#include <ostream>
#include <vector>

#include "engine/platform/display.hpp"
#include "support/game_test.hpp"

inline constexpr int campaignLevels = 28;
/// The wide and the square screen that the interface is laid out for.
inline constexpr std::array bothScreens{engine::Resolution{1280, 720}, engine::Resolution{1024, 768}};

/// A campaign mission played on a screen of one size.
struct MissionOnScreen {
    int mission;
    engine::Resolution screen;
};

inline void PrintTo(const MissionOnScreen& field, std::ostream* out) {
    *out << "mission" << field.mission << "_at_" << field.screen.width << "x" << field.screen.height;
}

/// Every campaign battle after the tutorial, on both screens.
inline std::vector<MissionOnScreen> everyBattleOnBothScreens() {
    std::vector<MissionOnScreen> all;
    for (const engine::Resolution screen : bothScreens)
        for (int mission = 1; mission < campaignLevels; ++mission) all.push_back({mission, screen});
    return all;
}

/// A game started afresh on the screen that its case names.
template <class Case>
struct GameOnScreen : GameTest, testing::WithParamInterface<Case> {
    void SetUp() override {
        config.screen = this->GetParam().screen;
        restart();
        boot();
    }
};
