#pragma once
#include <memory>
#include <optional>

#include "app/game.hpp"
#include "playtest/driver.hpp"
#include "playtest/headless.hpp"

namespace bench {

inline constexpr engine::Resolution screen{1280, 720};
inline constexpr int heavyCrowd = 200, hugeCrowd = 1000, ordinaryCrowd = 40;

/// The real game in a headless host, drawing off screen when asked to.
struct Game {
    explicit Game(bool draws) {
        if (draws) drawing.emplace(engine::Renderer::Finish::economy);
        startGame();
    }

    engine::Renderer::Statistics draw() {
        drawing->renderer.draw(screen);
        drawing->renderer.finishDrawing();
        return drawing->renderer.statistics();
    }

    /// As in a window on a desktop of the usual size, so with the sharper sheets.
    std::unique_ptr<engine::Engine> host = playtest::makeHeadlessEngine(
        {.dataFolder = playtest::headlessConfig().dataFolder, .screen = screen, .tallestPicture = 1080});
    std::optional<playtest::OffscreenDrawing> drawing;
    playtest::Driver driver{*host};
};

}  // namespace bench
