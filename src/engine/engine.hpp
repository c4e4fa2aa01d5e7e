#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/display.hpp"

namespace engine {

class PhysicsWorld;
class Scene;
class Store;

struct EngineConfig {
    std::filesystem::path dataFolder;
    /// Without one, nothing is saved.
    std::optional<std::filesystem::path> saveFolder;
    Resolution screen{1024, 768};
    /// How many pixels high the picture can become; 0 when it stays as high as the screen.
    int tallestPicture = 0;
    std::uint64_t seed = 1;
};

/// Owns the scene and the services, and runs the frame. One exists at a time. It needs no window: drawing and
/// sound output happen only while the host keeps a `Renderer` and an `AudioDevice` alive.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();

    /// Everything that happens in a frame, except drawing.
    void step(float realSeconds);
    void setFocused(bool focused);
    /// Tells the scene that the game is ending, and saves.
    void quit();

private:
    std::unique_ptr<Store> _store;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Scene> _scene;
    bool _focused = true;
};

}  // namespace engine
