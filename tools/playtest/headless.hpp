#pragma once
#include <optional>

#include "engine/engine.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"

namespace playtest {

/// The baked data, no save folder, and a screen of 1024 by 768.
engine::EngineConfig headlessConfig();
/// An engine whose calendar starts on the same day in every run.
std::unique_ptr<engine::Engine> makeHeadlessEngine(const engine::EngineConfig& config);

/// Lets the current engine draw without a display.
struct OffscreenDrawing {
    explicit OffscreenDrawing(engine::Renderer::Finish finish = engine::Renderer::Finish::fine)
        : renderer(window, finish) {}

    engine::Window window = engine::Window::offscreen();
    engine::Renderer renderer;
};

}  // namespace playtest
