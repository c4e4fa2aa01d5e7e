/*
 * Sets up the window, audio, engine and renderer, then runs the frame loop until quitting is
 * requested. play() returns a text that is empty on success; main() shows any other text, or that
 * of a StartupError, in an error box and turns it into the exit status. Each frame waits for its
 * turn, takes in window events, steps the engine and then draws.
 */
#include <random>
#include <thread>

#include "app/game.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/store.hpp"

namespace {

using namespace engine;

constexpr const char* title = "BRAXO";

/// Holds the game to its frame rate on any monitor, since some of its motion is counted in frames.
class FramePacer {
public:
    /// Gives the length of the frame that has just ended.
    float waitForNextFrame() {
        // Worked out anew for each frame, so a changed target rate takes effect at once. 60 frames
        // a second give about 16.7 ms.
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(Seconds(1.f / static_cast<float>(display::targetFrameRate())));
        // Time lost in a long frame is not made up for.
        _due = std::max(_due + interval, Clock::now() - interval / 2);
        // After a stall _due lies half an interval in the past, so this returns at once and the
        // next frame follows half an interval later. With a 16 ms interval and a 100 ms stall,
        // that is one frame 8 ms later instead of a burst of six.
        std::this_thread::sleep_until(_due);
        const Clock::time_point previous = std::exchange(_lastFrame, Clock::now());
        // A frame that took 2 seconds moves the game on by only a third of a second.
        return std::min(Seconds(_lastFrame - previous).count(), longestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    static constexpr float longestFrame = 1.f / 3.f;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

void tellOfNoSaveFolder() {
    log::error("no folder to save progress in: {}", application::noUserDataFolder());
    store().tell({.file = "no save folder",
                  .done = "There is nowhere to save your progress: " + application::noUserDataFolder() + ".",
                  .meaning = "You can play, but nothing you do in this session will be saved. Set HOME to your home "
                             "folder and start the game again."});
}

/// Gives the reason when the game ends in failure.
std::string play() {
    Window window = Window::onDesktop(title);
    const AudioDevice audio;
    const std::optional<std::filesystem::path> saveFolder = application::userDataFolder(gameFolderName);
    Engine engine({.dataFolder = application::findDataFolder(gameFolderName),
                   .saveFolder = saveFolder,
                   .screen = window.pixelSize(),
                   .tallestPicture = display::desktopResolution().height,
                   .seed = std::random_device()()});
    if (!saveFolder) tellOfNoSaveFolder();
    // The lambda holds the engine by reference, so this object must be declared after the engine
    // and thus be destroyed before it.
    const LastWordsOnLostDesktop saveOnLostDesktop([&engine] { engine.quit(); });
    Renderer renderer(window, window.drawsInSoftware() ? Renderer::Finish::economy : Renderer::Finish::fine);
    window.setIcon(Image::load(resources::root() / "textures" / "icon.png"));
    startGame();

    for (FramePacer pacer; !application::quitRequested();) {
        const float seconds = pacer.waitForNextFrame();
        window.pumpEvents(engine);
        engine.step(seconds);
        // The engine has already been stepped here, so a minimized window skips the drawing but
        // not the game itself.
        if (window.isMinimized()) continue;
        renderer.drawToWindow();
        window.present();
    }
    engine.quit();
    return application::failure();
}

}  // namespace

int main() {
    std::string failure;
    try {
        failure = play();
    } catch (const StartupError& error) {
        failure = error.what();
    }
    if (!failure.empty()) application::showError(title, failure);
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
